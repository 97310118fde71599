// PNG encoding of 0xRRGGBBAA pixel buffers for screenshots and generated art: 8-bit RGBA,
// per-row filters chosen by the usual minimum-sum heuristic, and our own deflate (LZ77 with
// fixed Huffman codes) inside a zlib stream. No external library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rampart {

/// The PNG file bytes for width × height pixels (rows top to bottom). An empty result for a
/// non-positive size or a buffer shorter than width × height.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint32_t> rgba);

/// Encodes and writes the file; false with a warning in the log when the pixels are unusable or
/// the file cannot be written.
bool WritePng(const std::string& path, int width, int height, std::span<const uint32_t> rgba);

/// zlib stream (header, deflate data, Adler-32) of the bytes.
std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data);

/// CRC-32 as used by PNG chunks (polynomial 0xEDB88320), continuing from `crc`.
uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc = 0);

/// Adler-32 as used by zlib streams.
uint32_t Adler32(std::span<const uint8_t> data);

}  // namespace rampart
