# Runs the include-circle check on a planted tree and fails unless it decides as expected: with
# CIRCLE set (the modules on the circle, separated by " -> "), the check must fail and name that
# circle; without it, the check must pass.
# Run as: cmake -DCHECK=<script> -DTREE=<planted tree> [-DCIRCLE=<a -> b -> a>] -P expect_circle_check.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(CIRCLE)
    if(result EQUAL 0)
        message(FATAL_ERROR "the check passed a tree with the circle ${CIRCLE}")
    endif()
    string(FIND "${errors}" "${CIRCLE}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check did not name the circle ${CIRCLE}:\n${errors}")
    endif()
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "the check failed a tree without circle:\n${errors}")
endif()
