/*
 * Walks the chunks of a possibly mutated PNG and writes each complete one again with a checksum
 * that matches its bytes. RepairedPng moves an offset over the input, AppendChunk frames each
 * chunk onto the output, and Crc32 supplies the closing sum from a table built at compile time.
 * Bytes that no longer form a whole chunk are copied through.
 */
#include "fuzz/png_chunks.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace pelvar::fuzz {

namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kHeaderSize = 8; // length and type
constexpr size_t kCrcSize = 4;

constexpr std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Each step divides by the polynomial one bit at a time: n = 0x80 shifts down to 1 in
        // seven steps, and the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t BigEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k)
        value = value << 8 | uint8_t(bytes[k]);
    return value;
}

void AppendBigEndian32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

// zlib's format, as IDAT holds it: qCompress puts the uncompressed size before it.
std::string Compressed(std::string_view data) {
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(data.data()), qsizetype(data.size()));
    return std::string(packed.constData() + 4, size_t(packed.size() - 4));
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian32(out, uint32_t(data.size()));
    const size_t typeAt = out.size();
    out += type;
    out += data;
    // The sum covers type and data but not the length, so it starts at typeAt.
    AppendBigEndian32(out, Crc32(std::string_view(out).substr(typeAt)));
}

} // namespace

uint32_t Crc32(std::string_view bytes) {
    static constexpr std::array<uint32_t, 256> table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string RepairedPng(std::string_view bytes) {
    std::string out(bytes.substr(0, kSignatureSize));
    size_t at = out.size();
    while (bytes.size() - at >= kHeaderSize) {
        const size_t length = BigEndian32(bytes.substr(at));
        // Subtracting on the right avoids a sum that could overflow; the loop condition keeps the
        // difference from wrapping.
        if (length > bytes.size() - at - kHeaderSize)
            break;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + kHeaderSize, length);
        if (type == kRawDataType)
            AppendChunk(out, "IDAT", Compressed(data));
        else
            AppendChunk(out, type, data);
        // Skips the old checksum. If it is cut short, the clamp keeps at within the input: an
        // empty chunk at 8 in 18 bytes gives 20, clamped to 18.
        at = std::min(bytes.size(), at + kHeaderSize + length + kCrcSize);
    }
    out += bytes.substr(at);
    return out;
}

} // namespace pelvar::fuzz
