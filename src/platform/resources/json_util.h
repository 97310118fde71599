// Safe reading of JSON with nlohmann-json: nothing here lets an exception out. Parsing caps the
// size and nesting of a document; the typed readers give the caller's default for a missing
// member, a member of the wrong type, or a number outside the type's range (nlohmann's own
// get<int>() turns 1e20 into garbage and throws on wrong types). Wrong types and out-of-range
// numbers are logged as warnings; missing members and null are not. The range-checked readers
// also hold a number to the bounds the caller gives, so authored data cannot ask for absurd
// amounts (a million rays a frame, a wait of years).
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rampart::json_util {

using Json = nlohmann::json;

struct ParseLimits {
  size_t maxBytes = size_t{8} << 20;  ///< longest text accepted
  int maxDepth = 64;                  ///< deepest nesting of arrays and objects accepted
};

/// Parses `text`; nothing (with a warning naming `what`) when it is malformed, too long or too
/// deeply nested.
std::optional<Json> Parse(std::string_view text, std::string_view what = "JSON text",
                          ParseLimits limits = {});

/// The deepest nesting of arrays and objects in `text`, found by one linear scan that skips
/// strings; stops counting once `stopAbove` is passed.
int NestingDepth(std::string_view text, int stopAbove = 1 << 30);

/// The member `key` of `object`; null when `object` is not an object or has no such member.
const Json* Find(const Json& object, std::string_view key);
/// The member `key` when it is an array (or object); null otherwise.
const Json* FindArray(const Json& object, std::string_view key);
const Json* FindObject(const Json& object, std::string_view key);

/// Typed members of `object`, or `defaultValue` (see the header comment).
int GetInt(const Json& object, std::string_view key, int defaultValue);
int64_t GetInt64(const Json& object, std::string_view key, int64_t defaultValue);
float GetFloat(const Json& object, std::string_view key, float defaultValue);
double GetDouble(const Json& object, std::string_view key, double defaultValue);
bool GetBool(const Json& object, std::string_view key, bool defaultValue);
std::string GetString(const Json& object, std::string_view key, std::string_view defaultValue);

/// The accepted values of a number read from data, both ends included.
template <class T>
struct Range {
  T min;
  T max;
  constexpr bool Contains(T value) const { return value >= min && value <= max; }
  constexpr T Clamp(T value) const { return value < min ? min : (value > max ? max : value); }
};
using IntRange = Range<int>;
using FloatRange = Range<float>;

/// What a range-checked read does with a number outside its range (it is always warned).
enum class OutOfRange {
  kDefault,  ///< takes the default
  kClamp,    ///< takes the nearer end of the range
};

/// Range-checked members of `object`: `defaultValue` when the member is missing or null (no
/// warning); with a warning naming `where` and the member when it has the wrong type; and, for
/// a number outside `range`, the default or the nearer end (as `outside` says), warned with the
/// number and the range. Floats must also be finite.
int GetInt(const Json& object, std::string_view key, int defaultValue, IntRange range,
           std::string_view where, OutOfRange outside = OutOfRange::kDefault);
float GetFloat(const Json& object, std::string_view key, float defaultValue, FloatRange range,
               std::string_view where, OutOfRange outside = OutOfRange::kDefault);
/// The same for a value itself; `what` names it in warnings.
int AsInt(const Json& value, int defaultValue, IntRange range, std::string_view what,
          OutOfRange outside = OutOfRange::kDefault);
float AsFloat(const Json& value, float defaultValue, FloatRange range, std::string_view what,
              OutOfRange outside = OutOfRange::kDefault);

/// The same conversions for a value itself (array elements); `what` names it in warnings.
/// An integer accepts whole numbers written as floats (3.0) but no fractions.
int AsInt(const Json& value, int defaultValue, std::string_view what = "value");
int64_t AsInt64(const Json& value, int64_t defaultValue, std::string_view what = "value");
float AsFloat(const Json& value, float defaultValue, std::string_view what = "value");
double AsDouble(const Json& value, double defaultValue, std::string_view what = "value");
bool AsBool(const Json& value, bool defaultValue, std::string_view what = "value");
std::string AsString(const Json& value, std::string_view defaultValue,
                     std::string_view what = "value");

}  // namespace rampart::json_util
