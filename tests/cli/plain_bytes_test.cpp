#include "cli/plain_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace pelvar::cli {
namespace {

size_t ByteByByte(std::string_view text, size_t from, char a, char b) {
    size_t i = from;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20 && text[i] != a &&
           text[i] != b)
        ++i;
    return i;
}

// Every length around the steps of the search, every start, and a special byte at every place
// (or none) among plain bytes both below and above 0x80, for each kind of special byte and for
// bytes that only look like one.
TEST(PlainBytes, NextSpecialByteFindsTheFirstAsByteByByte) {
    struct Special {
        char a, b;
        char planted;
    };
    const Special specials[] = {
        {'"', '\\', '"'},         {'"', '\\', '\\'},     {'"', '\\', '\0'},
        {'"', '\\', '\x1F'},      {'"', '\\', '\n'},     {'\x7F', '\x7F', '\x7F'},
        {'\x7F', '\x7F', '\x01'}, {'"', '\\', ' '},      {'"', '\\', '\xFF'},
        {'\x7F', '\x7F', '\x9F'}, {'\x7F', '\x7F', '"'},
    };
    const std::string plain = "aЖ~ \xA0z0ю"; // a mix the search must pass over
    int found = 0;
    for (const Special& special : specials)
        for (size_t size = 0; size <= 40; ++size)
            for (size_t at = 0; at <= size; ++at) { // at == size: nothing planted
                std::string text;
                while (text.size() < size)
                    text += plain[text.size() % plain.size()];
                if (at < size)
                    text[at] = special.planted;
                if (at + 3 < size)
                    text[at + 3] = special.planted; // a second one after the first
                for (size_t from = 0; from <= size; ++from) {
                    const size_t expected = ByteByByte(text, from, special.a, special.b);
                    found += expected < size;
                    ASSERT_EQ(NextSpecialByte(text, from, special.a, special.b), expected)
                        << "byte " << int(static_cast<unsigned char>(special.planted)) << " size "
                        << size << " at " << at << " from " << from;
                }
            }
    EXPECT_GT(found, 0);
}

} // namespace
} // namespace pelvar::cli
