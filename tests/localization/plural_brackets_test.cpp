// Plural brackets "[index;rules;fallback]": the scanner that finds them, the parse of one
// bracket with its logged failures, and whole lookups through the table, long texts included.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frontend/pelmo_localized_text.h"
#include "frontend/plural_brackets.h"
#include "localization_fixture.h"

namespace rampart::testing_l10n {
namespace {

using plural_brackets::FindNext;

constexpr const char* kLengthTwo = "Failed to parse suffix! Suffix length: 2";
constexpr const char* kFailed = "Failed to parse suffix!";

TEST(PluralBracketScanTest, MatchesFromAnOpeningBracketToTheNearestClosingOneOnTheSameLine) {
  struct Case {
    const char* text;
    size_t from;
    std::optional<std::pair<size_t, size_t>> match;
  };
  const Case cases[] = {
      {"[a]", 0, {{0, 3}}},
      {"ab [c] [d]", 0, {{3, 6}}},
      {"ab [c] [d]", 6, {{7, 10}}},
      {"[[a]", 0, {{0, 4}}},  // the first "[" takes the inner one in
      {"[a]]", 0, {{0, 3}}},
      {"[]", 0, {{0, 2}}},
      {"[a\n]", 0, std::nullopt},  // never across a line break
      {"[a\n[b]", 0, {{3, 6}}},
      {"[a\r\n[b]", 0, {{4, 7}}},
      {"[a\rb]", 0, {{0, 5}}},  // a carriage return alone is no line break
      {"no brackets", 0, std::nullopt},
      {"]", 0, std::nullopt},
      {"[", 0, std::nullopt},
      {"", 0, std::nullopt},
      {"[a]", 5, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto match = FindNext(c.text, c.from);
    ASSERT_EQ(match.has_value(), c.match.has_value()) << c.text;
    if (match) {
      EXPECT_EQ(match->begin, c.match->first) << c.text;
      EXPECT_EQ(match->end, c.match->second) << c.text;
    }
  }
}

TEST(PluralBracketScanTest, ReadsWholeNumbersOrZero) {
  const std::pair<LocalizedArg, int> cases[] = {
      {"12", 12},
      {"9", 9},
      {"19", 19},
      {"91", 91},
      {"-9", -9},
      {" 12\t", 12},
      {"+3", 3},
      {"-7", -7},
      {"-1", -1},
      {"1.5", 0},
      {"3.0", 0},
      {"1e3", 0},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"1 2", 0},
      {"٣", 0},
      {std::nullopt, 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(plural_brackets::ReadWholeNumber(text), expected) << text.value_or("(absent)");
  }
}

struct ParseCase {
  const char* bracket;
  LocalizedArg count;  // var1
  const char* expected;
  const char* logged;  // null: nothing logged
};

TEST(PluralBracketParseTest, RulesMatchInOrderWithRangesAndLastDigits) {
  const ParseCase cases[] = {
      {"[0;1=arrow,*2-4=arrows;arrows]", "1", "arrow", nullptr},
      {"[0;1=arrow,*2-4=arrows;arrows]", "3", "arrows", nullptr},
      {"[0;1=arrow,*2-4=arrows;arrows]", "7", "arrows", nullptr},
      {"[0;*1=a;b]", "1", "a", nullptr},
      {"[0;*1=a;b]", "11", "a", nullptr},
      {"[0;*1=a;b]", "21", "a", nullptr},
      {"[0;*1=a;b]", "12", "b", nullptr},
      {"[0;*1=a;b]", "91", "a", nullptr},  // numbers with a 9 read whole
      {"[0;9=nine;other]", "9", "nine", nullptr},
      {"[0;*9=a;b]", "19", "a", nullptr},
      {"[0;10-19=teen;other]", "19", "teen", nullptr},
      {"[0;*2-4=few;many]", "19", "many", nullptr},
      {"[0;2-4=few;many]", "2", "few", nullptr},
      {"[0;2-4=few;many]", "4", "few", nullptr},
      {"[0;2-4=few;many]", "5", "many", nullptr},
      {"[0;*2-4=few;many]", "23", "few", nullptr},
      {"[0;*2-4=few;many]", "25", "many", nullptr},
      {"[0;11-14=many,*1=one,*2-4=few;many]", "11", "many", nullptr},  // the first rule wins
      {"[0;11-14=many,*1=one,*2-4=few;many]", "21", "one", nullptr},
      {"[0;0=none,1=one;many]", std::nullopt, "none", nullptr},  // no value counts 0
      {"[0;0=none,1=one;many]", "lots", "none", nullptr},        // nor does a word
      {"[0;=empty;other]", "0", "empty", nullptr},               // an empty range reads 0
      {"[0;1=;fallback]", "1", "", nullptr},
      {"[0;1=a;]", "2", "", nullptr},
      {"[0;-3=low;high]", "2", "low", nullptr},  // "-3" splits into 0 … 3
      {"[0;*1=a;b]", "-11", "b", nullptr},       // -11 mod 10 is -1, not 1
      {"[x;1=a;b]", "1", "a", nullptr},          // an index that is no number reads 0
      {"[0;1-3=a]", "1", "", kLengthTwo},
      {"[0;1=a;b;c]", "1", "", "Failed to parse suffix! Suffix length: 4"},
      {"[plain]", "1", "", "Failed to parse suffix! Suffix length: 1"},
      {"[0;1=a=b;c]", "1", "", kFailed},
      {"[0;1;c]", "1", "", kFailed},
      {"[0;;c]", "1", "", kFailed},
      {"[0;1-2-3=a;c]", "2", "", kFailed},
      {"[0;9=a,1-2-3=b;c]", "2", "", kFailed},   // a bad rule fails even after others
      {"[0;1=a,1-2-3=b;c]", "1", "a", nullptr},  // … but not once a rule has matched
      {"[-1;1=a;b]", "1", "", kFailed},
      {"[0;1=a;b]", "-1", "", kFailed},
      {"[5;1=a;b]", "1", "", kFailed},  // only five values can count
      {"[0;1=a;b]", " 1 ", "a", nullptr},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(c.bracket) + " with " + std::string(c.count.value_or("(absent)")));
    LogCapture log;
    EXPECT_EQ(PelmoLocalizedText::ParsePluralization(c.bracket, {c.count}), c.expected);
    if (c.logged) {
      ASSERT_EQ(log.Entries().size(), 1u);
      EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
      EXPECT_EQ(log.Entries()[0].message, c.logged);
    } else {
      EXPECT_TRUE(log.Entries().empty());
    }
  }
}

TEST(PluralBracketParseTest, TheIndexPicksWhichValueCounts) {
  const LocalizedArgs values = {"1", "2", "3", "4", "11"};
  EXPECT_EQ(PelmoLocalizedText::ParsePluralization("[0;1=one;other]", values), "one");
  EXPECT_EQ(PelmoLocalizedText::ParsePluralization("[1;2=two;other]", values), "two");
  EXPECT_EQ(PelmoLocalizedText::ParsePluralization("[4;*1=last;other]", values), "last");
  EXPECT_EQ(PelmoLocalizedText::ParsePluralization("[2;1-2=low;high]", values), "high");
}

TEST(PluralBracketParseTest, TheManagersParseWordsItsLengthErrorItsOwnWay) {
  LocalizationManager manager;
  LogCapture log;
  EXPECT_EQ(manager.ParsePluralization("[0;1-3=a]", {"1"}), "");
  EXPECT_TRUE(log.Contains("Failed to parse suffix! suffix lenght: 2"));
  EXPECT_EQ(manager.ParsePluralization("[0;1=a;b]", {"1"}), "a");
}

TEST_F(LocalizationTest, LookupsFillPlaceholdersThenResolveEveryBracket) {
  WriteEntries({R"("Key": "Arrows", "text_en": "{1} [0;1=arrow,*2-4=arrows;arrows]")",
                R"("Key": "Mixed", "text_en": "{1} [0;1=coin;coins] and {2} [1;1=star;stars]")",
                R"("Key": "Bad", "text_en": "before [0;1-3=a] after")",
                R"("Key": "Twice", "text_en": "[0;1=a;b]-[0;1=a;b]")",
                R"("Key": "Lines", "text_en": "[0;1=a\n;b] stays")",
                R"("Key": "Filled", "text_en": "[0;{2}=match;other]")",
                R"("Key": "None", "text_en": "[0;0=none,1=one;many]")"});
  AddManager();
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Arrows", "3"), "3 arrows");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Arrows", "1"), "1 arrow");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Arrows", "7"), "7 arrows");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Arrows", "9"), "9 arrows");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Mixed", "1", "5"), "1 coin and 5 stars");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Twice", "1"), "a-a");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Lines", "1"), "[0;1=a\n;b] stays");
  // The bracket is read after the placeholders are filled, so it can compare with a value.
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Filled", "4", "4"), "match");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("None"), "none");
  {
    LogCapture log;
    EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Bad", "1"), "before  after");
    EXPECT_EQ(log.Count(kLengthTwo), 1);
  }
  // A key missing from the table is shown as written, but its brackets are still resolved.
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("{1} [0;1=life;lives] left", "2"),
            "{1} lives left");
}

