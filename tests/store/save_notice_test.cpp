// The player is told on screen when progress stops being saved, once per notice of the store,
// and again when saving works once more; the banner outlives a scene load.
#include "frontend/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/store/backed_up_store.h"
#include "platform/store/save_backups.h"
#include "support/render_harness.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() {
    harness.loop.Scenes().Register({"Other", 1, {[](Scene&) {}}});
    SaveNotice::AddTo(harness.GetScene());
  }

  static void WriteCoins(int coins) { Services::Store().SetInt("Coins", coins); }

  /// Frames (of 1/60 s) in which the last drawn frame showed a text containing `fragment`.
  int FramesShowing(const std::string& fragment, int frames) {
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
      harness.Step(1);
      shown += harness.Frame().FindTextContaining(fragment) != nullptr;
    }
    return shown;
  }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
  testing::ScopedSaveFile save;
};

TEST_F(SaveNoticeTest, EachNoticeShowsOnceAsABanner) {
  const std::string full = SaveNotice::TextFor(SettingsStore::NoticeKind::kNotSavingDiskFull);
  const std::string again = SaveNotice::TextFor(SettingsStore::NoticeKind::kSavingAgain);
  ASSERT_FALSE(full.empty());
  ASSERT_FALSE(again.empty());
  WriteCoins(300);
  EXPECT_EQ(FramesShowing(full, 60), 0) << "nothing to tell while saving works";

  // The disk fills: the next write fails and the banner comes up for its six seconds, over a
  // scene load too, and never again however many writes fail after it.
  testing::FullDiskVfs::Fill();
  WriteCoins(310);
  EXPECT_EQ(FramesShowing(full, 120), 120);
  harness.loop.Scenes().LoadSceneNow("Other");
  EXPECT_NE(SaveNotice::Instance, nullptr);
  const int rest = FramesShowing(full, 300);
  EXPECT_GE(rest, 230);
  EXPECT_LE(rest, 245);
  for (int coins = 320; coins < 400; coins += 10)
    WriteCoins(coins);
  save.Store().Checkpoint();  // still full
  EXPECT_EQ(FramesShowing(full, 600), 0);

  // Space is freed: the next checkpoint moment saves again, and says so once.
  testing::FullDiskVfs::Free();
  save.Store().Checkpoint();
  EXPECT_TRUE(save.Store().IsPersistent());
  EXPECT_GE(FramesShowing(again, 600), 350);
  EXPECT_EQ(FramesShowing(again, 600), 0);
}

TEST_F(SaveNoticeTest, ASaveRestoredFromItsBackupIsToldOnce) {
  const std::string restored = SaveNotice::TextFor(SettingsStore::NoticeKind::kRestoredFromBackup);
  ASSERT_FALSE(restored.empty());
  const std::filesystem::path path = save.Path().parent_path() / "restored.db";
  SqliteSettingsStore(path.string()).SetInt("Coins", 640);
  ASSERT_TRUE(SaveBackups(path.string()).TakeDaily("2026-07-01"));
  // The settings table's page is overwritten: the save no longer opens as a database of ours.
  testing::DamageSettingsPage(path);
  BackedUpStore opened = OpenBackedUpStore(path.string(), "2026-07-02");
  ASSERT_FALSE(opened.report.restoredFrom.empty());
  Services::SetStore(std::move(opened.store));
  EXPECT_EQ(Services::Store().GetInt("Coins"), 640);
  EXPECT_GE(FramesShowing(restored, 400), 350);
  harness.loop.Scenes().LoadSceneNow("Other");
  EXPECT_EQ(FramesShowing(restored, 400), 0);
}

}  // namespace
}  // namespace rampart
