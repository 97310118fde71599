#include <gtest/gtest.h>

#include "content/command_line.h"

namespace rampart {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  CommandLine cl = CommandLine::Parse(
      {"--headless", "--frames", "120",     "--screenshot", "a.png",    "--level",
       "7",          "--seed",   "42",      "--data",       "d",        "--save",
       "s.db",       "--lang",   "German",  "--window",     "1440x720", "--fullscreen",
       "--dev",      "--scene",  "sandbox", "--panel",      "settings"});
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
}

TEST(CommandLine, AutoplayWithoutLevelPlaysLevelOne) {
  EXPECT_EQ(CommandLine::Parse({"--autoplay"}).level, 1);
}

TEST(CommandLine, BadArgumentsGiveAClearError) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},      {"--frames", "-3"},  {"--frames", "12x"},
      {"--level", "0"},  {"--window", "big"}, {"--window", "10x10"},
      {"--seed", "abc"}, {"--bogus"},         {"--panel"},
  };
  for (const auto& args : cases) {
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_FALSE(cl.Ok()) << args[0];
    EXPECT_NE(cl.error.find(args[0]), std::string::npos) << cl.error;
  }
}

}  // namespace
}  // namespace rampart
