// The JSON helpers on any text: parsing within the size and nesting caps, every typed reader on
// every member and element of what parsed, and a written document that reads back the same.
#include <cstdlib>
#include <exception>
#include <string>

#include "fuzz_support.h"
#include "platform/resources/json_util.h"

namespace rampart {
namespace {

using json_util::Json;

// Small caps, so that the fuzzer reaches both sides of them with inputs it can make.
constexpr json_util::ParseLimits kLimits{4096, 12};

void ReadEveryWay(const Json& value, std::string_view what) {
  (void)json_util::AsInt(value, 1, what);
  (void)json_util::AsInt64(value, 1, what);
  (void)json_util::AsFloat(value, 1.0f, what);
  (void)json_util::AsDouble(value, 1.0, what);
  (void)json_util::AsBool(value, false, what);
  (void)json_util::AsString(value, "", what);
}

void Walk(const Json& value, int depth) {
  ReadEveryWay(value, "value");
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string& key = it.key();
      (void)json_util::GetInt(value, key, 0);
      (void)json_util::GetInt64(value, key, 0);
      (void)json_util::GetFloat(value, key, 0.0f);
      (void)json_util::GetDouble(value, key, 0.0);
      (void)json_util::GetBool(value, key, true);
      (void)json_util::GetString(value, key, "x");
      (void)json_util::FindArray(value, key);
      (void)json_util::FindObject(value, key);
      Walk(*it, depth + 1);
    }
  } else if (value.is_array()) {
    for (const Json& element : value)
      Walk(element, depth + 1);
  }
  // Readers on a value of any kind, members that are missing included.
  (void)json_util::GetInt(value, "missing", 0);
  (void)json_util::Find(value, "");
}

}  // namespace
}  // namespace rampart

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  const std::string_view text = fuzz::Text(data, size);
  const int depth = json_util::NestingDepth(text);
  const std::optional<json_util::Json> doc = json_util::Parse(text, "fuzz input", kLimits);
  if (!doc) return 0;
  // Whatever was accepted kept within the caps.
  if (size > kLimits.maxBytes || depth > kLimits.maxDepth) std::abort();
  Walk(*doc, 0);
  // A document written out reads back as the same document, at the same depth.
  std::string written;
  try {
    written = doc->dump();
  } catch (const std::exception&) {
    return 0;  // text that is not UTF-8: the helpers' warnings write it with replacements
  }
  // (Written numbers may be longer than authored ones, "1E2" as "100.0": default caps here.)
  const std::optional<json_util::Json> again = json_util::Parse(written, "written");
  if (!again || *again != *doc) std::abort();
  if (json_util::NestingDepth(written) > depth) std::abort();
  return 0;
}
