// The social buttons open their address only when it is a safe https address from the data
// folder; a button without a usable address is hidden, with a warning when one was given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/social_links.h"
#include "main_menu_fixture.h"
#include "platform/engine/web_address.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Tests the link handling from the bottom up: the verdict on a single address, the call that
// passes an address on to the UrlOpener, the parsing of the links JSON over its defaults, and last
// the menu's buttons. RecordingUrlOpener takes the place of the system's opener, so its opened
// list shows what would have been launched. Tests with a links file of their own write it before
// OpenMenu.
struct AddressCase {
  std::string address;
  bool safe;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

// The reason must be filled in exactly when the address is refused; it starts empty and has to
// stay so for an accepted one.
TEST_P(WebAddressTest, OnlyPlainHttpsAddressesPass) {
  const AddressCase& c = GetParam();
  std::string why;
  EXPECT_EQ(IsSafeWebAddress(c.address, &why), c.safe) << c.address;
  EXPECT_EQ(why.empty(), c.safe) << why;
}

// Some rows depend on how they are spelled. The one with a NUL byte passes its length, 22 (20
// characters, the NUL and an x), because a plain literal would end at the NUL. The split literal
// keeps the c of "cher" out of the hex escape before it, since such an escape takes in every hex
// digit that follows. The last address is 20 characters over kMaxWebAddressLength.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(
        AddressCase{"https://twitter.com/", true},
        AddressCase{"https://www.example.org/games/rampart?ref=menu#top", true},
        AddressCase{"https://example.org:8443/x", true}, AddressCase{"", false},
        AddressCase{"http://example.org/", false}, AddressCase{"HTTPS://example.org/", false},
        AddressCase{"file:///etc/passwd", false}, AddressCase{"steam://run/1", false},
        AddressCase{"-https://example.org/", false}, AddressCase{"https://", false},
        AddressCase{"https:///path", false}, AddressCase{"https://-example.org/", false},
        AddressCase{"https://trusted.org@elsewhere.net/", false},
        AddressCase{"https://example.org:/", false}, AddressCase{"https://example.org:80a/", false},
        AddressCase{"https://exa mple.org/", false},
        AddressCase{"https://example.org/\n--option", false},
        AddressCase{std::string("https://example.org/\0x", 22), false},
        AddressCase{"https://example.org/\x7f", false},
        AddressCase{"https://b\xc3\xbc"
                    "cher.de/",
                    false},
        AddressCase{"https://example.org/" + std::string(kMaxWebAddressLength, 'a'), false}));

TEST(OpenWebAddressTest, AnUnsafeAddressIsNeverHandedToTheSystem) {
  ScopedTestServices services;
  LogCapture log;
  auto opener = std::make_unique<RecordingUrlOpener>();
  // Services owns the opener after the move, so the test keeps a plain pointer to read the
  // recorded addresses.
  RecordingUrlOpener* urls = opener.get();
  Services::SetUrlOpener(std::move(opener));
  EXPECT_FALSE(OpenWebAddress("file:///home"));
  EXPECT_FALSE(OpenWebAddress("https://evil.org/\x1b[2J"));
  EXPECT_TRUE(urls->opened.empty());
  // One log entry for each refusal, counted before the accepted address is opened.
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_TRUE(OpenWebAddress("https://example.org/"));
  ASSERT_EQ(urls->opened.size(), 1u);
  EXPECT_EQ(urls->opened[0], "https://example.org/");
}

struct LinksCase {
  const char* name;
  const char* json;
  const char* facebook;
  const char* twitter;
  bool warns;
};

class SocialLinksFileTest : public ::testing::TestWithParam<LinksCase> {};

// The two defaults differ, one empty and one set, so the twitter result shows whether a key was
// left out (the default stays) or given but unusable (the link becomes empty).
TEST_P(SocialLinksFileTest, GivenAddressesReplaceTheDefaultsAndBadOnesAreDropped) {
  const LinksCase& c = GetParam();
  LogCapture log;
  const SocialLinks links = ParseSocialLinks(c.json, {"", "https://twitter.com/"});
  EXPECT_EQ(links.facebookLink, c.facebook);
  EXPECT_EQ(links.twitterLink, c.twitter);
  bool warned = false;
  for (const LogEntry& e : log.Entries())
    warned = warned || e.level == LogLevel::Warning;
  EXPECT_EQ(warned, c.warns);
}