TEST_F(LocalizationTest, RepeatedBadBracketsAreEachReported) {
  AddManager();
  LogCapture log;
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("[0;1=a] x [0;1=a]"), " x ");
  EXPECT_EQ(log.Count("Failed to parse suffix! Suffix length: 2"), 2);
}

// Long inputs: the scan is linear and never recurses, so texts far beyond what a
// per-character recursive matcher survives are fine.
TEST_F(LocalizationTest, LongTextsWithManyBracketsResolveCompletely) {
  AddManager();
  std::string text;
  std::string expected;
  for (int i = 0; text.size() < 150000; ++i) {
    text += "w" + std::to_string(i) + " [0;1=one,2-4=few;many] ";
    expected += "w" + std::to_string(i) + " few ";
  }
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue(text, "3"), expected);
}

TEST_F(LocalizationTest, LongTextsWithoutAClosingBracketStayAsTheyAre) {
  AddManager();
  const std::string opens(200000, '[');
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue(opens), opens);
  std::string lines;
  for (int i = 0; i < 50000; ++i)
    lines += "[x\n";
  lines += "]";
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue(lines), lines);
  const std::string plain(300000, 'a');
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue(plain), plain);
}

TEST_F(LocalizationTest, BracketsOfTenThousandCharactersAreParsed) {
  AddManager();
  // A rule list of ten thousand characters whose last rule matches …
  std::string rules;
  for (int n = 100; rules.size() < 10000; ++n)
    rules += std::to_string(n) + "=r" + std::to_string(n) + ",";
  rules += "7=seven";
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("<[0;" + rules + ";other]>", "7"), "<seven>");
  // … a fallback of ten thousand characters …
  const std::string longFallback(10000, 'z');
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("[0;1=a;" + longFallback + "]", "2"),
            longFallback);
  // … and a malformed one of the same length, which vanishes with its error.
  LogCapture log;
  const std::string junk(10000, ';');
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("a[" + junk + "]b"), "ab");
  EXPECT_TRUE(log.Contains("Failed to parse suffix! Suffix length: 10001"));
}

}  // namespace
}  // namespace rampart::testing_l10n
