#pragma once

#include <exception>
#include <string>

namespace pelvar {

// The reason behind a failed file operation, in Russian, for the messages that name the file:
// the common reasons translated, any other in the system's own words.
std::string SystemErrorText(int error);

// The reason given for a path that exists but is no regular file (a FIFO, a device, a socket).
std::string NotRegularFileText();

// Whether the error is how the standard library says that memory ran out (std::bad_alloc, or
// std::length_error for a size beyond what a container can hold).
bool IsOutOfMemory(const std::exception& error);

// The message of a command that ran out of memory while it worked on the file at path.
std::string OutOfMemoryText(const std::string& path);

} // namespace pelvar