// An empty address in the file warns, while an empty default does not, as "Empty" and "LeftOut"
// show. Text that fails to parse, or whose top level is not an object, warns and keeps both
// defaults. "NotHttps" needs the j delimiter because its value contains a parenthesis followed by
// a quote, which would end an ordinary raw string.
INSTANTIATE_TEST_SUITE_P(
    Files, SocialLinksFileTest,
    ::testing::Values(
        LinksCase{"Both", R"({"facebookLink":"https://a.org/","twitterLink":"https://b.org/"})",
                  "https://a.org/", "https://b.org/", false},
        LinksCase{"LeftOut", "{}", "", "https://twitter.com/", false},
        LinksCase{"Empty", R"({"facebookLink":"","twitterLink":""})", "", "", true},
        LinksCase{"NotHttps", R"j({"facebookLink":"javascript:alert(1)"})j", "",
                  "https://twitter.com/", true},
        LinksCase{"WrongType", R"({"twitterLink":42})", "", "", true},
        LinksCase{"Malformed", R"({"twitterLink": "https://b.org/")", "", "https://twitter.com/",
                  true},
        LinksCase{"NotAnObject", R"(["https://b.org/"])", "", "https://twitter.com/", true}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuLinksTest : public MainMenuTest {};

TEST_F(MenuLinksTest, WithTheShippedLinksOnlyTheSecondButtonShowsAndOpensItsAddress) {
  OpenMenu();
  EXPECT_FALSE(Shown("Home/Facebook"));
  EXPECT_TRUE(Shown("Home/Twitter"));
  home().Twitter();
  ASSERT_EQ(urls->opened.size(), 1u);
  EXPECT_EQ(urls->opened[0], std::string(MainMenuHomeScene::kDefaultTwitterLink));
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  // Calls the handler directly, past the hidden button, to show that the handler itself opens
  // nothing.
  home().Facebook();
  EXPECT_EQ(urls->opened.size(), 1u) << "a button without an address opens nothing";
}

// A data folder of the test's own holding only the links file.
class AuthoredLinksTest : public MainMenuTest {
 protected:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for tests within one process. This body runs after the base fixture's constructor, so the data
  // source set here is the one in force when a test opens the menu.
  AuthoredLinksTest() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("rampart_links_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "menu");
    resources_.SetRoot(root_.string());
    Services::SetData(&resources_);
  }
  // The order matters: the scenes go first while resources_ is still alive, then the services let
  // go of the pointer before the member is destroyed, and the folder goes last. The error_code
  // overload reports a failed removal instead of throwing out of a destructor.
  ~AuthoredLinksTest() override {
    harness.loop.Scenes().Shutdown();
    Services::SetData(static_cast<Resources*>(nullptr));
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // Call this before OpenMenu. The stream closes on return, so the whole text is in the file by
  // the time the menu is built.
  void WriteLinks(std::string_view text) {
    std::ofstream out(root_ / "menu" / "links.json", std::ios::binary);
    out << text;
  }

  std::filesystem::path root_;
  Resources resources_{""};
};

TEST_F(AuthoredLinksTest, AnUnusableAddressHidesItsButtonWithAWarningAndTheOtherWorks) {
  WriteLinks(R"({"facebookLink": "ftp://files.example.org/", "twitterLink": "https://b.org/"})");
  OpenMenu();
  EXPECT_FALSE(Shown("Home/Facebook"));
  EXPECT_TRUE(log.ContainsFragment("\"facebookLink\" is unusable"));
  home().Facebook();
  EXPECT_TRUE(urls->opened.empty());
  ASSERT_TRUE(Shown("Home/Twitter"));
  // This goes through the button itself rather than the handler, so it also covers the button's
  // wiring.
  Tap("Home/Twitter");
  ASSERT_EQ(urls->opened.size(), 1u);
  EXPECT_EQ(urls->opened[0], "https://b.org/");
}

TEST_F(AuthoredLinksTest, TwoGoodAddressesShowBothButtons) {
  WriteLinks(R"({"facebookLink": "https://a.org/", "twitterLink": "https://b.org/"})");
  OpenMenu();
  EXPECT_TRUE(Shown("Home/Facebook"));
  EXPECT_TRUE(Shown("Home/Twitter"));
  home().Facebook();
  ASSERT_EQ(urls->opened.size(), 1u);
  EXPECT_EQ(urls->opened[0], "https://a.org/");
}

}  // namespace
}  // namespace rampart
