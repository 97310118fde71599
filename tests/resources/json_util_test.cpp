/*
 * Feeds short JSON texts to the helpers that parse a document, read its members with a fallback,
 * and find nested arrays and objects. Doc turns a text into a Json, a reader takes it with a
 * default, and a LogCapture shows whether the read complained. Several tests check value and log
 * together, because a fallback can be silent, for an absent or null member, or logged, for a wrong
 * type or a number that does not fit.
 */
#include "platform/resources/json_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {
using json_util::Json;

// Uses EXPECT because ASSERT cannot leave a function that returns a value. After a failed parse
// the caller gets an empty Json, so its read falls back to the default.
Json Doc(const char* text) {
  auto parsed = json_util::Parse(text, "test document");
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(Json());
}

// One member "v" read as each type. `warns` tells whether the reader should complain.
struct IntCase {
  const char* document;
  // The test passes 7 as the default, so 7 here means the number was refused or the member absent
  // or null.
  int expected;
  bool warns;
};

// The parser may hold a number as signed, unsigned or floating point, and the int limits must hold
// for each form. A floating number is accepted when it is whole, as 1e3 gives 1000, and otherwise
// refused rather than rounded: 3.5 does not become 3, nor 1e-300 zero.
TEST(JsonUtilTest, GetIntRangeChecksEveryNumberForm) {
  const IntCase cases[] = {
      {R"({"v": 42})", 42, false},
      {R"({"v": -2147483648})", INT_MIN, false},
      {R"({"v": 2147483647})", INT_MAX, false},
      {R"({"v": 2147483648})", 7, true},
      {R"({"v": -2147483649})", 7, true},
      {R"({"v": 1e20})", 7, true},
      {R"({"v": -1e20})", 7, true},
      {R"({"v": 18446744073709551616})", 7, true},  // 2^64: nlohmann makes it a float
      {R"({"v": 18446744073709551615})", 7, true},  // 2^64 - 1: unsigned
      {R"({"v": 9223372036854775808})", 7, true},   // 2^63
      {R"({"v": 3.0})", 3, false},
      {R"({"v": 1e3})", 1000, false},
      {R"({"v": -0.0})", 0, false},
      {R"({"v": 3.5})", 7, true},
      {R"({"v": 1e-300})", 7, true},
      {R"({"v": "5"})", 7, true},
      {R"({"v": true})", 7, true},
      {R"({"v": [1]})", 7, true},
      {R"({"v": {"x": 1}})", 7, true},
      {R"({"v": null})", 7, false},
      {R"({"w": 1})", 7, false},
      {R"([1, 2])", 7, false},  // not an object: nothing to find
      {R"(5)", 7, false},
  };
  for (const IntCase& c : cases) {
    LogCapture log;
    EXPECT_EQ(json_util::GetInt(Doc(c.document), "v", 7), c.expected) << c.document;
    EXPECT_EQ(!log.Entries().empty(), c.warns) << c.document;
  }
}

TEST(JsonUtilTest, GetInt64CoversTheWholeRangeAndNoMore) {
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": 9223372036854775807})"), "v", 1), INT64_MAX);
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": -9223372036854775808})"), "v", 1), INT64_MIN);
  // 2^63 is one more than INT64_MAX, so it takes the default 1 instead of wrapping round to
  // INT64_MIN.
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": 9223372036854775808})"), "v", 1), 1);
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": 9.3e18})"), "v", 1), 1);
  // -2^63 is exact as a double and equals INT64_MIN, so the floating form is accepted at the lower
  // end, while 9.3e18 above overshoots the upper end of about 9.22e18.
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": -9.2233720368547758e18})"), "v", 1), INT64_MIN);
  EXPECT_EQ(json_util::GetInt64(Doc(R"({"v": 4e15})"), "v", 1), 4000000000000000);
}

TEST(JsonUtilTest, FloatsAndDoublesMustBeFiniteAndInRange) {
  struct Case {
    const char* document;
    float expectedFloat;
    double expectedDouble;
  };
  // The largest float is itself in range: written out as a double, 3.4028234663852886e38 converts
  // back to precisely this value.
  const float kMaxF = std::numeric_limits<float>::max();
  const Case cases[] = {
      {R"({"v": 0.25})", 0.25f, 0.25},
      {R"({"v": -3})", -3.0f, -3.0},
      {R"({"v": 18446744073709551615})", 1.8446744e19f, 18446744073709551615.0},
      {R"({"v": 3.4028234663852886e38})", kMaxF, 3.4028234663852886e38},
      {R"({"v": 1e39})", 9.0f, 1e39},  // too big for a float, fine for a double
      {R"({"v": -1e39})", 9.0f, -1e39},
      {R"({"v": "0.5"})", 9.0f, 9.0},
      {R"({"v": false})", 9.0f, 9.0},
      {R"({"v": null})", 9.0f, 9.0},
  };
  for (const Case& c : cases) {
    const Json doc = Doc(c.document);
    // Exact comparison works because both sides round alike: 2^64 - 1 becomes 2^64 as a float, and
    // so does the literal 1.8446744e19f.
    EXPECT_EQ(json_util::GetFloat(doc, "v", 9.0f), c.expectedFloat) << c.document;
    EXPECT_EQ(json_util::GetDouble(doc, "v", 9.0), c.expectedDouble) << c.document;
  }
}

