#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// A caption written in the source (UTF-8) as the panels hold texts (cp1251).
std::string Caption(std::string_view utf8);

} // namespace pelvar
