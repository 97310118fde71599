// The PNG writer's files are read back by an independent minimal decoder written here (chunk
// walk, CRC, zlib header and Adler-32, inflate of stored and fixed-Huffman blocks, unfiltering).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/render/pixel.h"
#include "platform/render/png_writer.h"

namespace rampart {
namespace {

// Encodes images with the PNG writer, decodes them with separately written code and compares the
// pixels. Decode walks the chunks, checks each CRC, joins the IDAT bodies and passes them, without
// the two zlib header bytes, to Inflater. The inflated bytes must match the Adler-32 trailer
// before the rows are unfiltered into packed pixels. Adler32 is the program's own function, so a
// separate test pins it to known values. A failed step returns a Decoded with a short reason,
// which the round-trip test prints.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  // Most significant byte first: 00 00 01 2C gives 300. There is no bounds check, so callers make
  // sure that four bytes exist at this position.
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

// Bitwise CRC, deliberately not table-driven like the writer's.
uint32_t SlowCrc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is mixed in only when the bit shifted out is 1.
    for (int k = 0; k < 8; ++k)
      c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Keeps a reference to the input, so the vector must outlive the object. Reading past the end sets
// failed_ and yields zeros; callers have to check the flag before trusting a value.
class Inflater {
 public:
  explicit Inflater(const std::vector<uint8_t>& in) : in_(in) {}

  bool Run(std::vector<uint8_t>& out) {
    bool last = false;
    while (!last) {
      if (failed_) return false;
      last = Bits(1) == 1;
      int type = Bits(2);
      if (type == 0) {
        // Stored blocks start on a byte boundary: bit 3 rounds up to 8, while 8 stays 8.
        bit_ = (bit_ + 7) & ~size_t{7};
        size_t at = bit_ / 8;
        if (at + 4 > in_.size()) return false;
        int len = in_[at] | (in_[at + 1] << 8);
        int nlen = in_[at + 2] | (in_[at + 3] << 8);
        // The second length is the complement of the first, so 5 is paired with 0xFFFA. The second
        // test keeps the copy inside the input.
        if ((len ^ 0xFFFF) != nlen || at + 4 + len > in_.size()) return false;
        out.insert(out.end(), in_.begin() + at + 4, in_.begin() + at + 4 + len);
        bit_ = (at + 4 + len) * 8;
      } else if (type == 1) {
        if (!Fixed(out)) return false;
      } else {
        return false;  // the writer never emits dynamic blocks
      }
    }
    // A partly used last byte counts as consumed: 17 bits give 3 bytes. Decode looks for the
    // checksum right after them.
    consumedBytes = (bit_ + 7) / 8;
    return !failed_;
  }
  size_t consumedBytes = 0;

 private:
  // The first bit read becomes the lowest. From a byte 0x06, three bits read 0, 1, 1 and give 6
  // here, but 3 through HuffBits. Asking for zero bits reads nothing, which the tables of extra
  // bits rely on.
  int Bits(int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
      if (bit_ / 8 >= in_.size()) {
        failed_ = true;
        return 0;
      }
      v |= ((in_[bit_ / 8] >> (bit_ % 8)) & 1) << i;
      ++bit_;
    }
    return v;
  }
  int HuffBits(int n) {  // Huffman codes arrive most significant bit first
    int v = 0;
    for (int i = 0; i < n; ++i)
      v = (v << 1) | Bits(1);
    return v;
  }
  // Fixed codes are 7, 8 or 9 bits long, so bits are added until the value falls in a range. For
  // 'A' (65) the first seven bits are 0x38, above 0x17; the eighth makes 0x71, and 0x71 - 0x30 is
  // 65. Seven zero bits give 256, the end of the block.
  int LitLen() {
    int code = HuffBits(7);
    if (code <= 0x17) return 256 + code;
    code = (code << 1) | Bits(1);
    if (code >= 0x30 && code <= 0xBF) return code - 0x30;
    if (code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
    code = (code << 1) | Bits(1);
    return 144 + code - 0x190;
  }
  bool Fixed(std::vector<uint8_t>& out) {
    // Indexed by symbol minus 257. Symbol 265 is entry 8: base 11 plus one extra bit, so a length
    // of 11 or 12. The distance tables work the same way.
    static const int lbase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lextra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int dbase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const int dextra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      int sym = LitLen();
      // Also catches input that ran out in the extra bits of the previous match, because failed_
      // stays set.
      if (failed_) return false;
      if (sym < 256) {
        out.push_back(static_cast<uint8_t>(sym));
      } else if (sym == 256) {
        return true;
      } else {
        int li = sym - 257;
        // Symbols 286 and 287 have codes but no length, and would index past the tables.
        if (li >= 29) return false;
        int len = lbase[li] + Bits(lextra[li]);
        int di = HuffBits(5);
        if (di >= 30) return false;
        int dist = dbase[di] + Bits(dextra[di]);
        // A match may reach back into earlier blocks, but not before the first output byte.
        if (dist > static_cast<int>(out.size())) return false;
        // Copying byte by byte lets a match overlap its own output: distance 1 and length 4 after
        // an 'x' append "xxxx".
        for (int i = 0; i < len; ++i)
          out.push_back(out[out.size() - dist]);
      }
    }
  }

