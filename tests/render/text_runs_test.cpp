// Direction and script runs of a line for the shaper: display order, what spaces, digits and
// punctuation join, and the line's own direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text_runs.h"

namespace rampart {
namespace {

struct Expected {
  std::string text;
  TextScript script;
  bool rightToLeft;
};

std::vector<Expected> Runs(std::string_view line) {
  std::vector<TextRun> runs;
  SplitTextRuns(line, runs);
  std::vector<Expected> out;
  for (const TextRun& r : runs)
    out.push_back({std::string(line.substr(r.begin, r.end - r.begin)), r.script, r.rightToLeft});
  return out;
}

constexpr TextScript kCommon = TextScript::Common;
constexpr TextScript kArabic = TextScript::Arabic;
constexpr TextScript kDevanagari = TextScript::Devanagari;

TEST(TextRunsTest, LinesSplitIntoRunsInDisplayOrder) {
  const struct {
    const char* line;
    std::vector<Expected> runs;
  } cases[] = {
      {"Level 3", {{"Level 3", kCommon, false}}},
      {"مرحبا بكم", {{"مرحبا بكم", kArabic, true}}},
      // A number in an Arabic line keeps its digits' order and stands at the left.
      {"المستوى 12", {{"12", kCommon, false}, {"المستوى ", kArabic, true}}},
      // An Arabic word in an English line stays in its place, itself right to left.
      {"Hi مرحبا!", {{"Hi ", kCommon, false}, {"مرحبا", kArabic, true}, {"!", kCommon, false}}},
      {"स्तर 5", {{"स्तर ", kDevanagari, false}, {"5", kCommon, false}}},
      // Leading punctuation joins the letters that follow it.
      {"«نعم»", {{"«نعم»", kArabic, true}}},
      {"", {}},
      {"  ", {{"  ", kCommon, false}}},
  };
  for (const auto& c : cases) {
    const std::vector<Expected> got = Runs(c.line);
    ASSERT_EQ(got.size(), c.runs.size()) << c.line;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.runs[i].text) << c.line << " run " << i;
      EXPECT_EQ(got[i].script, c.runs[i].script) << c.line << " run " << i;
      EXPECT_EQ(got[i].rightToLeft, c.runs[i].rightToLeft) << c.line << " run " << i;
    }
  }
}

TEST(TextRunsTest, TheFirstLetterDecidesTheLineDirection) {
  EXPECT_TRUE(LineIsRightToLeft("12 مرحبا"));
  EXPECT_FALSE(LineIsRightToLeft("Level مرحبا"));
  EXPECT_TRUE(LineIsRightToLeft("שלום"));
  EXPECT_FALSE(LineIsRightToLeft("123 !"));
  EXPECT_STREQ(ScriptTag(ScriptOf(U'ب')), "Arab");
  EXPECT_STREQ(ScriptTag(ScriptOf(U'क')), "Deva");
  EXPECT_STREQ(ScriptTag(ScriptOf(U'a')), "Zzzz");
}

TEST(TextRunsTest, MalformedTextStillEndsAndCoversEveryByte) {
  const std::string line =
      "\xff\xfe"
      "abc"
      "\xd8";
  std::vector<TextRun> runs;
  SplitTextRuns(line, runs);
  size_t covered = 0;
  for (const TextRun& r : runs)
    covered += r.end - r.begin;
  EXPECT_EQ(covered, line.size());
}

}  // namespace
}  // namespace rampart
