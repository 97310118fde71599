/*
 * Turns a pixel buffer into a complete PNG in memory, then writes it to disk in one call.
 * EncodePng drives the work: FilterRows turns pixels into filtered bytes, ZlibCompress packs them
 * through Deflate, and PutChunk frames the result with a length and a CRC. Deflate sends its
 * symbols through a BitWriter that appends to the same vector as the zlib header, so the bits must
 * be flushed to a whole byte before the checksum follows.
 */
#include "platform/render/png_writer.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/base/log.h"

namespace rampart {
namespace {

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // The value is ORed in without a mask, so it must have no bits set at or above count. Fewer than
  // 8 bits stay pending between calls, which leaves the 64-bit accumulator ample room.
  void Bits(uint32_t value, int count) {
    acc_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  // Huffman codes are defined most significant bit first.
  void Code(uint32_t code, int length) {
    // Bits sends the lowest bit first, so the code is mirrored to put its top bit in front: 0x30
    // in 8 bits (00110000) goes out as 0x0C (00001100).
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i)
      reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    // The last partial byte is padded with zero bits at its top.
    if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

// Base and extra tables are read with the same index and must stay in step. Index 8 has base 11
// and one extra bit, so it covers lengths 11 and 12; 258 has an entry of its own with no extra
// bits.
constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The fixed literal/length code of deflate.
void WriteLiteral(BitWriter& w, int symbol) {
  if (symbol < 144) {
    w.Code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    // The 9-bit range: symbol 200 becomes 0x190 + 56 = 0x1C8.
    w.Code(0x190 + (symbol - 144), 9);
  } else if (symbol < 280) {
    w.Code(symbol - 256, 7);
  } else {
    w.Code(0xC0 + (symbol - 280), 8);
  }
}

// Needs length 3 to 258 and distance 1 to 32768; smaller values would run the searches below index
// 0. Length 20 at distance 100 picks base 19 (symbol 269, two extra bits holding 1) and base 97
// (code 13, five extra bits holding 3).
void WriteMatch(BitWriter& w, int length, int distance) {
  int li = 28;
  while (kLengthBase[li] > length)
    --li;
  WriteLiteral(w, 257 + li);
  if (kLengthExtra[li] > 0) w.Bits(length - kLengthBase[li], kLengthExtra[li]);
  int di = 29;
  while (kDistBase[di] > distance)
    --di;
  w.Code(di, 5);
  if (kDistExtra[di] > 0) w.Bits(distance - kDistBase[di], kDistExtra[di]);
}

// Must stay a power of two, because positions are wrapped with kWindow - 1 as a mask.
constexpr int kWindow = 32768;
constexpr int kHashBits = 15;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxChain = 48;

// Reads three bytes, so the caller checks that they exist. The shift keeps the top 15 bits, which
// fits the size of head. Collisions are harmless since Deflate compares the actual bytes.
uint32_t Hash3(const uint8_t* p) {
  uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

// One final fixed-Huffman block with greedy LZ77 matching over hash chains.
void Deflate(std::span<const uint8_t> data, std::vector<uint8_t>& out) {
  BitWriter w(out);
  w.Bits(1, 1);  // final block
  w.Bits(1, 2);  // fixed Huffman codes
  const int n = static_cast<int>(data.size());
  // head holds the newest position for each hash, and prev links a position to the one before it
  // with the same hash; -1 ends a chain.
  std::vector<int> head(size_t{1} << kHashBits, -1);
  std::vector<int> prev(kWindow, -1);
  auto insert = [&](int pos) {
    if (pos + kMinMatch > n) return;
    uint32_t h = Hash3(&data[pos]);
    // The old head has to be saved in prev before it is overwritten, or the chain would be lost.
    prev[pos & (kWindow - 1)] = head[h];
    head[h] = pos;
  };
  int pos = 0;
  while (pos < n) {
    int bestLen = 0;
    int bestDist = 0;
    if (pos + kMinMatch <= n) {
      int candidate = head[Hash3(&data[pos])];
      int limit = std::min(kMaxMatch, n - pos);
      for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
        int dist = pos - candidate;
        // Chains run from newer to older positions, so the remaining candidates would be even
        // farther away.
        if (dist > kWindow - 1) break;
        int len = 0;
        // The match may run past pos into the bytes being encoded, which deflate allows. Ten equal
        // bytes become one literal and a match of length 9 at distance 1.
        while (len < limit && data[candidate + len] == data[pos + len])
          ++len;
        // A strict comparison keeps the nearest of equally long matches, whose distance never
        // needs more extra bits.
        if (len > bestLen) {
          bestLen = len;
          bestDist = dist;
          if (len == limit) break;
        }
        int next = prev[candidate & (kWindow - 1)];
        if (next >= candidate) break;  // slot already reused by a newer position
        candidate = next;
      }
    }
    // A hash collision can leave a best length below 3, which deflate cannot express as a match.
    if (bestLen >= kMinMatch) {
      WriteMatch(w, bestLen, bestDist);
      // Positions inside the match are indexed too, so later data can match from the middle of it.
      for (int i = 0; i < bestLen; ++i)
        insert(pos + i);
      pos += bestLen;
    } else {
      WriteLiteral(w, data[pos]);
      insert(pos);
      ++pos;
    }
  }
  // The end-of-block symbol is written even for empty input.
  WriteLiteral(w, 256);
  w.Flush();
}

// Most significant byte first, the order both PNG and zlib use.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> body) {
  PutU32(out, static_cast<uint32_t>(body.size()));
  // Taken after the length field, because the CRC covers the type and body but not the length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, Crc32(std::span<const uint8_t>(out).subspan(start)));
}

// Returns whichever of left, up and upper-left is closest to a + b - c. Ties go to a, then b, and
// decoders rely on that order. With a = 10, b = 20, c = 12 the estimate is 18 and b wins.
int Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a);
  int pb = std::abs(p - b);
  int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Rows with a filter byte each; per row the filter with the smallest sum of absolute signed
// residuals wins (the heuristic libpng uses).
std::vector<uint8_t> FilterRows(int width, int height, std::span<const uint32_t> rgba) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw(stride * height);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    uint32_t p = rgba[i];
    raw[i * 4 + 0] = static_cast<uint8_t>(p >> 24);
    raw[i * 4 + 1] = static_cast<uint8_t>(p >> 16);
    raw[i * 4 + 2] = static_cast<uint8_t>(p >> 8);
    raw[i * 4 + 3] = static_cast<uint8_t>(p);
  }
  std::vector<uint8_t> out;
  out.reserve((stride + 1) * height);
  std::array<std::vector<uint8_t>, 5> trial;
  for (auto& t : trial)
    t.resize(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &raw[stride * y];
    // The first row has no row above; its missing neighbours count as 0, as do those left of the
    // first pixel.
    const uint8_t* up = y > 0 ? &raw[stride * (y - 1)] : nullptr;
    int best = 0;
    long bestScore = -1;
    for (int f = 0; f < 5; ++f) {
      long score = 0;
      for (size_t i = 0; i < stride; ++i) {
        int a = i >= 4 ? row[i - 4] : 0;
        int b = up != nullptr ? up[i] : 0;
        int c = (up != nullptr && i >= 4) ? up[i - 4] : 0;
        // f is also the filter type byte stored in the file, so the order of these cases is fixed
        // by PNG.
        int predictor = f == 0   ? 0
                        : f == 1 ? a
                        : f == 2 ? b
                        : f == 3 ? (a + b) / 2
                                 : Paeth(a, b, c);
        // Wraps modulo 256, which the decoder undoes: 5 with predictor 10 gives 251, scored below
        // as 5.
        uint8_t v = static_cast<uint8_t>(row[i] - predictor);
        trial[f][i] = v;
        score += v < 128 ? v : 256 - v;
      }
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        best = f;
      }
    }
    out.push_back(static_cast<uint8_t>(best));
    out.insert(out.end(), trial[best].begin(), trial[best].end());
  }
  return out;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Inverting on entry and exit cancels out between calls, so passing one result as the next crc
  // gives the checksum of the joined data.
  crc = ~crc;
  for (uint8_t b : data)
    crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(std::span<const uint8_t> data) {
  uint32_t a = 1;
  uint32_t b = 0;
  size_t i = 0;
  while (i < data.size()) {
    // 5552 bytes is the longest run before b can overflow 32 bits.
    size_t end = std::min(data.size(), i + 5552);
    for (; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data) {
  // 0x78 announces deflate with a 32 KB window, which kWindow must not exceed. The second byte
  // makes 0x789C divisible by 31, as zlib requires.
  std::vector<uint8_t> out = {0x78, 0x9C};
  Deflate(data, out);
  // The checksum covers the uncompressed input, not the deflate output.
  PutU32(out, Adler32(data));
  return out;
}

std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint32_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return {};
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, static_cast<uint32_t>(width));
  PutU32(ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filter, no interlace
  PutChunk(out, "IHDR", ihdr);
  PutChunk(out, "IDAT", ZlibCompress(FilterRows(width, height, rgba)));
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, int width, int height, std::span<const uint32_t> rgba) {
  // Encoding comes before opening, so unusable pixels do not truncate an existing file.
  std::vector<uint8_t> bytes = EncodePng(width, height, rgba);
  if (bytes.empty()) {
    Log::Warning("WritePng: no usable pixels for " + path);
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    Log::Warning("WritePng: cannot open " + path + " for writing");
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that it runs even after a failed write; it flushes buffered data and
  // can itself report an error.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) Log::Warning("WritePng: writing " + path + " failed");
  return ok;
}

}  // namespace rampart
