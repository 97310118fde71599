/*
 * Checks where user data and cache files go, by pointing environment variables into a scratch
 * folder. The fixture saves the real values before each test and puts them back afterwards, since
 * the environment is shared by the whole process. The data folder is created on request, while the
 * cache folder is only named. An empty path stands for no usable place.
 */
#include "platform/base/paths.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

// Points XDG_DATA_HOME and HOME into a scratch folder for one test.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side apart.
    root_ = fs::temp_directory_path() / ("rampart_paths_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    Save("XDG_DATA_HOME", xdg_);
    Save("XDG_CACHE_HOME", cache_);
    Save("HOME", home_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", xdg_);
    Restore("XDG_CACHE_HOME", cache_);
    Restore("HOME", home_);
    fs::remove_all(root_);
  }
  static void Save(const char* name, std::optional<std::string>& slot) {
    const char* value = std::getenv(name);
    // An unset variable leaves the slot without a value, so Restore can tell it from one set to
    // "".
    if (value) slot = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      setenv(name, slot->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  fs::path root_;
  std::optional<std::string> xdg_, cache_, home_;
};

TEST_F(PathsTest, UserDataDirPrefersXdgAndCreatesIt) {
  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  setenv("HOME", (root_ / "home").c_str(), 1);
  const std::string dir = Paths::UserDataDir();
  EXPECT_EQ(dir, (root_ / "xdg" / "rampart").string());
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(PathsTest, UserDataDirFallsBackToHome) {
  // A relative path is passed over as if the variable were unset.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", (root_ / "home").c_str(), 1);
  const std::string dir = Paths::UserDataDir();
  EXPECT_EQ(dir, (root_ / "home" / ".local" / "share" / "rampart").string());
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(PathsTest, UnusableLocationsGiveEmptyAndALogLine) {
  LogCapture log;
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(Paths::UserDataDir(), "");

  // A file where a folder should be stops even root.
  std::ofstream(root_ / "blocker") << "x";
  // HOME is still unset, so there is nothing to fall back to.
  setenv("XDG_DATA_HOME", (root_ / "blocker").c_str(), 1);
  EXPECT_EQ(Paths::UserDataDir(), "");
  EXPECT_GE(log.Entries().size(), 2u);
}

TEST_F(PathsTest, UserCacheDirPrefersXdgThenHomeAndCreatesNothing) {
  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    std::string want;
  };
  // The cases below hold pointers into these strings, so both must outlive the loop.
  const std::string xdg = (root_ / "cache").string(), home = (root_ / "home").string();
  const Case cases[] = {
      {xdg.c_str(), home.c_str(), xdg + "/rampart"},
      {nullptr, home.c_str(), home + "/.cache/rampart"},
      {"relative/ignored", home.c_str(), home + "/.cache/rampart"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    c.xdg ? setenv("XDG_CACHE_HOME", c.xdg, 1) : unsetenv("XDG_CACHE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    // A null pointer must not be streamed, hence the dash.
    EXPECT_EQ(Paths::UserCacheDir(), c.want) << (c.xdg ? c.xdg : "-");
  }
  EXPECT_FALSE(fs::exists(root_ / "cache"));
  EXPECT_FALSE(fs::exists(root_ / "home"));
}

TEST(ExecutableDirTest, IsTheFolderOfThisTestProgram) {
  const std::string dir = Paths::ExecutableDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(fs::is_directory(dir));
  // glibc takes this name from argv[0], so the check holds only when the program is started under
  // its own file name.
  EXPECT_TRUE(fs::exists(fs::path(dir) / program_invocation_short_name));
}

}  // namespace
}  // namespace rampart
