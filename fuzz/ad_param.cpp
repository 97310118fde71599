// The advertisement configuration records from any text: each record is taken whole or not at
// all, and what is taken writes back as the same record.
#include <cstdlib>
#include <string>

#include "frontend/ad_param_data.h"
#include "fuzz_support.h"

namespace rampart {
namespace {

// JSON spells booleans as words; std::to_string(true) would give "1", a number, and the record
// would no longer be the same kind of text.
std::string Flag(bool value) {
  return value ? "true" : "false";
}

}  // namespace
}  // namespace rampart

// The three parsers each get the same text and are checked independently, so one refusing it does
// not keep the others from running.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  const std::string_view text = fuzz::Text(data, size);
  if (const std::optional<ParamData> d = ParseParamData(text, "SetParamData")) {
    const std::string again = "{\"auto_show_inter\":" + Flag(d->auto_show_inter) +
                              ",\"auto_show_inter_cd\":" + std::to_string(d->auto_show_inter_cd) +
                              ",\"level_show_ad\":" + Flag(d->level_show_ad) + "}";
    const std::optional<ParamData> r = ParseParamData(again, "again");
    // The empty result is tested first, since reading a field through an empty optional is
    // undefined. A refusal on the second read fails just as a changed field does.
    if (!r || r->auto_show_inter != d->auto_show_inter ||
        r->auto_show_inter_cd != d->auto_show_inter_cd || r->level_show_ad != d->level_show_ad)
      std::abort();
  }
  if (const std::optional<ParamBool> b = ParseParamBool(text, "SetParamBool")) {
    const std::optional<ParamBool> r = ParseParamBool("{\"flag\":" + Flag(b->flag) + "}", "again");
    if (!r || r->flag != b->flag) std::abort();
  }
  // A val of 7 is written as {"val":7} and must be accepted again as 7.
  if (const std::optional<ParamLong> l = ParseParamLong(text, "SetParamLong")) {
    const std::optional<ParamLong> r =
        ParseParamLong("{\"val\":" + std::to_string(l->val) + "}", "again");
    if (!r || r->val != l->val) std::abort();
  }
  return 0;
}
