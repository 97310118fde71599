/*
 * Parses JSON text within limits and reads typed values from it, returning the caller's default
 * where a value does not fit. Parse checks size, then nesting, then syntax, and gives nullopt as
 * soon as one fails. The Get functions look a member up with Find and pass it to the matching As
 * function, which converts it or ends in Reject. The ranged overloads send the converted number
 * through HoldToRange instead. Problems are reported through the log, and no state is kept between
 * calls.
 */
#include "platform/resources/json_util.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "platform/base/log.h"

namespace rampart::json_util {
namespace {

// A short picture of a value for a warning; never throws (dump can, on invalid UTF-8).
std::string Describe(const Json& value) {
  try {
    std::string text = value.dump();
    // The cut counts bytes: 57 plus three dots makes 60.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
  } catch (const std::exception&) {
    return std::string("a ") + value.type_name();
  }
}

// The common exit of the As functions when a value does not fit. T is deduced from the default,
// which is why AsString passes a std::string rather than its string_view.
template <typename T>
T Reject(const Json& value, T defaultValue, std::string_view what, const char* expected) {
  // Null is the authored way of saying "not given": no warning, like a missing member.
  if (!value.is_null()) {
    Log::Warning("JSON: " + std::string(what) + " should be " + expected + ", found " +
                 Describe(value) + "; using the default");
  }
  return defaultValue;
}

// An integer of type T from any JSON number, if it is whole and in T's range.
template <typename T>
std::optional<T> WholeNumber(const Json& value) {
  using Limits = std::numeric_limits<T>;
  // Unsigned has to be tested first: is_number_integer is also true for unsigned values, and one
  // above the int64_t maximum would turn negative when read as int64_t.
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    if (u <= static_cast<uint64_t>(Limits::max())) return static_cast<T>(u);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const int64_t i = value.get<int64_t>();
    if (i >= static_cast<int64_t>(Limits::min()) && i <= static_cast<int64_t>(Limits::max())) {
      return static_cast<T>(i);
    }
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // T's minimum is -2^(bits-1), exact as a double, and its negation bounds the range above.
    const double lo = static_cast<double>(Limits::min());
    // For int the bounds are -2147483648 and, exclusive, 2147483648, so 3.0 gives 3 while 2.5
    // gives nothing. The upper test uses -lo because the int64_t maximum rounds up to 2^63 as a
    // double, and comparing with that would let 2^63 reach an overflowing cast.
    if (std::isfinite(d) && d == std::trunc(d) && d >= lo && d < -lo) return static_cast<T>(d);
  }
  return std::nullopt;
}

}  // namespace

// Counts brackets in a flat loop, so deep input costs no stack here. Brackets inside strings are
// skipped: [{"a":"[["}] has depth 2. Balance and bracket kinds are not checked; that is left to
// the parser.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash covers exactly one following character, so after an escaped backslash the next
      // quote still closes the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) {
        deepest = depth;
        // Stopping here means the result is exact only up to stopAbove; beyond it, it just says
        // "deeper".
        if (deepest > stopAbove) return deepest;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::optional<Json> Parse(std::string_view text, std::string_view what, ParseLimits limits) {
  const std::string name(what);
  // The size test goes first because it is immediate and bounds the work of the nesting scan.
  if (text.size() > limits.maxBytes) {
    Log::Warning("JSON: " + name + " is " + std::to_string(text.size()) + " bytes, more than " +
                 std::to_string(limits.maxBytes) + "; not parsed");
    return std::nullopt;
  }
  // Checked before parsing: deep documents are what recursive code downstream chokes on.
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    Log::Warning("JSON: " + name + " nests deeper than " + std::to_string(limits.maxDepth) +
                 " levels; not parsed");
    return std::nullopt;
  }
  try {
    // Json::parse throws on malformed text, an empty one included; the catch turns that into a
    // warning and nullopt.
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& error) {
    Log::Warning("JSON: cannot parse " + name + ": " + error.what());
  }
  return std::nullopt;
}

// The pointer refers into `object`, so it must not outlive it. A non-object looks the same as a
// missing key, while a member holding null is found and returned.
const Json* Find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A member of another kind comes back as nullptr without a warning, unlike in the Get functions.
const Json* FindArray(const Json& object, std::string_view key) {
  const Json* member = Find(object, key);
  return member && member->is_array() ? member : nullptr;
}

const Json* FindObject(const Json& object, std::string_view key) {
  const Json* member = Find(object, key);
  return member && member->is_object() ? member : nullptr;
}

// 3.0 is accepted as 3; 3.5 and 3000000000 both give the default with a warning.
int AsInt(const Json& value, int defaultValue, std::string_view what) {
  if (auto whole = WholeNumber<int>(value)) return *whole;
  return Reject(value, defaultValue, what, "a whole number within the 32-bit range");
}

int64_t AsInt64(const Json& value, int64_t defaultValue, std::string_view what) {
  if (auto whole = WholeNumber<int64_t>(value)) return *whole;
  return Reject(value, defaultValue, what, "a whole number within the 64-bit range");
}

double AsDouble(const Json& value, double defaultValue, std::string_view what) {
  if (value.is_number()) {
    // Integers beyond 2^53 are accepted too, rounded to a nearby double.
    const double d = value.get<double>();
    if (std::isfinite(d)) return d;
  }
  return Reject(value, defaultValue, what, "a finite number");
}

