// Loading the translation table, choosing its language, building the table and the lookup with
// placeholders, including the damaged files the game may meet.
#include <gtest/gtest.h>

#include <string>

#include "frontend/pelmo_localized_text.h"
#include "localization_fixture.h"
#include "platform/core/loop.h"

namespace rampart::testing_l10n {
namespace {

// Tests LocalizationManager from the file on disk to the finished text. Each test writes a table
// or a damaged file, has a manager load it, and reads texts either from the manager or through
// PelmoLocalizedText, which finds the manager by itself. The file must be written before the load,
// which AddManager triggers at once, while a manager built as a local variable needs an explicit
// LoadLocalizedText call. After loading, setupLocalization switches the language of the same
// manager, so one file can serve several languages.
struct LanguageCase {
  const char* systemLanguage;
  bool enableLocalization;
  const char* currentLanguage;
  const char* text;
};

// German and Japanese expect English although kGreeting has texts for both: the system language
// alone can only select Chinese. The case with the switch off shows that even a Chinese system
// then gets English.
TEST_F(LocalizationTest, ChineseOnlyOnAChineseSystemWithLocalizationOn) {
  const LanguageCase cases[] = {
      {"English", true, "english", "Hello"},
      {"Chinese", true, "chinese", "你好"},
      {"ChineseSimplified", true, "chinese", "你好"},
      {"ChineseTraditional", true, "chinese", "你好"},
      {"ChineseSimplified", false, "english", "Hello"},
      {"German", true, "english", "Hello"},
      {"Japanese", true, "english", "Hello"},
      {"Unknown", true, "english", "Hello"},
  };
  WriteEntries({kGreeting});
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string(c.systemLanguage) + (c.enableLocalization ? " on" : " off"));
    SystemLanguage::SetOverride(c.systemLanguage);
    LocalizationManager manager(c.enableLocalization);
    manager.LoadLocalizedText();
    EXPECT_EQ(manager.currentLanguage, c.currentLanguage);
    EXPECT_EQ(manager.getLocalizedMessage("Hello"), c.text);
    // The default value stays English also in the Chinese cases, so it is kept apart from the text
    // of the chosen language.
    EXPECT_EQ(manager.localizedMessages.at("Hello").defaultValue, "Hello");
  }
}

// Both Chinese values share the text_zh column. Polish has no column in the table and Unknown
// names no language, so both end at the English text instead of the key.
TEST_F(LocalizationTest, EveryColumnIsReachableThroughTheTableSetUp) {
  const std::pair<Languages, const char*> cases[] = {
      {Languages::English, "Hello"},     {Languages::Russian, "Привет"},
      {Languages::German, "Hallo"},      {Languages::French, "Bonjour"},
      {Languages::Spanish, "Hola"},      {Languages::Italian, "Ciao"},
      {Languages::Portuguese, "Olá"},    {Languages::Japanese, "こんにちは"},
      {Languages::Chinese, "你好"},      {Languages::ChineseTraditional, "你好"},
      {Languages::Korean, "안녕하세요"}, {Languages::Arabic, "مرحبا"},
      {Languages::Hindi, "नमस्ते"},        {Languages::Polish, "Hello"},
      {Languages::Unknown, "Hello"},
  };
  WriteEntries({kGreeting});
  LocalizationManager manager;
  manager.LoadLocalizedText();
  for (const auto& [language, text] : cases) {
    // The file is loaded once, before the loop, so each call has to build its language from
    // entries the manager already holds.
    manager.setupLocalization(language);
    EXPECT_EQ(manager.getLocalizedMessage("Hello"), text) << static_cast<int>(language);
  }
}

TEST_F(LocalizationTest, EmptyColumnsFallBackToEnglishButEnglishItselfMayBeEmpty) {
  WriteEntries({R"("Key": "A", "text_en": "English A", "text_zh": "")",
                R"("Key": "B", "text_en": "", "text_zh": "乙")"});
  // A locale name in the POSIX form must count as Chinese just like the plain names used in the
  // other tests.
  SystemLanguage::SetOverride("zh_CN.UTF-8");
  LocalizationManager& manager = AddManager(true);
  ASSERT_EQ(manager.currentLanguage, "chinese");
  EXPECT_EQ(manager.getLocalizedMessage("A"), "English A");
  EXPECT_EQ(manager.getLocalizedMessage("B"), "乙");
  manager.setupLocalization(Languages::English);
  // With English chosen there is nothing further to fall back to. The entry exists, so its empty
  // text is returned and not the key "B", which is what a missing entry would give.
  EXPECT_EQ(manager.getLocalizedMessage("B"), "");
}

