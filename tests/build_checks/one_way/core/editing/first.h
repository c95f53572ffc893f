#pragma once

#include "core/editing/second.h"
