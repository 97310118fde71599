/*
 * Checks that --export-save and --import-save each store the file name that follows them, that
 * --import-save without a name is refused, and that giving both in one command line is an error.
 */
#include <gtest/gtest.h>

#include "content/command_line.h"

namespace rampart {
namespace {

TEST(SaveTransferOptions, ExportOrImportNamesItsFileAndNotBoth) {
  const CommandLine out = CommandLine::Parse({"--export-save", "carry.db", "--save", "s.db"});
  ASSERT_TRUE(out.Ok()) << out.error;
  EXPECT_EQ(out.exportSave, "carry.db");
  EXPECT_TRUE(out.importSave.empty());
  EXPECT_EQ(CommandLine::Parse({"--import-save", "carry.db"}).importSave, "carry.db");
  EXPECT_FALSE(CommandLine::Parse({"--import-save"}).Ok());
  EXPECT_FALSE(CommandLine::Parse({"--export-save", "a.db", "--import-save", "b.db"}).Ok());
}

}  // namespace
}  // namespace rampart
