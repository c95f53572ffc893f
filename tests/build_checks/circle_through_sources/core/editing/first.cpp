/*
 * Defines First through Second, adding one to its result.
 */
#include "core/editing/first.h"

#include "core/editing/second.h"

int First() {
    return Second() + 1;
}
