// A fast 64-bit checksum for files and keys: four independent lanes over 32-byte blocks (so it
// runs at memory speed), mixed into one value at the end. Not cryptographic: it tells damaged or
// different data from the expected, not a forgery. The same bytes give the same value on every
// run and machine of the same byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rampart {

class Hash64 {
 public:
  Hash64() = default;

  /// Feeds bytes; feeding in pieces gives the same value as feeding them at once.
  Hash64& Bytes(const void* data, size_t size);
  /// Feeds a number as its 8 bytes.
  Hash64& U64(uint64_t value) { return Bytes(&value, sizeof value); }
  /// Feeds a text with its length first, so "ab"+"c" and "a"+"bc" differ.
  Hash64& Text(std::string_view text) {
    U64(text.size());
    return Bytes(text.data(), text.size());
  }
  /// The checksum of everything fed so far (feeding may go on afterwards).
  uint64_t Value() const;

 private:
  static constexpr size_t kBlock = 32;
  void Block(const unsigned char* block);

  uint64_t lanes_[4] = {0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                        0x27D4EB2F165667C5ull};
  unsigned char tail_[kBlock] = {};
  size_t tailSize_ = 0;
  uint64_t total_ = 0;
};

}  // namespace rampart
