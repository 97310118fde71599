// The advertisement configuration records pushed to the manager as JSON texts: ParamData
// ({"auto_show_inter":bool, "auto_show_inter_cd":64-bit integer seconds, "level_show_ad":bool}),
// ParamBool ({"flag":bool}) and ParamLong ({"val":64-bit integer}). A text is taken whole or not
// at all: malformed JSON, a member missing or null, a wrong type or a number outside the 64-bit
// range gives nothing, with a warning naming `entry` (the operation that received it).
// Members the records do not know are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rampart {

struct ParamData {
  bool auto_show_inter = false;
  int64_t auto_show_inter_cd = 0;
  bool level_show_ad = false;
};

struct ParamBool {
  bool flag = false;
};

struct ParamLong {
  int64_t val = 0;
};

std::optional<ParamData> ParseParamData(std::string_view text, std::string_view entry);
std::optional<ParamBool> ParseParamBool(std::string_view text, std::string_view entry);
std::optional<ParamLong> ParseParamLong(std::string_view text, std::string_view entry);

}  // namespace rampart
