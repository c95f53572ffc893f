#pragma once

#include "core/editing/first.h"