float AsFloat(const Json& value, float defaultValue, std::string_view what) {
  if (value.is_number()) {
    const double d = value.get<double>();
    // The magnitude is compared as a double before narrowing, since converting a value outside
    // float's range is undefined; 1e39 therefore gives the default.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
      return static_cast<float>(d);
    }
  }
  return Reject(value, defaultValue, what, "a number within the float range");
}

bool AsBool(const Json& value, bool defaultValue, std::string_view what) {
  if (value.is_boolean()) return value.get<bool>();
  return Reject(value, defaultValue, what, "true or false");
}

std::string AsString(const Json& value, std::string_view defaultValue, std::string_view what) {
  if (value.is_string()) return value.get_ref<const std::string&>();
  return Reject(value, std::string(defaultValue), what, "a text");
}

namespace {
std::string MemberName(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}
}  // namespace

// A missing key gives the default silently, a member of the wrong kind gives it with a warning
// naming the key. The temporary from MemberName lives until the AsInt call returns, so the view
// onto it stays valid.
int GetInt(const Json& object, std::string_view key, int defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsInt(*member, defaultValue, MemberName(key)) : defaultValue;
}

int64_t GetInt64(const Json& object, std::string_view key, int64_t defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsInt64(*member, defaultValue, MemberName(key)) : defaultValue;
}

float GetFloat(const Json& object, std::string_view key, float defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsFloat(*member, defaultValue, MemberName(key)) : defaultValue;
}

double GetDouble(const Json& object, std::string_view key, double defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsDouble(*member, defaultValue, MemberName(key)) : defaultValue;
}

bool GetBool(const Json& object, std::string_view key, bool defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsBool(*member, defaultValue, MemberName(key)) : defaultValue;
}

std::string GetString(const Json& object, std::string_view key, std::string_view defaultValue) {
  const Json* member = Find(object, key);
  return member ? AsString(*member, defaultValue, MemberName(key)) : std::string(defaultValue);
}

// --- Range-checked reads ------------------------------------------------------------------

namespace {

// A number as a person would write it in the data (3, 0.25, 1e+06), for warnings.
std::string Number(double value) {
  // %g prints at most six significant digits, so 32 characters are ample; 1234567 appears as
  // 1.23457e+06.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// `value` when it is in `range`; otherwise the default or the nearer end, with a warning.
template <class T>
T HoldToRange(double value, T defaultValue, Range<T> range, std::string_view what,
              OutOfRange outside) {
  const double lo = static_cast<double>(range.min);
  const double hi = static_cast<double>(range.max);
  // Both ends are inclusive, and the cast comes after the comparison so that the value is known to
  // fit T.
  if (value >= lo && value <= hi) return static_cast<T>(value);
  // With a range of 0 to 10, 12 becomes 10 under kClamp and the default otherwise. The default
  // itself is not held to the range.
  const T taken =
      outside == OutOfRange::kClamp ? (value < lo ? range.min : range.max) : defaultValue;
  Log::Warning(std::string(what) + " is " + Number(value) + ", outside " + Number(lo) + " … " +
               Number(hi) + "; using " + Number(static_cast<double>(taken)));
  return taken;
}

std::string MemberOf(std::string_view where, std::string_view key) {
  return std::string(where) + " \"" + std::string(key) + "\"";
}

}  // namespace

int AsInt(const Json& value, int defaultValue, IntRange range, std::string_view what,
          OutOfRange outside) {
  // Any whole number, however large, is compared with the range (as a double: beyond 2^53,
  // where doubles skip integers, every number is far outside any 32-bit range anyway).
  if (value.is_number()) {
    const double d = value.get<double>();
    // Numbers too large for int still get here, so kClamp turns 1e12 into range.max. A fraction
    // such as 2.5 is rejected and gives the default even under kClamp.
    if (std::isfinite(d) && d == std::trunc(d))
      return HoldToRange(d, defaultValue, range, what, outside);
  }
  return Reject(value, defaultValue, what, "a whole number");
}

float AsFloat(const Json& value, float defaultValue, FloatRange range, std::string_view what,
              OutOfRange outside) {
  if (value.is_number()) {
    const double d = value.get<double>();
    // No separate float limit is needed: the range is compared in double before narrowing, so
    // 1e300 is clamped or replaced first.
    if (std::isfinite(d)) return HoldToRange(d, defaultValue, range, what, outside);
  }
  return Reject(value, defaultValue, what, "a finite number");
}

int GetInt(const Json& object, std::string_view key, int defaultValue, IntRange range,
           std::string_view where, OutOfRange outside) {
  // A missing member returns the default as given, without comparing it with the range.
  const Json* member = Find(object, key);
  return member ? AsInt(*member, defaultValue, range, MemberOf(where, key), outside) : defaultValue;
}

float GetFloat(const Json& object, std::string_view key, float defaultValue, FloatRange range,
               std::string_view where, OutOfRange outside) {
  const Json* member = Find(object, key);
  return member ? AsFloat(*member, defaultValue, range, MemberOf(where, key), outside)
                : defaultValue;
}

}  // namespace rampart::json_util
