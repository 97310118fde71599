#include "platform/base/hash64.h"

#include <algorithm>
#include <cstring>

namespace rampart {
namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

constexpr uint64_t Rotl(uint64_t v, int bits) {
  return (v << bits) | (v >> (64 - bits));
}

// One lane's step: the word is spread by a multiply and folded in, so every input bit reaches
// every output bit within a few steps.
constexpr uint64_t Round(uint64_t lane, uint64_t word) {
  return Rotl(lane + word * kPrime2, 31) * kPrime1;
}

// The last stir: spreads the high bits down so nearby inputs give unrelated values.
constexpr uint64_t Avalanche(uint64_t h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime1;
  h ^= h >> 32;
  return h;
}

uint64_t Load64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

void Hash64::Block(const unsigned char* block) {
  for (int i = 0; i < 4; ++i)
    lanes_[i] = Round(lanes_[i], Load64(block + 8 * i));
}

Hash64& Hash64::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  total_ += size;
  if (tailSize_ > 0) {
    size_t take = std::min(kBlock - tailSize_, size);
    std::memcpy(tail_ + tailSize_, p, take);
    tailSize_ += take;
    p += take;
    size -= take;
    if (tailSize_ < kBlock) return *this;
    Block(tail_);
    tailSize_ = 0;
  }
  for (; size >= kBlock; p += kBlock, size -= kBlock)
    Block(p);
  std::memcpy(tail_, p, size);
  tailSize_ = size;
  return *this;
}

uint64_t Hash64::Value() const {
  uint64_t h = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
  h = Round(h, total_);
  for (size_t i = 0; i < tailSize_; ++i)
    h = Rotl(h ^ (tail_[i] * kPrime1), 11) * kPrime2;
  return Avalanche(h);
}

}  // namespace rampart
