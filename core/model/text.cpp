/*
 * Converts between encodings and between text and numbers. Code page 1251 bytes become UTF-8
 * through kUnicode and AppendUtf8; the way back decodes one code point at a time with
 * NextCodePoint and searches the same table, so both directions agree. Number parsing is layered:
 * ParseBoolean falls back on ParseInteger, which leaves text without "$" to ParseDecimal, and each
 * returns nothing for text it cannot use. ToInteger turns that nothing into an exception.
 */
#include "core/model/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace pelvar {
namespace {

// The Unicode code point of each code-page-1251 byte; 0xFFFD for the one unassigned byte.
constexpr std::array<char16_t, 256> kUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x0402, 0x0403, 0x201A, 0x0453,
    0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A,
    0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
};

// Three bytes are the longest form needed, since the values of kUnicode are 16-bit. For example
// 0x0416 takes the middle branch: 0xC0 | 0x10 gives 0xD0 and 0x80 | 0x16 gives 0x96.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input gives 0xFFFD.
char32_t NextCodePoint(const std::string& text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // The number of continuation bytes the lead announces; -1 marks a continuation byte (0x80 to
    // 0xBF) standing where a sequence should start.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. 0xD0 0x96 gives 0x10, then 0x10 << 6 | 0x16 = 0x0416.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is left unread, so decoding resumes with it: 0xD0
        // followed by "A" gives one 0xFFFD and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

char EncodeCp1251(char32_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    // kUnicode holds 0xFFFD for the unassigned byte 0x98; without this test the search below would
    // turn malformed input into that byte.
    if (c == 0xFFFD)
        return '?';
    for (int b = 0x80; b < 256; ++b)
        if (kUnicode[b] == c)
            return static_cast<char>(b);
    return '?';
}

bool IsDecimalDigits(std::string_view digits) {
    if (digits.empty())
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperChar(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    // Both texts are compared byte by byte, one byte to a character, so different lengths settle
    // the answer.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i]))
            return false;
    return true;
}

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    AppendCp1251ToUtf8(out, text);
    return out;
}

void AppendCp1251ToUtf8(std::string& out, std::string_view text) {
    // Most texts of a skin are ASCII, which both encodings write alike: taken as they are.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.append(text);
        return;
    }
    // Two bytes per character fit Cyrillic letters; a text full of three-byte characters such as
    // 0x2116 may still make the string grow.
    out.reserve(out.size() + text.size() * 2);
    for (char c : text)
        AppendUtf8(out, kUnicode[static_cast<unsigned char>(c)]);
}

std::string Utf8ToCp1251(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: NextCodePoint moves i on by at least one byte, even for
    // malformed input, which is what ends it.
    for (size_t i = 0; i < text.size();)
        out += EncodeCp1251(NextCodePoint(text, i));
    return out;
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A lone sign leaves no digits and a second sign is not a digit, so "-" and "+-5" are both
    // refused here.
    if (!IsDecimalDigits(digits))
        return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // The bound is one above the 32-bit maximum so that the digits of -2147483648 pass.
        // Testing after each digit also keeps value from overflowing 64 bits on a long run of
        // digits.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    // Only now is the sign known to matter: 2147483648 is refused, while -2147483648 fits.
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    if (text.empty() || text.front() != '$')
        return ParseDecimal(text);
    std::string_view digits = text.substr(1);
    if (digits.empty())
        return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character it cannot use, so "$12G" is caught by the end test;
    // "$100000000" needs 33 bits and is caught by the error code.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<bool> ParseBoolean(std::string_view text) {
    if (SameText(text, "true"))
        return true;
    if (SameText(text, "false"))
        return false;
    // Any non-zero number counts as true, so "-1" and "$10" do, while "$0" is false.
    if (const auto value = ParseInteger(text))
        return *value != 0;
    return std::nullopt;
}

std::string LowerHex(uint32_t code) {
    // A 32-bit value needs at most eight digits, so to_chars has room. It writes no terminating
    // zero, hence the string built from the two ends; code 0 gives "0".
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, code, 16);
    return std::string(digits, end.ptr);
}

int32_t ToInteger(std::string_view text) {
    if (auto value = ParseInteger(text))
        return *value;
    throw PelvarError("\"" + Cp1251ToUtf8(text) + "\" " + std::string(kNotAnInteger));
}

} // namespace pelvar
