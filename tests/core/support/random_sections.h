// Random skin lines of the kinds the fast reading code must order and keep as the documented steps
// do: codes at and beyond 0x80000000, words that are no hexadecimal number, a code repeated in
// many lines, scale words that are negative or "$" numbers, comments, letter case and blanks.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pelvar::testing {

class RandomSections {
public:
    explicit RandomSections(uint32_t seed) : random_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    bool OneIn(int n) { return Between(1, n) == 1; }

    template <class T> const T& Pick(const std::vector<T>& from) {
        return from[size_t(Between(0, int(from.size()) - 1))];
    }

    // The few codes the lines of one section draw from, so that some code repeats many times.
    std::vector<std::string> SectionCodes() {
        static const std::vector<std::string> pool = {
            "0",   "1",        "01",        "1a",       "1A",        "$1a", "ff",
            "fff", "7fffffff", "80000000",  "80000001", "FFFFFFFF",  "zz",  "g7",
            "$",   "$$1",      "123456789", "-1",       "000000001", "0x1", "abcdef12"};
        std::vector<std::string> codes;
        for (int count = Between(1, 5); count > 0; --count)
            codes.push_back(Pick(pool));
        return codes;
    }

    // "code 0 tag [scale] [comment]": the tag tells the lines apart, except for a shared "x"; with
    // messy, words are parted by TABs and runs of blanks as a file may part them.
    std::string ObjectLine(const std::vector<std::string>& codes, int tag, bool messy) {
        static const std::vector<std::string> scales = {"",   "1",  "3",  "03", "29", "30",
                                                        "-5", "-1", "$5", "$a", "7a", "100"};
        static const std::vector<std::string> comments = {" # c", "# 5", " #", " # x 3", "#Y"};
        std::string line = Pick(codes) + Blank(messy) + "0" + Blank(messy) +
                           (OneIn(4) ? "x" : "d" + std::to_string(tag));
        const std::string& scale = Pick(scales);
        if (!scale.empty())
            line += Blank(messy) + scale;
        if (OneIn(4))
            line += Pick(comments);
        return line;
    }

private:
    std::string Blank(bool messy) {
        static const std::vector<std::string> blanks = {" ", "\t", "  ", " \t "};
        return messy ? Pick(blanks) : " ";
    }

    std::mt19937 random_;
};

} // namespace pelvar::testing