// Range-checked reads: a number outside the caller's bounds takes the default (or the nearer
// end, when asked), and the warning names the record, the member, the number and the range.
TEST(JsonUtilTest, RangeCheckedReadsHoldNumbersToTheirBounds) {
  using json_util::OutOfRange;
  struct Case {
    const char* document;
    // Concerns numbers beyond the bounds: 100000 clamps to 20 and -3 to 1, but the text "9" takes
    // the default 7 even under kClamp.
    OutOfRange outside;
    int expectedInt;
    float expectedFloat;
    const char* warning;  // null: nothing logged
  };
  const Case cases[] = {
      {R"({"v": 5})", OutOfRange::kDefault, 5, 5.0f, nullptr},
      {R"({"v": 1})", OutOfRange::kDefault, 1, 1.0f, nullptr},  // both ends belong to it
      {R"({"v": 20})", OutOfRange::kDefault, 20, 20.0f, nullptr},
      {R"({"v": 21})", OutOfRange::kDefault, 7, 7.0f, "unit X \"v\" is 21, outside 1 … 20"},
      {R"({"v": 100000})", OutOfRange::kClamp, 20, 20.0f, "is 100000, outside 1 … 20; using 20"},
      {R"({"v": -3})", OutOfRange::kClamp, 1, 1.0f, "using 1"},
      {R"({"v": 2147483647})", OutOfRange::kDefault, 7, 7.0f, "outside 1 … 20"},
      {R"({"v": 1e20})", OutOfRange::kClamp, 20, 20.0f, "is 1e+20"},  // beyond 32 bits
      {R"({"v": 18446744073709551615})", OutOfRange::kDefault, 7, 7.0f, "outside"},
      {R"({"v": 2.5})", OutOfRange::kDefault, 7, 2.5f, "2.5"},  // no whole number; a fine float
      {R"({"v": "9"})", OutOfRange::kClamp, 7, 7.0f, "should be"},
      {R"({"v": null})", OutOfRange::kClamp, 7, 7.0f, nullptr},
      {R"({})", OutOfRange::kClamp, 7, 7.0f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    const Json doc = Doc(c.document);
    LogCapture log;
    EXPECT_EQ(json_util::GetInt(doc, "v", 7, {1, 20}, "unit X", c.outside), c.expectedInt);
    EXPECT_EQ(json_util::GetFloat(doc, "v", 7.0f, {1.0f, 20.0f}, "unit X", c.outside),
              c.expectedFloat);
    if (c.warning) {
      EXPECT_TRUE(log.ContainsFragment(c.warning)) << log.Entries().front().message;
      EXPECT_TRUE(log.ContainsFragment("unit X \"v\""));
    } else {
      EXPECT_TRUE(log.Entries().empty());
    }
  }
  // Floats are held to finite numbers in their range too.
  LogCapture log;
  // The default is handed back as given and is not itself held to the range: 7 lies outside 0 to
  // 1.
  EXPECT_EQ(json_util::GetFloat(Doc(R"({"v": 1e39})"), "v", 7.0f, {0.0f, 1.0f}, "u"), 7.0f);
  EXPECT_EQ(json_util::AsFloat(Json(0.5), 7.0f, {0.0f, 1.0f}, "u"), 0.5f);
  EXPECT_EQ(json_util::AsInt(Json(-1), 7, {0, 10}, "u", OutOfRange::kClamp), 0);
  EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(JsonUtilTest, StringsAndBoolsAcceptOnlyTheirOwnType) {
  const Json doc = Doc(R"({"s": "Archer", "e": "", "n": 5, "b": true, "z": 0, "u": null})");
  LogCapture log;
  EXPECT_EQ(json_util::GetString(doc, "s", "d"), "Archer");
  // An empty string is a value of the right type and does not give way to the default.
  EXPECT_EQ(json_util::GetString(doc, "e", "d"), "");
  EXPECT_EQ(json_util::GetString(doc, "n", "d"), "d");
  // A null member is treated like a missing one, with the default and no warning; the count of
  // three below depends on it.
  EXPECT_EQ(json_util::GetString(doc, "u", "d"), "d");
  EXPECT_EQ(json_util::GetString(doc, "missing", "d"), "d");
  EXPECT_TRUE(json_util::GetBool(doc, "b", false));
  EXPECT_TRUE(json_util::GetBool(doc, "z", true));  // 0 is not false
  EXPECT_FALSE(json_util::GetBool(doc, "s", false));
  EXPECT_EQ(log.Entries().size(), 3u);  // "n", "z" and "s" were the wrong type
  EXPECT_TRUE(log.ContainsFragment("\"n\""));
}

TEST(JsonUtilTest, FindHelpersCheckTheShape) {
  const Json doc = Doc(R"({"list": [1, 2], "obj": {"a": 1}, "num": 3})");
  ASSERT_NE(json_util::FindArray(doc, "list"), nullptr);
  EXPECT_EQ(json_util::FindArray(doc, "list")->size(), 2u);
  EXPECT_EQ(json_util::FindArray(doc, "obj"), nullptr);
  EXPECT_EQ(json_util::FindObject(doc, "list"), nullptr);
  ASSERT_NE(json_util::FindObject(doc, "obj"), nullptr);
  EXPECT_EQ(json_util::GetInt(*json_util::FindObject(doc, "obj"), "a", 0), 1);
  EXPECT_EQ(json_util::Find(doc, "none"), nullptr);
  // Looking up a name in something that is not an object finds nothing instead of failing.
  EXPECT_EQ(json_util::Find(Json::array(), "list"), nullptr);
  // Array elements read through the value forms.
  EXPECT_EQ(json_util::AsInt((*json_util::FindArray(doc, "list"))[1], 0, "list[1]"), 2);
}

TEST(JsonUtilTest, MalformedTextGivesNothingAndAWarning) {
  // [1e309] follows the grammar but exceeds the largest double, about 1.8e308, and is refused
  // rather than read as infinity. The string with \xff\xfe is refused because those bytes are not
  // valid UTF-8.
  const char* cases[] = {
      "",     "{",         R"({"a":})",    "[1, 2,]",      "nul",
      "{} x", "{'a': 1}",  R"({"a": 01})", "\"\xff\xfe\"", R"({"a": NaN})",
      "[1e]", R"("\u12")", "/* c */ {}",   R"({"a" 1})",   "[1e309]",
  };
  for (const char* text : cases) {
    LogCapture log;
    EXPECT_EQ(json_util::Parse(text, "case"), std::nullopt) << text;
    EXPECT_TRUE(log.ContainsFragment("case")) << text;
  }
}

TEST(JsonUtilTest, DeepNestingIsRefusedBeforeParsing) {
  const std::string deep(200000, '[');  // far past anything recursive code survives
  LogCapture log;
  EXPECT_EQ(json_util::Parse(deep, "deep"), std::nullopt);
  EXPECT_TRUE(log.ContainsFragment("deeper than 64"));

  // The limit is inclusive: 64 nested arrays pass by default and 65 do not, until maxDepth is
  // raised to 65.
  std::string atLimit = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(json_util::Parse(atLimit).has_value());
  std::string overLimit = std::string(65, '[') + std::string(65, ']');
  EXPECT_FALSE(json_util::Parse(overLimit).has_value());
  EXPECT_TRUE(json_util::Parse(overLimit, "x", {.maxDepth = 65}).has_value());

  // Brackets inside strings, escaped quotes included, are text and do not count.
  const std::string quoted = R"(["[[[[\"[[[[", {"k": "{{{{"}])";
  // The outer array counts 1 and the object inside it 2. Were the escaped quote taken as the end
  // of the string, the brackets after it would raise the count.
  EXPECT_EQ(json_util::NestingDepth(quoted), 2);
  EXPECT_TRUE(json_util::Parse(quoted, "x", {.maxDepth = 2}).has_value());
}

TEST(JsonUtilTest, OversizedTextIsRefused) {
  const std::string text = R"({"a": ")" + std::string(100, 'x') + R"("})";
  LogCapture log;
  EXPECT_FALSE(json_util::Parse(text, "big", {.maxBytes = 64}).has_value());
  EXPECT_TRUE(log.ContainsFragment("big"));
  // The text is 7 + 100 + 2 = 109 bytes, so it fails a limit of 64 but passes one of exactly its
  // own size.
  EXPECT_TRUE(json_util::Parse(text, "big", {.maxBytes = text.size()}).has_value());
}

}  // namespace
}  // namespace rampart
