// Safe reading of JSON with nlohmann-json: nothing here lets an exception out. Parsing caps the
// size and nesting of a document; the typed readers give the caller's default for a missing
// member, a member of the wrong type, or a number outside the type's range (nlohmann's own
// get<int>() turns 1e20 into garbage and throws on wrong types). Wrong types and out-of-range
// numbers are logged as warnings; missing members and null are not.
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
