// What the harnesses share: a silent log (a fuzzer feeds millions of faulty inputs, and each
// warning printed would cost more than the parse), the shipped data folder for records that
// name other data files, and splitting one input into several texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart::fuzz {

/// Sets up the process once: nothing is printed by the log (captures still see it) and the
/// data folder is the shipped one.
inline void Prepare() {
  static const bool prepared = [] {
    // A level above every real one: stderr stays free for the fuzzer's own report.
    Log::SetStderrLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
    Services::SetData(std::make_unique<Resources>(RAMPART_DATA_DIR));
    return true;
  }();
  (void)prepared;
}

/// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The pieces of `text` between NUL bytes (one piece when there is none), at most `maxPieces`:
/// the last piece keeps the rest.
inline std::vector<std::string_view> SplitAtNul(std::string_view text, size_t maxPieces) {
  std::vector<std::string_view> pieces;
  while (pieces.size() + 1 < maxPieces) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos) break;
    pieces.push_back(text.substr(0, nul));
    text.remove_prefix(nul + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace rampart::fuzz
