#pragma once

#include <stdexcept>
#include <string>

namespace pelvar {

// An error that ends the running command; what() is the message for the user, in UTF-8.
class PelvarError : public std::runtime_error {
public:
    explicit PelvarError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace pelvar
