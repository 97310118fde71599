// Plural brackets on any text and any counts. The input is the text, then up to five values
// for "{1}" … "{5}", separated by NUL bytes (a value not given stays absent). Short texts also
// check the linear bracket scan against the regular expression it stands in for.
#include <cstdlib>
#include <regex>
#include <string>

#include "frontend/plural_brackets.h"
#include "fuzz_support.h"

namespace rampart {
namespace {

// Without a carriage return ("." of the standard library's pattern stops there too, the scan
// only at a line break) and short enough for the recursive matcher.
constexpr size_t kLongestCompared = 512;

void CompareWithPattern(std::string_view text) {
  if (text.size() > kLongestCompared || text.find('\r') != std::string_view::npos) return;
  static const std::regex pattern(R"(\[.*?\])");
  const std::string copy(text);
  size_t from = 0;
  while (true) {
    const std::optional<plural_brackets::Match> found = plural_brackets::FindNext(text, from);
    std::smatch expected;
    const bool matched = std::regex_search(copy.cbegin() + static_cast<std::ptrdiff_t>(from),
                                           copy.cend(), expected, pattern);
    if (matched != found.has_value()) std::abort();
    if (!found) return;
    const size_t begin = from + static_cast<size_t>(expected.position(0));
    if (found->begin != begin || found->end != begin + static_cast<size_t>(expected.length(0)))
      std::abort();
    from = found->end;
  }
}

}  // namespace
}  // namespace rampart

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  const std::vector<std::string_view> pieces = fuzz::SplitAtNul(fuzz::Text(data, size), 6);
  const std::string_view text = pieces.front();
  LocalizedArgs vars;
  for (size_t i = 1; i < pieces.size(); ++i) {
    vars[i - 1] = pieces[i];
    (void)plural_brackets::ReadWholeNumber(pieces[i]);
  }
  const std::string resolved = plural_brackets::ResolveAll(std::string(text), vars);
  // A text without a bracket comes back as it was.
  if (!plural_brackets::FindNext(text) && resolved != text) std::abort();
  // Each bracket on its own, in both wordings of the length message.
  for (auto match = plural_brackets::FindNext(text); match;
       match = plural_brackets::FindNext(text, match->end)) {
    if (match->begin >= match->end || match->end > text.size()) std::abort();
    const std::string_view suffix = text.substr(match->begin, match->end - match->begin);
    (void)plural_brackets::Resolve(suffix, vars, plural_brackets::LengthMessage::Manager);
  }
  (void)plural_brackets::Resolve(text, vars);
  CompareWithPattern(text);
  return 0;
}
