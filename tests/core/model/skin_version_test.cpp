/*
 * Checks that a two-digit version number is written with a point between its digits, so that 20
 * keeps its zero as "2.0".
 */
#include "core/model/skin_version.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pelvar {
namespace {

TEST(VersionName, WritesTheTwoDigitsWithAPoint) {
    const std::vector<std::pair<int, std::string>> cases = {
        {11, "1.1"}, {14, "1.4"}, {20, "2.0"}, {99, "9.9"}};
    for (const auto& [version, name] : cases)
        EXPECT_EQ(VersionName(version), name) << version;
}

} // namespace
} // namespace pelvar