  const std::vector<uint8_t>& in_;
  // Position in bits from the start of the input; byte bit_ / 8, counted from its lowest bit.
  size_t bit_ = 0;
  bool failed_ = false;
};

struct Decoded {
  bool ok = false;
  std::string error;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Starts from a fresh result, so a failure carries no size or pixels from a half-decoded file.
Decoded Fail(std::string why) {
  Decoded d;
  d.error = std::move(why);
  return d;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20 and 12 the
// estimate is 18, the differences are 8, 2 and 6, and the result is 20.
int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

Decoded Decode(const std::vector<uint8_t>& file) {
  Decoded d;
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(sig, sig + 8, file.begin())) return Fail("signature");
  std::vector<uint8_t> idat;
  size_t at = 8;
  bool sawEnd = false;
  // Twelve bytes is the smallest chunk: length, type and CRC around an empty body. A shorter
  // remainder ends the loop and is refused below, because the position then misses the file size.
  while (at + 12 <= file.size()) {
    uint32_t len = ReadU32(file, at);
    std::string type(file.begin() + at + 4, file.begin() + at + 8);
    if (at + 12 + len > file.size()) return Fail("chunk length");
    // The CRC covers the type and the body, but not the length field.
    if (SlowCrc(&file[at + 4], len + 4) != ReadU32(file, at + 8 + len)) return Fail("crc " + type);
    const uint8_t* body = &file[at + 8];
    if (type == "IHDR") {
      std::vector<uint8_t> h(body, body + len);
      // Accepts just 8-bit RGBA without interlacing. The length is tested first, so the indexing
      // never runs on a shorter header.
      if (len != 13 || h[8] != 8 || h[9] != 6 || h[10] || h[11] || h[12]) return Fail("ihdr");
      d.width = static_cast<int>(ReadU32(h, 0));
      d.height = static_cast<int>(ReadU32(h, 4));
    } else if (type == "IDAT") {
      // Several IDAT chunks form one zlib stream, so nothing is inflated until all are joined.
      idat.insert(idat.end(), body, body + len);
    } else if (type == "IEND") {
      sawEnd = true;
    }
    at += 12 + len;
  }
  if (!sawEnd || at != file.size()) return Fail("iend");
  // Six bytes are the header plus the checksum. The first two, read as one number, must divide by
  // 31: 0x7801 is 30721, or 31 * 991. A low nibble of 8 means deflate.
  if (idat.size() < 6 || ((idat[0] << 8) | idat[1]) % 31 != 0 || (idat[0] & 0x0F) != 8) {
    return Fail("zlib header");
  }
  std::vector<uint8_t> zdata(idat.begin() + 2, idat.end());
  std::vector<uint8_t> raw;
  Inflater inf(zdata);
  if (!inf.Run(raw)) return Fail("inflate");
  // Exactly the four checksum bytes may remain after the last block.
  if (inf.consumedBytes + 4 != zdata.size()) return Fail("trailing bytes");
  if (Adler32(raw) != ReadU32(zdata, inf.consumedBytes)) return Fail("adler");
  const size_t stride = static_cast<size_t>(d.width) * 4;
  // Each row has one filter byte in front: 64x48 pixels need (256 + 1) * 48 = 12336 bytes.
  if (raw.size() != (stride + 1) * d.height) return Fail("size");
  // The row above the first one counts as zeros.
  std::vector<uint8_t> prev(stride, 0), cur(stride);
  for (int y = 0; y < d.height; ++y) {
    const uint8_t* row = &raw[(stride + 1) * y];
    int filter = row[0];
    for (size_t i = 0; i < stride; ++i) {
      // Left, above and above-left, four bytes being one pixel. They come from restored bytes, so
      // rows and bytes must be processed in order.
      int a = i >= 4 ? cur[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
      int pred = filter == 0   ? 0
                 : filter == 1 ? a
                 : filter == 2 ? b
                 : filter == 3 ? (a + b) / 2
                               : Paeth(a, b, c);
      // The selection above treats any value over 3 as Paeth, so unknown filters are refused
      // before the byte is stored.
      if (filter > 4) return Fail("filter");
      // The sum wraps at 256: 250 + 10 is stored as 4.
      cur[i] = static_cast<uint8_t>(row[1 + i] + pred);
    }
    for (int x = 0; x < d.width; ++x) {
      d.pixels.push_back(PackRgba(cur[x * 4], cur[x * 4 + 1], cur[x * 4 + 2], cur[x * 4 + 3]));
    }
    prev = cur;
  }
  d.ok = true;
  return d;
}

// Images that exercise long matches, literals and every filter.
std::vector<uint32_t> Pattern(int w, int h, int kind) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      switch (kind) {
        case 0:
          v = 0x336699ffu;
          break;  // flat
        case 1:
          v = PackRgba(x * 3, y * 5, (x ^ y) & 0xff, 255);
          break;  // gradients
        default:
          seed = seed * 1103515245u + 12345u;
          v = seed;
          break;  // noise
      }
      px[static_cast<size_t>(y) * w + x] = v;
    }
  }
  return px;
}

