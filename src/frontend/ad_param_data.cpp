#include "frontend/ad_param_data.h"

#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/resources/json_util.h"

namespace rampart {
namespace {

using json_util::Json;

void Refuse(std::string_view entry, const std::string& why) {
  Log::Warning("AdsManager: " + std::string(entry) + " ignored (" + why + "); nothing changes");
}

// The JSON object of `text`, or nothing (warned).
std::optional<Json> ParseObject(std::string_view text, std::string_view entry) {
  std::optional<Json> doc = json_util::Parse(text, std::string(entry) + " text");
  if (!doc) {
    Refuse(entry, "not JSON");
    return std::nullopt;
  }
  if (!doc->is_object()) {
    Refuse(entry, "not a JSON object");
    return std::nullopt;
  }
  return doc;
}

// The member `key`, or null (warned) when it is missing or null.
const Json* Member(const Json& object, std::string_view key, std::string_view entry) {
  const Json* member = json_util::Find(object, key);
  if (!member || member->is_null()) {
    Refuse(entry, "member \"" + std::string(key) + "\" is missing");
    return nullptr;
  }
  return member;
}

std::optional<bool> ReadBool(const Json& object, std::string_view key, std::string_view entry) {
  const Json* member = Member(object, key, entry);
  if (!member) return std::nullopt;
  if (!member->is_boolean()) {
    Refuse(entry, "member \"" + std::string(key) + "\" should be true or false");
    return std::nullopt;
  }
  return json_util::AsBool(*member, false);
}

// A whole number within the 64-bit range, converted by the JSON helpers (which warn about
// anything else and give their default: 0 is told apart from a real 0 by the value itself).
std::optional<int64_t> ReadInt64(const Json& object, std::string_view key, std::string_view entry) {
  const Json* member = Member(object, key, entry);
  if (!member) return std::nullopt;
  const std::string name = "\"" + std::string(key) + "\"";
  const int64_t value = json_util::AsInt64(*member, 0, name);
  const bool realZero = member->is_number() && member->get<double>() == 0.0;
  // An integer too long for 64 bits is read as a double, which may round back into the
  // range (-9223372036854775809 becomes -2^63): a number written as a double is taken only
  // where a double holds every whole number exactly.
  constexpr double kExactDoubles = 9007199254740992.0;  // 2^53
  const bool inexact =
      member->is_number_float() && std::fabs(member->get<double>()) > kExactDoubles;
  if ((value == 0 && !realZero) || inexact) {
    Refuse(entry, "member " + name + " should be a whole number within the 64-bit range");
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<ParamData> ParseParamData(std::string_view text, std::string_view entry) {
  const std::optional<Json> doc = ParseObject(text, entry);
  if (!doc) return std::nullopt;
  const std::optional<bool> autoShow = ReadBool(*doc, "auto_show_inter", entry);
  if (!autoShow) return std::nullopt;
  const std::optional<int64_t> cooldown = ReadInt64(*doc, "auto_show_inter_cd", entry);
  if (!cooldown) return std::nullopt;
  const std::optional<bool> levelShow = ReadBool(*doc, "level_show_ad", entry);
  if (!levelShow) return std::nullopt;
  return ParamData{*autoShow, *cooldown, *levelShow};
}

std::optional<ParamBool> ParseParamBool(std::string_view text, std::string_view entry) {
  const std::optional<Json> doc = ParseObject(text, entry);
  if (!doc) return std::nullopt;
  const std::optional<bool> flag = ReadBool(*doc, "flag", entry);
  if (!flag) return std::nullopt;
  return ParamBool{*flag};
}

std::optional<ParamLong> ParseParamLong(std::string_view text, std::string_view entry) {
  const std::optional<Json> doc = ParseObject(text, entry);
  if (!doc) return std::nullopt;
  const std::optional<int64_t> val = ReadInt64(*doc, "val", entry);
  if (!val) return std::nullopt;
  return ParamLong{*val};
}

}  // namespace rampart
