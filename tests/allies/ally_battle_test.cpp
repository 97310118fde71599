// Allies in the real battle scene: a knight called with a tap on its summon button walks out of
// the fortress, meets the level's own enemies and the fight ends in a death with the effects of
// the loser's kind; a knight whose stored upgrades were raised strikes harder than a new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allies/battle_scene_fixture.h"
#include "battle/battle_fixture.h"
#include "battle/global_value.h"
#include "battle/level_enemy_manager.h"
#include "battle/level_manager.h"
#include "content/ally_roster.h"
#include "content/enemy_roster.h"
#include "content/summon_buttons_builder.h"
#include "defence/buy_character_btn.h"
#include "defence/character_manager.h"
#include "defence/player_archer.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/render_harness.h"
#include "units/give_coin_when_die.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {
namespace {

class AllyBattleTest : public BattleSceneTest {
 protected:
  AllyBattleTest() : BattleSceneTest(4242) {}

  /// Opens the battle of `level` with the wall archer sent away (so that every blow in the
  /// fight is the ally's or the enemies'), and waits for the knight's button to be ready.
  void OpenBattle(int level) {
    LoadBattle(level);
    if (auto* archer = scene().FindScript<Player_Archer>()) archer->Node().SetActive(false);
    knightButton = nullptr;
    ASSERT_TRUE(harness.loop.RunUntil(
        [&] {
          SceneNode* node = scene().FindNode("SummonKnight");
          knightButton = node ? node->GetScript<BuyCharacterBtn>() : nullptr;
          return knightButton && knightButton->IsReady();
        },
        5.0));
  }

  /// Taps the middle of the knight's button through the pointer and returns the knight.
  SmartEnemyGrounded* TapKnight() {
    const Rect r = knightButton->Node().GetScript<RectTransform>()->ScreenRect();
    harness.input.Click(r.Center());
    harness.Step();
    if (knightButton->listCharacters.size() != 1) return nullptr;
    SceneNode* knight = knightButton->listCharacters[0].Get();
    return knight ? knight->GetScript<SmartEnemyGrounded>() : nullptr;
  }

  std::vector<SmartEnemyGrounded*> Released() {
    std::vector<SmartEnemyGrounded*> units;
    if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
      for (const NodeRef& enemy : spawner->listEnemySpawned) {
        SceneNode* node = enemy.Get();
        if (auto* unit = node ? node->GetScript<SmartEnemyGrounded>() : nullptr)
          units.push_back(unit);
      }
    }
    return units;
  }

  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }
  int DeathSounds() {
    return audio().CountOneShots("enemyDie1") + audio().CountOneShots("enemyDie2");
  }

  BuyCharacterBtn* knightButton = nullptr;
};

