# The command line's argument and edit parsing: pelvar-cli and its fuzz target build these.
set(PELVAR_CLI_PARSING_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/arguments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edits.cpp)