// A repeated key replaces the whole earlier entry and is not merged with it column by column.
// Three entries therefore leave two messages.
TEST_F(LocalizationTest, TheLastEntryOfARepeatedKeyWins) {
  WriteEntries({R"("Key": "Same", "text_en": "first", "text_ru": "первый")",
                R"("Key": "Other", "text_en": "other")", R"("Key": "Same", "text_en": "second")"});
  LocalizationManager& manager = AddManager();
  EXPECT_EQ(manager.getLocalizedMessage("Same"), "second");
  manager.setupLocalization(Languages::Russian);
  // The later entry has no Russian text: its English one is used, not the earlier Russian.
  EXPECT_EQ(manager.getLocalizedMessage("Same"), "second");
  EXPECT_EQ(manager.localizedMessages.size(), 2u);
}

TEST_F(LocalizationTest, PlaceholdersAreFilledInOrderAndAbsentOnesStay) {
  WriteEntries({R"("Key": "Two", "text_en": "{1} and {2}, again {1}")",
                R"("Key": "Five", "text_en": "{5}{4}{3}{2}{1}")",
                R"("Key": "Self", "text_en": "<{1}>")"});
  LocalizationManager& manager = AddManager();
  EXPECT_EQ(manager.getLocalizedMessage("Two", "a"), "a and {2}, again a");
  EXPECT_EQ(manager.getLocalizedMessage("Two", "a", "b"), "a and b, again a");
  // An absent value (nullopt) leaves its placeholder standing, while an empty string in the next
  // check replaces it with nothing. Callers must keep the two apart.
  EXPECT_EQ(manager.getLocalizedMessage("Two", std::nullopt, "b"), "{1} and b, again {1}");
  EXPECT_EQ(manager.getLocalizedMessage("Two", "", ""), " and , again ");
  EXPECT_EQ(manager.getLocalizedMessage("Five", "1", "2", "3", "4", "5"), "54321");
  // A value that brings in a later placeholder is filled again by that value.
  EXPECT_EQ(manager.getLocalizedMessage("Two", "{2}", "x"), "x and x, again x");
  // A value holding its own placeholder is put in once, not expanded for ever.
  EXPECT_EQ(manager.getLocalizedMessage("Self", "{1}{1}"), "<{1}{1}>");
}

TEST_F(LocalizationTest, AMissingKeyComesBackAsItselfWithNothingFilled) {
  WriteEntries({kGreeting});
  LocalizationManager& manager = AddManager();
  // The value 3 is passed but {1} stays, because placeholders are filled only in texts found in
  // the table.
  EXPECT_EQ(manager.getLocalizedMessage("{1} apples", "3"), "{1} apples");
  EXPECT_EQ(LocalizationManager::getLocalizedString("LOCKED"), "LOCKED");
}

TEST_F(LocalizationTest, TheManagersOwnLookupAnswersDisabledWhileSwitchedOff) {
  WriteEntries({kGreeting});
  LocalizationManager& manager = AddManager(false);
  // The switch is read on each call: the same manager answers normally once the flag is set below,
  // without loading the table again.
  EXPECT_EQ(manager.GetLocalizedValue("Hello"), "Localization disabled");
  // The game's lookup goes through the table whatever the switch says.
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), "Hello");
  manager.enableLocalization = true;
  EXPECT_EQ(manager.GetLocalizedValue("Hello"), "Hello");
}

TEST_F(LocalizationTest, WithoutAManagerEveryLookupAnswersItsKeyAndSaysSoOnce) {
  LogCapture log;
  EXPECT_EQ(LocalizationManager::Instance(), nullptr);
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("MAX"), "MAX");
  // The value does not fill {1} in a missing key, but the bracketed choice is still resolved with
  // it: 2 does not match the 1 of "1=arrow", so the last form, "arrows", is taken.
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("{1} [0;1=arrow;arrows]", "2"), "{1} arrows");
  // Two lookups ran without a manager, yet the message may appear only once, so that a scene full
  // of labels does not flood the log.
  EXPECT_EQ(log.Count("Localization: no LocalizationManager in the scene; texts show their keys"),
            1);
}

TEST_F(LocalizationTest, TheFirstManagerStaysAcrossSceneLoadsAndASecondRemovesItself) {
  WriteEntries({kGreeting});
  Loop loop;
  loop.Scenes().Register({"Menu", 0, {[](Scene& s) {
                            s.CreateNode("Localization").AddScript<LocalizationManager>(true);
                          }}});
  loop.Scenes().LoadSceneNow("Menu");
  LocalizationManager* first = LocalizationManager::Instance();
  ASSERT_NE(first, nullptr);
  loop.Step();
  // The scene's setup runs again and adds a second manager while the first is still alive. The
  // steps that follow give the second one time to remove itself before the scripts are counted.
  loop.Scenes().LoadSceneNow("Menu");  // the scene holding the manager opens again
  loop.Step(2);
  // The pointer is compared with the one from the first load, so a new manager taking over would
  // fail here even if its texts were right.
  EXPECT_EQ(LocalizationManager::Instance(), first);
  EXPECT_EQ(loop.Scenes().ActiveScene()->FindScripts<LocalizationManager>().size(), 1u);
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), "Hello");
}

