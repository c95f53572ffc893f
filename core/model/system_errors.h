#pragma once

#include <string>

namespace pelvar {

// The reason behind a failed file operation, in Russian, for the messages that name the file:
// the common reasons translated, any other in the system's own words.
std::string SystemErrorText(int error);

// The reason given for a path that exists but is no regular file (a FIFO, a device, a socket).
std::string NotRegularFileText();

} // namespace pelvar