TEST(PngWriterTest, EncodedImagesDecodeToTheSamePixels) {
  struct Case {
    int w, h, kind;
  };
  for (Case c :
       {Case{1, 1, 0}, Case{64, 48, 0}, Case{97, 33, 1}, Case{40, 40, 2}, Case{300, 200, 1}}) {
    std::vector<uint32_t> px = Pattern(c.w, c.h, c.kind);
    Decoded d = Decode(EncodePng(c.w, c.h, px));
    ASSERT_TRUE(d.ok) << d.error << " for " << c.w << "x" << c.h << " kind " << c.kind;
    EXPECT_EQ(d.width, c.w);
    EXPECT_EQ(d.height, c.h);
    EXPECT_EQ(d.pixels, px);
  }
}

TEST(PngWriterTest, FlatImagesCompressWell) {
  std::vector<uint32_t> px = Pattern(640, 360, 0);
  // The raw image is 921600 bytes, so the file must stay under 18432.
  EXPECT_LT(EncodePng(640, 360, px).size(), px.size() * 4 / 50);
}

TEST(PngWriterTest, RefusesMissingPixelsAndUnwritablePaths) {
  std::vector<uint32_t> px(10);
  // Sixteen pixels are needed and ten are given.
  EXPECT_TRUE(EncodePng(4, 4, px).empty());
  EXPECT_TRUE(EncodePng(0, 4, px).empty());
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 2, 2, px));
  auto path = std::filesystem::temp_directory_path() / "rampart_png_writer_test.png";
  // 2x5 uses exactly the ten pixels.
  ASSERT_TRUE(WritePng(path.string(), 2, 5, px));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(Decode(bytes).ok);
  std::filesystem::remove(path);
}

TEST(PngWriterTest, ChecksumsMatchKnownValues) {
  const std::string text = "123456789";
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // The published check value of CRC-32 for these nine digits.
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  EXPECT_EQ(Adler32(bytes), 0x091E01DEu);
  std::vector<uint8_t> big(100000, 0xFF);  // long enough to need the modulo in between
  // Reference sum that reduces after every byte, so it cannot overflow however long the input is.
  uint32_t a = 1, b = 0;
  for (uint8_t v : big)
    a = (a + v) % 65521, b = (b + a) % 65521;
  EXPECT_EQ(Adler32(big), (b << 16) | a);
}

}  // namespace
}  // namespace rampart
