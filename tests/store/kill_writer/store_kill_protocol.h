// What the store's kill writer writes, made again by the kill test to check the file: the
// values of its integer writes, the texts of its text writes and the keys of its batches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rampart {

/// The integer the writer stores with operation `id`.
inline int StoreKillInt(int id) {
  return id * 7919 % 1000003;
}

/// The text stored under `key`: the key and a running count, repeated up to `length`.
inline std::string StoreKillText(std::string_view key, size_t length) {
  std::string text;
  text.reserve(length + 32);
  for (size_t n = 0; text.size() < length; ++n) {
    text += key;
    text += ':';
    text += std::to_string(n);
    text += ' ';
  }
  text.resize(length);
  return text;
}

/// A batch of operation `id` writes this many keys: integers StoreKillInt(id) + i under the
/// first ones, a text of StoreKillBatchTextLength(id) under the last.
inline int StoreKillBatchSize(int id) {
  return 2 + id % 5;
}
inline size_t StoreKillBatchTextLength(int id) {
  return static_cast<size_t>(100 + id % 3000);
}
/// The key of the `index`th value of batch `id` of the run with `prefix` ("r12.").
inline std::string StoreKillBatchKey(std::string_view prefix, int id, int index) {
  return std::string(prefix) + "b" + std::to_string(id) + "." + std::to_string(index);
}

}  // namespace rampart
