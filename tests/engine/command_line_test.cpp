/*
 * Checks how CommandLine::Parse turns an argument list into option fields, and how WindowFitError
 * judges a window size against a display. No game is started: the tests hand over the words
 * without a program name, then read the fields, Ok() and the error text. A failed parse is
 * expected to name the option at fault, and some options are refused only because of what stands
 * beside them.
 */
#include <gtest/gtest.h>

#include "content/command_line.h"

namespace rampart {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  CommandLine cl =
      CommandLine::Parse({"--headless", "--frames", "120",          "--screenshot", "a.png",
                          "--level",    "7",        "--seed",       "42",           "--data",
                          "d",          "--save",   "s.db",         "--lang",       "German",
                          "--window",   "1440x720", "--fullscreen", "--dev",        "--scene",
                          "sandbox",    "--panel",  "settings",     "--renderer",   "software"});
  ASSERT_TRUE(cl.Ok()) << cl.error;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 120);
  EXPECT_EQ(cl.screenshot, "a.png");
  EXPECT_EQ(cl.level, 7);
  EXPECT_EQ(cl.seed, 42u);
  EXPECT_EQ(cl.dataDir, "d");
  EXPECT_EQ(cl.savePath, "s.db");
  EXPECT_EQ(cl.language, "German");
  EXPECT_EQ(cl.windowWidth, 1440);
  EXPECT_EQ(cl.windowHeight, 720);
  EXPECT_TRUE(cl.fullscreen && cl.developer);
  EXPECT_EQ(cl.scene, "sandbox");
  EXPECT_EQ(cl.panel, "settings");
  EXPECT_EQ(cl.renderer, "software");
  // With no --renderer given the field reads "auto" rather than staying empty.
  EXPECT_EQ(CommandLine::Parse({}).renderer, "auto");
}

TEST(CommandLine, AutoplayWithoutLevelPlaysLevelOne) {
  EXPECT_EQ(CommandLine::Parse({"--autoplay"}).level, 1);
}

TEST(CommandLine, CampaignStartsFromTheMenuWithOrWithoutTheShop) {
  const CommandLine plain = CommandLine::Parse({"--headless", "--campaign", "--seed", "3"});
  ASSERT_TRUE(plain.Ok()) << plain.error;
  EXPECT_TRUE(plain.campaign);
  EXPECT_FALSE(plain.noShop);
  EXPECT_FALSE(plain.autoplay);
  // The level stays at -1, unlike --autoplay alone, which fills in level 1.
  EXPECT_EQ(plain.level, -1);
  // --no-shop comes first here but is refused when alone, so the pairing can only be judged once
  // the whole list has been read.
  const CommandLine frugal = CommandLine::Parse({"--no-shop", "--campaign"});
  ASSERT_TRUE(frugal.Ok()) << frugal.error;
  EXPECT_TRUE(frugal.campaign && frugal.noShop);
}

TEST(CommandLine, BadArgumentsGiveAClearError) {
  // Each row starts with the option its error must name, because the loop searches the message for
  // args[0]. The number 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can
  // hold.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},
      {"--frames", "-3"},
      {"--frames", "12x"},
      {"--level", "0"},
      {"--window", "big"},
      {"--window", "10x10"},
      {"--seed", "abc"},
      {"--bogus"},
      {"--window", "8193x720"},
      {"--window", "1280x100000"},
      {"--window", "99999999999x1"},
      {"--frames", "99999999999"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--panel"},
      {"--campaign", "--level", "3"},
      {"--campaign", "--autoplay"},
      {"--campaign", "--scene", "Menu"},
      {"--no-shop"},
      {"--renderer", "vulkan"},
      {"--renderer"},
  };
  for (const auto& args : cases) {
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_FALSE(cl.Ok()) << args[0];
    EXPECT_NE(cl.error.find(args[0]), std::string::npos) << cl.error;
  }
}

// A window is at most 8192 points on a side, and (when there is a display) no larger than it.
TEST(CommandLine, WindowSizesAreBounded) {
  const CommandLine largest = CommandLine::Parse({"--window", "8192x8192"});
  ASSERT_TRUE(largest.Ok()) << largest.error;
  EXPECT_EQ(largest.windowWidth, kMaxWindowSide);
  // The height is exactly at the limit, so the width, one point over, is what draws the error.
  EXPECT_NE(CommandLine::Parse({"--window", "8193x8192"}).error.find("at most 8192"),
            std::string::npos);
  EXPECT_TRUE(CommandLine::Parse({"--window", "320x200"}).Ok());

  struct Case {
    int width, height;
    PixelSize display;
    bool fits;
  };
  // A window equal to the display fits, and one point too many on either side is enough to fail:
  // 1921 against 1920, or 1081 against 1080.
  const Case cases[] = {
      {1920, 1080, {1920, 1080}, true},  {1921, 1080, {1920, 1080}, false},
      {1280, 1081, {1920, 1080}, false}, {8192, 8192, {0, 0}, true},  // no display known
      {640, 480, {800, 600}, true},
  };
  for (const Case& c : cases) {
    const std::string error = WindowFitError(c.width, c.height, c.display);
    EXPECT_EQ(error.empty(), c.fits) << c.width << "x" << c.height;
    // The message must quote the display's size, not the window's: 1921x1080 gives "larger than
    // the display (1920x1080".
    if (!c.fits) {
      EXPECT_NE(error.find("larger than the display (" + std::to_string(c.display.width) + "x" +
                           std::to_string(c.display.height) + ")"),
                std::string::npos)
          << error;
    }
  }
}

}  // namespace
}  // namespace rampart
