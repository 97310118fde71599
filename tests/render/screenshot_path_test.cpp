// Screenshot file names: the local date and time of the shot, and a free name when two shots
// fall in one second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/screenshot.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {

class ScreenshotPathTest : public ::testing::Test {
 protected:
  ScreenshotPathTest() {
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 30;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
  }
  std::string Next() {
    const std::string path = ScreenshotPath(folder.Path().string(), when);
    std::ofstream(path) << "png";
    return std::filesystem::path(path).filename().string();
  }

  testing::ScratchFolder folder{"rampart_shots"};
  std::tm when{};
};

TEST_F(ScreenshotPathTest, NamedByDateAndTimeWithASuffixWhenTheNameIsTaken) {
  EXPECT_EQ(Next(), "rampart-2026-12-30_14-05-09.png");
  EXPECT_EQ(Next(), "rampart-2026-12-30_14-05-09-2.png");
  EXPECT_EQ(Next(), "rampart-2026-12-30_14-05-09-3.png");
  when.tm_sec = 10;
  EXPECT_EQ(Next(), "rampart-2026-12-30_14-05-10.png");
}

}  // namespace
}  // namespace rampart
