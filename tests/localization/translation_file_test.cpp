// The translation file that ships with the game: it loads cleanly, every entry is translated
// into all twelve languages, the keys the game looks up are there, and every translation keeps
// the placeholders of its English text and resolves its plural brackets without errors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/localization_data.h"
#include "frontend/plural_brackets.h"
#include "platform/base/log.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

AllLocalizedData LoadShippedTable() {
  const Resources::DataRoot root = Resources::Locate({});
  EXPECT_TRUE(root.found) << root.message;
  const Resources resources(root.path);
  const std::optional<std::string> text = resources.LoadText("Localization/Localization");
  EXPECT_TRUE(text.has_value());
  AllLocalizedData data;
  LogCapture log;
  EXPECT_TRUE(ParseLocalizedData(text.value_or(""), data));
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  return data;
}

const Languages kColumns[] = {Languages::English,    Languages::Russian,  Languages::German,
                              Languages::French,     Languages::Spanish,  Languages::Italian,
                              Languages::Portuguese, Languages::Japanese, Languages::Chinese,
                              Languages::Korean,     Languages::Arabic,   Languages::Hindi};

// The placeholders "{1}" … "{5}" of a text, as a set.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '5' && text[at + 2] == '}')
      found.insert(text.substr(at, 3));
  }
  return found;
}

TEST(TranslationFileTest, HoldsTheKeysTheGameLooksUp) {
  const AllLocalizedData data = LoadShippedTable();
  std::set<std::string> keys;
  for (const LocalizedData& entry : data.languages) {
    EXPECT_TRUE(keys.insert(entry.Key).second) << "repeated key " << entry.Key;
  }
  for (const char* key :
       {"Level", "Speed", "MAX", "LOCKED", "HIT TARGET", "DAMAGE", "HEALTH", "CRIT", "CRIT!",
        "ITEM NAME", "information for item", "STRONG WALL", "NO AD AVAILABLE NOW!"}) {
    EXPECT_EQ(keys.count(key), 1u) << key;
  }
}

TEST(TranslationFileTest, EveryEntryIsTranslatedIntoEveryLanguageWithItsPlaceholders) {
  const AllLocalizedData data = LoadShippedTable();
  ASSERT_FALSE(data.languages.empty());
  for (const LocalizedData& entry : data.languages) {
    // English wording is the key, so a missing entry still reads the same.
    EXPECT_EQ(entry.text_en, entry.Key);
    const std::set<std::string> english = Placeholders(entry.text_en);
    for (Languages language : kColumns) {
      const std::string& text = entry.Column(language);
      EXPECT_FALSE(text.empty()) << entry.Key << " in " << static_cast<int>(language);
      EXPECT_EQ(Placeholders(text), english) << entry.Key << " in " << static_cast<int>(language);
      if (language != Languages::English) {
        // Upper-case labels may read the same in German or French ("MAX", "MENU"); a long
        // sentence left in English is an untranslated one.
        if (entry.text_en.size() > 12) {
          EXPECT_NE(text, entry.text_en) << entry.Key;
        }
      }
    }
  }
}

TEST(TranslationFileTest, EveryPluralBracketResolvesForEveryCount) {
  const AllLocalizedData data = LoadShippedTable();
  for (const LocalizedData& entry : data.languages) {
    for (Languages language : kColumns) {
      const std::string& text = entry.Column(language);
      for (int count = 0; count <= 125; ++count) {
        const std::string value = std::to_string(count);
        LogCapture log;
        const std::string resolved = plural_brackets::ResolveAll(text, {value});
        EXPECT_TRUE(log.Entries().empty()) << entry.Key << " / " << text;
        EXPECT_EQ(plural_brackets::FindNext(resolved), std::nullopt) << resolved;
        if (!log.Entries().empty()) break;
      }
    }
  }
}

TEST(TranslationFileTest, RussianCoinsTakeTheirThreePluralForms) {
  const AllLocalizedData data = LoadShippedTable();
  const LocalizedData* coins = nullptr;
  for (const LocalizedData& entry : data.languages) {
    if (entry.Key == "{1} [0;1=coin;coins]") coins = &entry;
  }
  ASSERT_NE(coins, nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1 монета"},  {"2", "2 монеты"},   {"5", "5 монет"},    {"11", "11 монет"},
      {"12", "12 монет"}, {"21", "21 монета"}, {"22", "22 монеты"}, {"0", "0 монет"}};
  for (const auto& [count, expected] : cases) {
    std::string text = coins->text_ru;
    text.replace(text.find("{1}"), 3, count);
    EXPECT_EQ(plural_brackets::ResolveAll(text, {count}), expected);
  }
}

}  // namespace
}  // namespace rampart
