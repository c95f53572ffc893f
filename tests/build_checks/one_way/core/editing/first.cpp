#include "core/editing/first.h"

#include "core/editing/second.h"
