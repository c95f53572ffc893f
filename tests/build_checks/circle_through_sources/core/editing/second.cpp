/*
 * Defines Second through First, taking one from its result.
 */
#include "core/editing/second.h"

#include "core/editing/first.h"

int Second() {
    return First() - 1;
}
