/*
 * Checks that a 64-bit hash depends on the bytes fed to it and not on how they were cut into
 * calls, while for texts it also matters where each one ends.
 */
#include "platform/base/hash64.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rampart {
namespace {

// 131 is odd, so the values repeat only after 256 bytes: 7, 138, 13 (269 - 256) and so on.
std::vector<unsigned char> Bytes(size_t n) {
  std::vector<unsigned char> v(n);
  for (size_t i = 0; i < n; ++i)
    v[i] = static_cast<unsigned char>(i * 131 + 7);
  return v;
}

TEST(Hash64Test, FeedingInPiecesGivesTheSameValue) {
  const std::vector<unsigned char> data = Bytes(200);
  const uint64_t whole = Hash64().Bytes(data.data(), data.size()).Value();
  // Splits inside, at and across the 32-byte blocks.
  for (size_t split : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{33}, size_t{64},
                       size_t{100}, size_t{199}, size_t{200}}) {
    Hash64 h;
    h.Bytes(data.data(), split).Bytes(data.data() + split, data.size() - split);
    EXPECT_EQ(h.Value(), whole) << split;
  }
  // Reading the value does not disturb what follows.
  Hash64 h;
  // 50 bytes are one 32-byte block and 18 more, so the value is read with a block partly filled.
  h.Bytes(data.data(), 50);
  (void)h.Value();
  h.Bytes(data.data() + 50, 150);
  EXPECT_EQ(h.Value(), whole);
}

TEST(Hash64Test, EveryLengthAndEveryFlippedBitGivesAnotherValue) {
  std::vector<unsigned char> data = Bytes(96);
  std::set<uint64_t> seen;
  for (size_t n = 0; n <= data.size(); ++n)
    seen.insert(Hash64().Bytes(data.data(), n).Value());
  for (size_t i = 0; i < data.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      data[i] ^= static_cast<unsigned char>(1 << bit);
      seen.insert(Hash64().Bytes(data.data(), data.size()).Value());
      // A second flip of the same bit restores the data for the next round.
      data[i] ^= static_cast<unsigned char>(1 << bit);
    }
  }
  // The set drops equal values, so one collision would leave fewer than 97 lengths (0 to 96) + 768
  // flips = 865.
  EXPECT_EQ(seen.size(), 97u + 96u * 8u);
}

TEST(Hash64Test, TextsCarryTheirLength) {
  EXPECT_NE(Hash64().Text("ab").Text("c").Value(), Hash64().Text("a").Text("bc").Value());
  EXPECT_EQ(Hash64().Text("abc").Value(), Hash64().Text(std::string("abc")).Value());
}

}  // namespace
}  // namespace rampart
