// A battle's progress in the save file: the coins earned, the stars and the level reached
// reach it as one transaction at the battle's end (a victory once the stars are stored, a
// defeat, or leaving the battle), and the main file holds them on its own from then on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "menus/menu_fixture.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {

using testing::FullDiskVfs;
using testing::ReadMainFileAlone;
using testing::SavedRows;
using testing::ValueIn;

class BattleOutcomeSaveTest : public MenuTest {
 protected:
  /// The progress before the battle: 100 coins, level 1 passed; the file holds it alone.
  void StartWithProgress() {
    GlobalValue::SavedCoins(100);
    GlobalValue::LevelPass(1);
    save.Store().Checkpoint();
    GlobalValue::levelPlaying = 2;
  }
  /// An enemy's coin reward, written as the enemy's drop writes it.
  static void EarnCoins(int coins) { GlobalValue::SavedCoins(GlobalValue::SavedCoins() + coins); }

  testing::ScopedSaveFile save;
};

// The disk fills at some moment of the battle (room for 0 bytes up to room for all): the file
// then holds either the whole outcome or nothing of it, never the coins without the stars and
// the level, and the session shows the whole outcome either way. (With room for the commit but
// not for the checkpoint after it, the outcome is safe in the journal and the checkpoint is
// tried again at the next moment.)
TEST_F(BattleOutcomeSaveTest, VictoryIsSavedWholeOrNotAtAll) {
  int none = 0;
  int all = 0;
  for (std::int64_t room = 0; room <= 20 * 1024; room += 1024) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    save.OpenNew("victory" + std::to_string(room) + ".db");
    StartWithProgress();
    FullDiskVfs::AllowBytes(room);
    StartBattle();
    EarnCoins(30);
    EarnCoins(20);
    fortress().currentHealth = fortress().maxHealth * 0.9f;
    Mark();
    game().Victory();
    RunTo(6.0);
    FullDiskVfs::Free();

    EXPECT_EQ(GlobalValue::SavedCoins(), 150);
    EXPECT_EQ(GlobalValue::LevelPass(), 2);
    EXPECT_EQ(GlobalValue::LevelStar(2), 3);
    const SavedRows saved = testing::ReadSavedRows(save.Path());
    const bool whole = ValueIn(saved, "Coins") == "150" && ValueIn(saved, "LevelReached") == "2" &&
                       saved.count("LevelStars2") == 1 && ValueIn(saved, "LevelStars2") == "3";
    const bool nothing = ValueIn(saved, "Coins") == "100" &&
                         ValueIn(saved, "LevelReached") == "1" && saved.count("LevelStars2") == 0;
    EXPECT_TRUE(whole || nothing) << "Coins " << ValueIn(saved, "Coins") << ", LevelReached "
                                  << ValueIn(saved, "LevelReached") << ", LevelStars2 "
                                  << saved.count("LevelStars2");
    none += nothing;
    all += whole;
  }
  EXPECT_GT(none, 0);
  EXPECT_GT(all, 0);
}

// Until the outcome is known nothing of the battle reaches the file; the moment it is saved,
// the main file holds it on its own (a lost journal after that loses nothing).
TEST_F(BattleOutcomeSaveTest, EachEndingSavesTheBattleInOnePieceIntoTheMainFile) {
  struct Ending {
    const char* what;
    std::function<void()> end;
    const char* levelReached;
  };
  const Ending endings[] = {
      {"defeat", [this] { game().GameOver(); }, "1"},
      {"victory, once the stars are stored",
       [this] {
         Mark();
         game().Victory();
         RunTo(6.0);
       },
       "2"},
      {"leaving the battle for the menu", [this] { harness.loop.Scenes().LoadSceneNow("Menu"); },
       "1"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    save.OpenNew(std::string(ending.what) + ".db");
    StartWithProgress();
    StartBattle();
    EarnCoins(50);
    RunFrames(10);
    EXPECT_EQ(ValueIn(ReadMainFileAlone(save.Path()), "Coins"), "100") << "saved before the end";
    ending.end();
    const SavedRows saved = ReadMainFileAlone(save.Path());
    EXPECT_EQ(ValueIn(saved, "Coins"), "150");
    EXPECT_EQ(ValueIn(saved, "LevelReached"), ending.levelReached);
    EXPECT_TRUE(save.Store().IsPersistent());
  }
}

}  // namespace
}  // namespace rampart
