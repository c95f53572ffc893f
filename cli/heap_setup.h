#pragma once

namespace pelvar::cli {

// Fits the memory allocator to a program that runs one command and ends: see heap_setup.cpp.
void SetUpHeap();

} // namespace pelvar::cli