TEST_F(AllyBattleTest, AKnightCalledByATapWalksOutMeetsAGoblinAndOneOfThemDies) {
  OpenBattle(1);
  const int mana = LevelManager::Instance->mana;
  const int coins = GlobalValue::SavedCoins();
  SmartEnemyGrounded* knight = TapKnight();
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->Node().Name(), "Knight");
  EXPECT_EQ(LevelManager::Instance->mana, mana - knightButton->Price());
  EXPECT_EQ(audio().CountOneShots("buyCharacter"), 1);
  const Vec3 spawn = CharacterManager::Instance->Node().Position();
  EXPECT_NEAR(knight->Node().Position().x, spawn.x, 0.05f);

  // The fight: the level's goblins come, the knight goes out to meet them.
  SmartEnemyGrounded* dead = nullptr;
  ASSERT_TRUE(harness.loop.RunUntil(
      [&] {
        if (knight->isDead) dead = knight;
        for (SmartEnemyGrounded* enemy : Released())
          if (enemy->isDead) dead = enemy;
        return dead != nullptr;
      },
      40.0));
  EXPECT_GT(knight->Node().Position().x, spawn.x + 1.0f) << "the knight walked out";
  ASSERT_NE(dead, knight) << "a fresh knight beats a goblin";
  EXPECT_EQ(dead->Node().Name(), "Goblin");
  EXPECT_LT(knight->currentHealth, knight->health) << "the goblin fought back";
  EXPECT_TRUE(knight->isPlaying);

  // The goblin's death as its kind has it: coins paid, no longer hit or seen, the death
  // animation and sound, then gone after its death clip.
  const GiveCoinWhenDie* reward = dead->Node().GetScript<GiveCoinWhenDie>();
  ASSERT_NE(reward, nullptr);
  EXPECT_GE(GlobalValue::SavedCoins(), coins + reward->coinGiveMin);
  EXPECT_LT(GlobalValue::SavedCoins(), coins + reward->coinGiveMax);
  EXPECT_FALSE(dead->Node().GetScript<BoxCollider2D>()->Enabled());
  EXPECT_TRUE(dead->Anim()->GetBool("isDead"));
  EXPECT_EQ(DeathSounds(), 1);
  EXPECT_EQ(dead->enemyState, ENEMYSTATE::DEATH);
  EXPECT_TRUE(dead->Node().ActiveSelf());
  ASSERT_TRUE(harness.loop.RunUntil([&] { return !dead->Node().ActiveSelf(); }, 4.0));
  for (const LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

TEST_F(AllyBattleTest, TheSummonRowShowsEveryAllyAndDimsAButtonTheManaCannotPay) {
  OpenBattle(1);
  const SceneNode* row = knightButton->Node().Parent();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Children().size(), AllyRoster::Allies().size());
  // Left to right in the list's order, the knight first and unlocked, the others locked.
  for (size_t i = 0; i < row->Children().size(); ++i) {
    const SceneNode* card = row->Children()[i];
    EXPECT_EQ(card->Name(), "Summon" + AllyRoster::Allies()[i].kind);
    const auto* buy = card->GetScript<BuyCharacterBtn>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->IsUnlocked(), i == 0) << card->Name();
    if (i > 0) {
      const Rect left = row->Children()[i - 1]->GetScript<RectTransform>()->ScreenRect();
      EXPECT_GT(card->GetScript<RectTransform>()->ScreenRect().x, left.x + left.width);
    }
  }
  const Image* fill = knightButton->Node().FindChild("Fill")->GetScript<Image>();
  EXPECT_EQ(fill->TransitionTint(), Color::White());
  LevelManager::Instance->mana = knightButton->Price() - 1;
  harness.loop.RunFor(BuyCharacterBtn::kCheckAvailableInterval + 0.05);
  EXPECT_FALSE(knightButton->IsReady());
  EXPECT_NE(fill->TransitionTint(), Color::White());
  // A tap on a dimmed button calls no one.
  const Rect r = knightButton->Node().GetScript<RectTransform>()->ScreenRect();
  harness.input.Click(r.Center());
  harness.Step();
  EXPECT_TRUE(knightButton->listCharacters.empty());
}

TEST_F(AllyBattleTest, AKnightWithRaisedStoredUpgradesStrikesHarderThanANewOne) {
  // The first blow each knight lands on a goblin, with critical strikes ruled out.
  auto firstBlow = [&](int& health) {
    OpenBattle(1);
    SmartEnemyGrounded* knight = TapKnight();
    if (!knight) return -1.0f;
    harness.Step();
    health = knight->health;
    float blow = -1.0f;
    harness.loop.RunUntil(
        [&] {
          for (SmartEnemyGrounded* enemy : Released())
            if (enemy->LastDamage() > 0.0f) blow = enemy->LastDamage();
          return blow > 0.0f;
        },
        40.0);
    return blow;
  };
  SettingsStore& store = Services::Store();
  store.SetInt("KnightUpgradeCriticalDamage", 0);
  int newHealth = 0;
  const float newBlow = firstBlow(newHealth);

  store.SetInt("KnightUpgradedMeleeDamage", 80);
  store.SetInt("KnightupgradeHealth", 420);
  int upgradedHealth = 0;
  const float upgradedBlow = firstBlow(upgradedHealth);

  ASSERT_GT(newBlow, 0.0f);
  ASSERT_GT(upgradedBlow, 0.0f);
  // The record's 30 and the stored 80, each within the strike's ±10 %.
  EXPECT_GE(newBlow, 27.0f);
  EXPECT_LE(newBlow, 33.0f);
  EXPECT_GE(upgradedBlow, 72.0f);
  EXPECT_LE(upgradedBlow, 88.0f);
  EXPECT_EQ(newHealth, 260);
  EXPECT_EQ(upgradedHealth, 420);
}

}  // namespace
}  // namespace rampart
