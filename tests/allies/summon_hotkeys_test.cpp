// Summons from the keyboard and a gamepad in the real battle scene: number keys and the face
// buttons A, B, X, Y press the summon buttons of their slot, left to right, as a tap would; a
// locked or cooling slot does nothing, and the row's keys are silent while the pause panel is up.
#include <gtest/gtest.h>

#include <string>

#include "allies/battle_scene_fixture.h"
#include "battle/level_manager.h"
#include "defence/buy_character_btn.h"
#include "defence/summon_hotkeys.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

class SummonHotkeysTest : public BattleSceneTest {
 protected:
  SummonHotkeysTest() : BattleSceneTest(99) {
    // Level 8: the knight, the spearman and the ranger are unlocked, the two others not.
    LoadBattle(8);
  }

  BuyCharacterBtn* Card(const std::string& kind) {
    SceneNode* node = scene().FindNode("Summon" + kind);
    return node ? node->GetScript<BuyCharacterBtn>() : nullptr;
  }
  /// Gives mana for everything and runs until the cards of the first two slots are ready.
  void WaitUntilReady() {
    ASSERT_TRUE(harness.loop.RunUntil(
        [&] {
          if (LevelManager::Instance) LevelManager::Instance->mana = 5000;
          return Card("Knight") && Card("Knight")->IsReady() && Card("Spearman") &&
                 Card("Spearman")->IsReady();
        },
        8.0));
  }
  static int Alive(BuyCharacterBtn* card) { return static_cast<int>(card->listCharacters.size()); }
};

TEST_F(SummonHotkeysTest, NumberKeysAndFaceButtonsSummonTheAllyOfTheirSlot) {
  WaitUntilReady();
  BuyCharacterBtn* knight = Card("Knight");
  BuyCharacterBtn* spearman = Card("Spearman");
  const int mana = LevelManager::Instance->mana;
  harness.input.Tap(Key::Digit1);
  harness.Step();
  EXPECT_EQ(Alive(knight), 1) << "1 is the first slot";
  EXPECT_EQ(LevelManager::Instance->mana, mana - knight->Price());
  harness.input.Tap(Key::Digit1);
  harness.Step();
  EXPECT_EQ(Alive(knight), 1) << "a cooling slot summons nothing";

  harness.input.PadTap(PadButton::B);
  harness.Step();
  EXPECT_EQ(Alive(spearman), 1) << "B is the second slot";
  EXPECT_EQ(Alive(knight), 1);
}

TEST_F(SummonHotkeysTest, ALockedSlotAndASlotBeyondTheRowDoNothing) {
  WaitUntilReady();
  const int mana = LevelManager::Instance->mana;
  // The frost mage (Y, the fourth slot) and the guardian (5) are locked; there is no ninth slot.
  harness.input.PadTap(PadButton::Y);
  harness.Step();
  harness.input.Tap(Key::Digit5);
  harness.Step();
  harness.input.Tap(Key::Digit9);
  harness.Step();
  EXPECT_EQ(LevelManager::Instance->mana, mana);
  EXPECT_EQ(Alive(Card("FrostMage")), 0);
  EXPECT_EQ(Alive(Card("Guardian")), 0);
}

TEST_F(SummonHotkeysTest, TheAThatResumesFromThePausePanelSummonsNothing) {
  WaitUntilReady();
  harness.input.PadTap(PadButton::Start);
  harness.Step(30);
  harness.input.PadTap(PadButton::X);  // the row is hidden: no summon
  harness.Step();
  harness.input.PadTap(PadButton::A);  // presses Resume on the panel
  harness.Step();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  harness.Step(2);
  EXPECT_EQ(Alive(Card("Knight")), 0);
  EXPECT_EQ(Alive(Card("Ranger")), 0);
  harness.input.PadTap(PadButton::A);
  harness.Step();
  EXPECT_EQ(Alive(Card("Knight")), 1) << "the next A summons again";
}

}  // namespace
}  // namespace rampart
