// PNG files whose chunks pass the decoder's checksum test, so mutated chunk data is decoded
// instead of being refused at its CRC.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelvar::fuzz {

// The CRC-32 of PNG chunks (and of zlib, gzip): polynomial 0xEDB88320, reflected.
uint32_t Crc32(std::string_view bytes);

// The chunk type the harness turns into an IDAT chunk of its data compressed: a mutation of its
// data then changes the scanlines, where one in compressed data only breaks the stream.
inline constexpr std::string_view kRawDataType = "RAWD";

// The bytes with the CRC of each chunk after the signature computed afresh, and a RAWD chunk
// compressed into an IDAT chunk. A chunk whose length runs past the end stays as it is, with
// what follows it: the decoder must cope with a cut file as well.
std::string RepairedPng(std::string_view bytes);

} // namespace pelvar::fuzz