// Damaged or missing files: the table stays empty, every lookup answers its key, and the log
// says what happened.
struct DamagedCase {
  const char* name;
  std::optional<std::string> file;  // nothing: no file at all
  const char* expectedLog;          // a fragment of the logged message
};

TEST_F(LocalizationTest, DamagedOrMissingFilesLeaveKeysAndALoggedReason) {
  const DamagedCase cases[] = {
      {"missing", std::nullopt, "no translation file \"Localization/Localization\""},
      {"empty", "", "the translation file is not valid JSON"},
      {"truncated", R"({"languages": [{"Key": "Hello", "text_en": "Hi")",
       "the translation file is not valid JSON"},
      {"not JSON", "Key,text_en\nHello,Hi\n", "the translation file is not valid JSON"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']'),
       "the translation file is not valid JSON"},
      {"a list at the top", R"([{"Key": "Hello", "text_en": "Hi"}])", "not a JSON object"},
      {"languages not a list", R"({"languages": {"Key": "Hello"}})",
       "\"languages\" is not an array"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's file is removed first, since the "missing" case writes none and must not
    // find an old one.
    std::filesystem::remove(root_ / "Localization" / "Localization.json");
    if (c.file) WriteTable(*c.file);
    // A capture made anew for each case keeps an earlier case's message from satisfying this one;
    // several cases expect the same text.
    LogCapture log;
    LocalizationManager manager(true);
    manager.LoadLocalizedText();
    EXPECT_TRUE(manager.localizedMessages.empty());
    EXPECT_EQ(manager.currentLanguage, "english");
    EXPECT_EQ(manager.getLocalizedMessage("Hello", "x"), "Hello");
    EXPECT_TRUE(log.ContainsFragment(c.expectedLog));
  }
}

// The damage stays as small as possible: a member of the wrong type reads as empty while the rest
// of its entry is kept, and only an element that is not an object is dropped whole. The numbers in
// the messages are positions in the file's list, counted from 0.
TEST_F(LocalizationTest, WrongTypedMembersAndEntriesAreSkippedWithAWarning) {
  WriteTable(R"({"languages": [
      {"Key": "Hello", "text_en": 5, "text_ru": "Привет"},
      "not an entry",
      {"Key": ["Bye"], "text_en": "Bye"},
      {"Key": "Null", "text_en": null},
      {"Key": "Fine", "text_en": "fine", "extra": {"ignored": true}}]})");
  LogCapture log;
  LocalizationManager& manager = AddManager();
  EXPECT_EQ(manager.getLocalizedMessage("Hello"), "");  // the number reads as the empty text
  manager.setupLocalization(Languages::Russian);
  EXPECT_EQ(manager.getLocalizedMessage("Hello"), "Привет");
  EXPECT_EQ(manager.getLocalizedMessage(""), "Bye");  // the key that was a list reads as ""
  EXPECT_EQ(manager.getLocalizedMessage("Null"), "");
  EXPECT_EQ(manager.getLocalizedMessage("Fine"), "fine");
  EXPECT_TRUE(log.ContainsFragment("Localization entry 0 \"text_en\" should be a text"));
  EXPECT_TRUE(log.ContainsFragment("entry 1 is not an object; skipped"));
  EXPECT_TRUE(log.ContainsFragment("Localization entry 2 \"Key\" should be a text"));
}

TEST_F(LocalizationTest, AHugeTextLoadsAndIsLookedUpWhole) {
  std::string huge;
  // The \\n is written as the two characters of a JSON escape, which the parser turns into one
  // line break. The loop stops at 200007 bytes after 9577 lines, so the loaded text is 190430
  // bytes long, just above the bound checked below.
  for (int i = 0; huge.size() < 200000; ++i)
    huge += "Line " + std::to_string(i) + " [0;1=x;y]\\n";
  WriteEntries({R"("Key": "Huge", "text_en": ")" + huge + R"(")"});
  LocalizationManager& manager = AddManager();
  const std::string text = manager.getLocalizedMessage("Huge");
  EXPECT_GT(text.size(), 190000u);
  const std::string resolved = PelmoLocalizedText::GetLocalizedValue("Huge", "1");
  EXPECT_EQ(resolved.find('['), std::string::npos);
  EXPECT_EQ(resolved.substr(0, 16), "Line 0 x\nLine 1 ");
}

TEST_F(LocalizationTest, AFileAboveTheResourceLimitIsRefusedLikeAMissingOne) {
  // The limit must be lowered before AddManager, which reads the file at once. The 2000 letters of
  // the text alone exceed the 1000 bytes allowed.
  resources_.SetMaxTextBytes(1000);
  WriteEntries({std::string(R"("Key": "Big", "text_en": ")") + std::string(2000, 'a') + "\""});
  LogCapture log;
  LocalizationManager& manager = AddManager();
  EXPECT_TRUE(manager.localizedMessages.empty());
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Big"), "Big");
  EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
}  // namespace rampart::testing_l10n
