/*
 * Checks how text is loaded from a data folder and how that folder is found, using real files in a
 * temporary directory. Write puts files under root_/data and Data opens a Resources on it, while
 * the Locate tests create candidate folders directly under root_. A LogCapture separates the two
 * ways of getting nothing: a missing resource is silent, but a refused path, an oversized file or
 * a missing data folder is logged.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart, and the counter does so for
  // fixtures within one process. Removing the folder first clears leftovers from an earlier run
  // that had the same id.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rampart_resources_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Binary mode keeps bytes such as \r\n unchanged. The temporary stream closes at the end of its
  // statement, so the text is on disk before the test reads it.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root_ / "data" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  Resources Data() const { return Resources((root_ / "data").string()); }

  // Static because GoogleTest builds a new fixture object for each test, which would restart an
  // ordinary member at 0.
  static inline int counter_ = 0;
  fs::path root_;
};

TEST_F(ResourcesTest, PathResolvesExactThenJsonThenTxt) {
  Write("Localization/Localization.json", R"({"languages": []})");
  Write("Levels/one.txt", "level one");
  // Three files compete for the name "Levels/two", so the content that comes back tells which one
  // won.
  Write("Levels/two", "exact");
  Write("Levels/two.json", "json");
  Write("Levels/two.txt", "txt");
  Write("Levels/three.json", "json three");
  Write("Levels/three.txt", "txt three");
  const Resources data = Data();
  EXPECT_EQ(data.LoadText("Localization/Localization"), R"({"languages": []})");
  EXPECT_EQ(data.LoadText("Localization/Localization.json"), R"({"languages": []})");
  EXPECT_EQ(data.LoadText("Levels/one"), "level one");
  EXPECT_EQ(data.LoadText("Levels/two"), "exact");
  EXPECT_EQ(data.LoadText("Levels/three"), "json three");
}

TEST_F(ResourcesTest, MissingResourcesAreAbsentWithoutNoise) {
  Write("Sub/Folder.json/keep", "x");  // a folder named like the resource is not a file
  Write("empty.json", "");
  const Resources data = Data();
  LogCapture log;
  EXPECT_EQ(data.LoadText("nothing/here"), std::nullopt);
  EXPECT_EQ(data.LoadText("Sub/Folder"), std::nullopt);
  EXPECT_EQ(data.LoadText("Sub"), std::nullopt);
  EXPECT_EQ(Resources().LoadText("empty"), std::nullopt);  // no data folder at all
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(data.LoadText("empty"), "");  // present but empty is not missing
}

TEST_F(ResourcesTest, PathsCannotLeaveTheDataFolder) {
  // A real file just outside the data folder, so "../secret" would find something if the path were
  // followed.
  std::ofstream(root_ / "secret.json") << "outside";
  const Resources data = Data();
  LogCapture log;
  for (const char* path :
       {"../secret", "a/../../secret", "/etc/passwd", "..", "a\\..\\..\\x", ""}) {
    EXPECT_EQ(data.LoadText(path), std::nullopt) << path;
  }
  // One entry for each of the six paths: a refusal is logged, unlike a resource that is merely
  // missing.
  EXPECT_EQ(log.Entries().size(), 6u);
  Write("a/b.json", "fine");
  EXPECT_EQ(data.LoadText("a/./b"), "fine");  // harmless components are allowed
}

TEST_F(ResourcesTest, OversizedTextIsRefusedAndLogged) {
  Write("big.json", std::string(33, 'x'));
  Write("small.json", std::string(32, 'y'));
  Resources data = Data();
  // The limit is inclusive: 32 bytes load and 33 do not.
  data.SetMaxTextBytes(32);
  LogCapture log;
  EXPECT_EQ(data.LoadText("small"), std::string(32, 'y'));
  EXPECT_EQ(data.LoadText("big"), std::nullopt);
  EXPECT_TRUE(log.ContainsFragment("33 bytes"));
}

TEST_F(ResourcesTest, BinaryContentComesBackByteForByte) {
  // The length is given because the literal has a zero byte after the "a", where a plain
  // conversion would stop.
  const std::string bytes("a\0b\r\n\xff\xfe", 7);
  Write("blob.txt", bytes);
  EXPECT_EQ(Data().LoadText("blob"), bytes);
}

TEST_F(ResourcesTest, LocateFollowsOptionThenVariableThenExecutableFolder) {
  fs::create_directories(root_ / "opt");
  fs::create_directories(root_ / "env");
  fs::create_directories(root_ / "bin" / "data");
  const std::string opt = (root_ / "opt").string();
  const std::string env = (root_ / "env").string();
  const std::string bin = (root_ / "bin").string();
  LogCapture log;

  // All three candidates exist, so the winner shows the order; the calls below blank out one more
  // argument each time.
  Resources::DataRoot found = Resources::Locate(opt, env, bin);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.path, opt);
  EXPECT_EQ(found.source, "--data");

  found = Resources::Locate("", env, bin);
  EXPECT_EQ(found.path, env);
  EXPECT_EQ(found.source, "RAMPART_DATA");

  found = Resources::Locate("", "", bin);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.path, (root_ / "bin" / "data").string());
}

TEST_F(ResourcesTest, InstalledLayoutIsFound) {
  fs::create_directories(root_ / "usr" / "bin");
  fs::create_directories(root_ / "usr" / "share" / "rampart");
  // The shared folder is found from the program's own folder, and the path comes back normalised,
  // without a ".." in it.
  const Resources::DataRoot found = Resources::Locate("", "", (root_ / "usr" / "bin").string());
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.path, (root_ / "usr" / "share" / "rampart").string());
}

TEST_F(ResourcesTest, MissingDataFolderIsReportedNotReplaced) {
  // A usable default folder is present, so falling back to it would show up as found.
  fs::create_directories(root_ / "bin" / "data");
  const std::string bin = (root_ / "bin").string();
  const std::string typo = (root_ / "dta").string();
  LogCapture log;

  // An explicit folder that does not exist is an error, even though a default one exists.
  Resources::DataRoot root = Resources::Locate(typo, "", bin);
  EXPECT_FALSE(root.found);
  EXPECT_EQ(root.path, typo);
  EXPECT_NE(root.message.find(typo), std::string::npos);
  EXPECT_NE(root.message.find("--data"), std::string::npos);

  root = Resources::Locate("", typo, bin);
  EXPECT_FALSE(root.found);
  EXPECT_NE(root.message.find("RAMPART_DATA"), std::string::npos);

  root = Resources::Locate("", "", (root_ / "nowhere").string());
  EXPECT_FALSE(root.found);
  EXPECT_NE(root.message.find("--data DIR"), std::string::npos);
  int errors = 0;
  for (const LogEntry& e : log.Entries())
    errors += e.level == LogLevel::Error;
  // One error for each of the three failed calls.
  EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace rampart
