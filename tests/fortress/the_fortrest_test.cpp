// The fortress on the headless loop: which level record it takes, the wall bonus, what a hit
// does (number, HUD bar, picture, shake) and the end of the battle, also for hits after the fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/floating_text_manager.h"
#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "battle/spawn_system_helper.h"
#include "battle/ui_ui.h"
#include "content/battlefield_builder.h"
#include "defence/the_fortrest.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Off the origin in x and y, so a fortress that snapped back to zero would fail the position
// checks.
const Vec3 kFortressAt{-4.0f, -1.0f, 0.0f};

// A picture told apart by its source rectangle alone.
Sprite Picture(int index) {
  Sprite s;
  s.rect = {static_cast<float>(index) * 10.0f, 0.0f, 10.0f, 10.0f};
  return s;
}

// Pictures are numbered from 0 in every record, so two records with the same count hold equal
// pictures. Tests that must tell records apart vary the health or the count.
FortrestLevel Record(float health, int pictures) {
  FortrestLevel level;
  level.maxHealth = health;
  for (int i = 0; i < pictures; ++i)
    level.stateFortrestSprites.push_back(Picture(i));
  return level;
}

// Tests hit the fortress directly through TakeDamage and then read its health, picture and shake,
// the HUD and the controller's state. Each Build loads a new scene and points fortress_ at the new
// fortress, so a test may call it several times, but should not keep using what it took from an
// earlier scene.
class FortressTest : public BattleTest {
 protected:
  // A battle scene with the controller, the menu and its HUD, the floating texts and one
  // fortress of `side` with `records`; `enemyLevel` > 0 adds a level table naming that enemy
  // fortress level for the level played.
  TheFortrest& Build(HEALTH_CHARACTER side, std::vector<FortrestLevel> records,
                     int enemyLevel = 0) {
    Load([=, this](Scene& s) {
      // With 0 the scene gets no GameLevelSetup at all, which is how the case of a missing table
      // is made.
      if (enemyLevel > 0) {
        SceneNode& table = s.CreateNode("Table");
        auto* setup = table.AddScript<GameLevelSetup>();
        auto* entry = s.CreateNode("Level 1", &table).AddScript<LevelWave>();
        entry->enemyFortrestLevel = enemyLevel;
        setup->levelWaves.push_back(entry);
      }
      s.CreateNode("GameManager").AddScript<GameManager>();
      SceneNode& menu = s.CreateNode("Menu");
      menu.AddScript<Canvas>();
      auto* hud = s.CreateNode("HUD", &menu).AddScript<UI_UI>();
      hud->health = s.CreateNode("Health", &menu).AddScript<Text>();
      hud->enemyHealth = s.CreateNode("EnemyHealth", &menu).AddScript<Text>();
      menu.AddScript<MenuManager>();
      AddFloatingTexts(s);
      SceneNode& node = s.CreateNode("Fortress");
      node.SetPosition(kFortressAt);
      auto* picture = node.AddScript<SpriteRenderer>();
      fortress_ = node.AddScript<TheFortrest>();
      // Side, records and renderer are filled in after the script is added, so the fortress must
      // choose its record later than its own construction.
      fortress_->healthCharacter = side;
      fortress_->fortrestLevels = std::move(records);
      fortress_->fortrestSprite = picture;
    });
    return *fortress_;
  }
  // Needs the menu that Build creates; a test that loads its own bare scene can't call this.
  UI_UI& Hud() { return *MenuManager::Instance->HudControl(); }
  // The hit point is the origin, away from the fortress, so a number shown above the fortress
  // can't have been placed by the hit point. No instigator is given.
  void Hit(float damage) { fortress_->TakeDamage(damage, {5.0f, 1.0f}, {0.0f, 0.0f}, nullptr); }
  const Sprite& Shown() { return fortress_->fortrestSprite.Get()->sprite; }

  // The floating texts handed out so far (active ones).
  std::vector<FloatingText*> ShownTexts() {
    std::vector<FloatingText*> shown;
    for (FloatingText* text : scene().FindScripts<FloatingText>())
      shown.push_back(text);
    return shown;
  }

  TheFortrest* fortress_ = nullptr;
};

TEST_F(FortressTest, ThePlayersFortressTakesTheRecordOfTheWallLevel) {
  struct Case {
    int wall;
    int record;
  };
  // The wall level indexes the records from zero and is clamped at both ends: 5 takes the last of
  // three, index 2, and -3 takes index 0.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}, Case{-3, 0}}) {
    SCOPED_TRACE(c.wall);
    GlobalValue::UpgradeStrongWall(c.wall);
    std::vector<FortrestLevel> records = {Record(1000, 4), Record(1500, 3), Record(2000, 2)};
    const FortrestLevel expected = records[static_cast<size_t>(c.record)];
    TheFortrest& f = Build(HEALTH_CHARACTER::PLAYER, records);
    // Read without stepping the loop after Build, so the record must already be applied when the
    // scene has loaded.
    EXPECT_FLOAT_EQ(f.maxHealth, expected.maxHealth);
    EXPECT_EQ(f.StateFortrestSprites(), expected.stateFortrestSprites);
    EXPECT_EQ(Shown(), expected.stateFortrestSprites[0]);  // intact at creation
  }
}

TEST_F(FortressTest, AnEnemyFortressTakesTheLevelTheLevelTableNames) {
  struct Case {
    int tableLevel;  // 0: no table
    float health;
  };
  // Level numbers outside the records take the nearest record (logged).
  for (const Case c : {Case{0, 1000}, Case{1, 1000}, Case{3, 3000}, Case{9, 3000}}) {
    SCOPED_TRACE(c.tableLevel);
    // If the wall counted here, level 2 would give 3000 health even without a table, where 1000 is
    // expected.
    GlobalValue::UpgradeStrongWall(2);  // the wall is the player's only
    TheFortrest& f = Build(HEALTH_CHARACTER::ENEMY,
                           {Record(1000, 4), Record(2000, 4), Record(3000, 4)}, c.tableLevel);
    // Table levels count from one: 3 takes the third record, 9 is clamped to it, and no table
    // means the first.
    EXPECT_FLOAT_EQ(f.maxHealth, c.health);
  }
  EXPECT_TRUE(log.ContainsFragment("names fortress level 9 but there are 3 records"));
}

TEST_F(FortressTest, TheWallBonusRaisesEitherSidesHealthAndFillsTheBar) {
  GlobalValue::StrongWallExtra(0.25f);
  for (HEALTH_CHARACTER side : {HEALTH_CHARACTER::PLAYER, HEALTH_CHARACTER::ENEMY}) {
    SCOPED_TRACE(static_cast<int>(side));
    TheFortrest& f = Build(side, {Record(1000, 4)});
    loop.Step();
    // 1000 * (1 + 0.25) = 1250. The bonus raises the maximum and the current health together, so
    // the bar's target stays at a full 1.0.
    EXPECT_FLOAT_EQ(f.maxHealth, 1250.0f);
    EXPECT_FLOAT_EQ(f.currentHealth, 1250.0f);
    const bool player = side == HEALTH_CHARACTER::PLAYER;
    EXPECT_FLOAT_EQ(player ? Hud().HealthTarget() : Hud().EnemyHealthTarget(), 1.0f);
    EXPECT_EQ((player ? Hud().health : Hud().enemyHealth).Get()->text, "1250/1250");
  }
}

TEST_F(FortressTest, AHitShowsItsTruncatedNumberInYellowTwoUnitsAbove) {
  Build(HEALTH_CHARACTER::PLAYER, {Record(1000, 4)});
  loop.Step(2);  // the pool fills its clones on the first frame
  // Only the label loses the fraction: it reads "12", while the health drops by the whole 12.9 to
  // 987.1 and the bar aims at 0.9871.
  Hit(12.9f);
  std::vector<FloatingText*> texts = ShownTexts();
  ASSERT_EQ(texts.size(), 1u);
  const Text* label = texts[0]->floatingText.Get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "12");
  EXPECT_EQ(label->color, kFloatingTextYellow);
  EXPECT_EQ(label->fontSize, texts[0]->defaultFontSize);
  EXPECT_FLOAT_EQ(texts[0]->CurrentPos().x, kFortressAt.x);
  EXPECT_FLOAT_EQ(texts[0]->CurrentPos().y, kFortressAt.y + 2.0f);
  EXPECT_FLOAT_EQ(fortress_->currentHealth, 1000.0f - 12.9f);
  EXPECT_NEAR(Hud().HealthTarget(), (1000.0f - 12.9f) / 1000.0f, 1e-6);
}

TEST_F(FortressTest, ThePictureFollowsTheHealthBands) {
  // Four pictures over 900 health: bands of 300, strict comparisons.
  struct Case {
    float health;
    int picture;
  };
  // The last picture is kept for the fall, so three pictures share 900 health. A picture changes
  // only below its band's lower edge: 600 still shows picture 0 and 599.9 shows 1. Even 0.5 health
  // shows picture 2, and only zero or less shows 3.
  const Case cases[] = {{899.0f, 0}, {600.0f, 0}, {599.9f, 1}, {300.0f, 1},
                        {299.9f, 2}, {0.5f, 2},   {0.0f, 3},   {-40.0f, 3}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.health);
    // A new fortress for each case, so the picture comes from a single hit and not from the cases
    // before it.
    Build(HEALTH_CHARACTER::PLAYER, {Record(900, 4)});
    loop.Step();
    Hit(900.0f - c.health);
    EXPECT_EQ(fortress_->CurrentPicture(), c.picture);
    EXPECT_EQ(Shown(), Picture(c.picture));
  }
}

TEST_F(FortressTest, HealthAtOrAboveFullLeavesThePictureAndOnePictureOnlyChangesOnTheFall) {
  Build(HEALTH_CHARACTER::PLAYER, {Record(900, 4)});
  loop.Step();
  // Leaves 500 of 900, inside the second band (300 up to 600).
  Hit(400.0f);
  ASSERT_EQ(fortress_->CurrentPicture(), 1);
  // Negative damage heals: 500 + 600 = 1100, above the maximum of 900. No band covers that, so the
  // damaged picture stays.
  Hit(-600.0f);  // a heal above full health
  EXPECT_EQ(fortress_->CurrentPicture(), 1);

  Build(HEALTH_CHARACTER::PLAYER, {Record(900, 1)});
  loop.Step();
  // One health is left. With a single picture there are no bands to step through, so nothing
  // changes before the fall.
  Hit(899.0f);
  EXPECT_EQ(fortress_->CurrentPicture(), 0);
  Hit(1.0f);
  EXPECT_EQ(fortress_->CurrentPicture(), 0);  // the last picture is the only one
}

TEST_F(FortressTest, AFallToExactlyZeroEndsTheBattleWithoutAShake) {
  struct Case {
    HEALTH_CHARACTER side;
    GameManager::GameState state;
  };
  for (const Case c : {Case{HEALTH_CHARACTER::PLAYER, GameManager::GameState::GameOver},
                       Case{HEALTH_CHARACTER::ENEMY, GameManager::GameState::Success}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    Build(c.side, {Record(500, 4)});
    // An axis is switched on so that a shake, if one started, would really move the fortress.
    fortress_->shakeX = true;
    loop.Step();
    GameManager::Instance->StartGame();
    Hit(500.0f);
    EXPECT_EQ(GameManager::Instance->State(), c.state);
    // Read straight after the hit, before any frame runs, because a 0.3 s shake would be over
    // within the 30 frames stepped below.
    EXPECT_FALSE(fortress_->IsShaking());
    EXPECT_EQ(fortress_->CurrentPicture(), 3);
    loop.Step(30);
    EXPECT_EQ(fortress_->Node().Position(), kFortressAt);
  }
}

TEST_F(FortressTest, HitsAfterTheFallKeepCountingAndCallTheEndAgain) {
  Build(HEALTH_CHARACTER::PLAYER, {Record(100, 4)});
  loop.Step(2);
  GameManager::Instance->StartGame();
  Hit(150.0f);
  ASSERT_EQ(GameManager::Instance->State(), GameManager::GameState::GameOver);
  // A repeated game over puts the speed back to normal again.
  Time::SetTimeScale(2.0f);
  // The first hit left 100 - 150 = -50, and this one takes it to -80.5. Health isn't clamped at
  // zero, but the bar's target is.
  Hit(30.5f);
  EXPECT_FLOAT_EQ(fortress_->currentHealth, -80.5f);
  // The scale was set to 2 just before the hit, so a value of 1 shows that the game over ran a
  // second time.
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(fortress_->CurrentPicture(), 3);
  EXPECT_FLOAT_EQ(Hud().HealthTarget(), 0.0f);
  std::vector<FloatingText*> texts = ShownTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->floatingText.Get()->text, "30");
  // The label truncates toward zero: -80.5 reads -80, where rounding down would give -81.
  EXPECT_EQ(Hud().health.Get()->text, "-80/100");

  // The enemy's fortress: the battle stays won, the second victory changes nothing.
  Build(HEALTH_CHARACTER::ENEMY, {Record(100, 4)});
  loop.Step();
  GameManager::Instance->StartGame();
  Hit(100.0f);
  ASSERT_EQ(GameManager::Instance->State(), GameManager::GameState::Success);
  Time::SetTimeScale(2.0f);
  Hit(10.0f);
  EXPECT_EQ(GameManager::Instance->State(), GameManager::GameState::Success);
  // Unlike a repeated game over, a repeated victory leaves the time scale alone, so the 2 set
  // above survives.
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_FLOAT_EQ(fortress_->currentHealth, -10.0f);
}

TEST_F(FortressTest, EachSurvivedHitRestartsTheShakeWhichEndsAtTheStartingPosition) {
  Build(HEALTH_CHARACTER::PLAYER, {Record(1000, 4)});
  fortress_->shakeX = true;
  fortress_->shakeY = true;
  loop.Step();
  Hit(10.0f);
  // Six of the shake's 18 frames pass before the second hit. Without a restart only about 12 would
  // remain, which the frame count below would catch.
  loop.Step(6);  // 0.1 s
  Hit(10.0f);
  bool moved = false;
  int framesShaking = 0;
  // The limit of 100 frames keeps a shake that never ends from hanging the test.
  while (fortress_->IsShaking() && framesShaking < 100) {
    loop.Step();
    ++framesShaking;
    const Vec3 p = fortress_->Node().Position();
    if (fortress_->IsShaking()) {
      // Offsets are sampled only while the shake is still running, since the frame that ends it
      // has already put the fortress back.
      moved = moved || std::fabs(p.x - kFortressAt.x) > 1e-4f;
      // Both axes share one phase: the fortress moves along the diagonal.
      EXPECT_NEAR(p.x - kFortressAt.x, p.y - kFortressAt.y, 1e-5f);
    }
  }
  EXPECT_TRUE(moved);
  // 0.3 s after the second hit (18 frames, give or take the frame the routine started in).
  EXPECT_NEAR(framesShaking, 18, 1);
  // Compared exactly: the end of the shake must write the starting position back, not just come
  // close to it.
  EXPECT_EQ(fortress_->Node().Position(), kFortressAt);
  EXPECT_EQ(fortress_->StartingPos(), (Vec2{kFortressAt.x, kFortressAt.y}));
}

TEST_F(FortressTest, WithoutShakeAxesOnlyTheDepthIsReset) {
  Build(HEALTH_CHARACTER::PLAYER, {Record(1000, 4)});
  // The depth is changed before the first frame. The starting position is a Vec2 and holds no
  // depth, so the hit's routine puts z at 0, not back at 3, even with both axes off.
  fortress_->Node().SetPosition({kFortressAt.x, kFortressAt.y, 3.0f});
  loop.Step();
  Hit(10.0f);
  loop.Step();
  EXPECT_EQ(fortress_->Node().Position(), (Vec3{kFortressAt.x, kFortressAt.y, 0.0f}));
  loop.Step(30);
  EXPECT_EQ(fortress_->Node().Position(), (Vec3{kFortressAt.x, kFortressAt.y, 0.0f}));
}

TEST_F(FortressTest, WithoutRecordsOrHelpersAFortressStillStandsAndFalls) {
  // There are no records, renderer, menu, HUD or floating texts here, so every step of a hit has
  // to cope with its helper being absent.
  Load([this](Scene& s) {
    s.CreateNode("GameManager").AddScript<GameManager>();
    fortress_ = s.CreateNode("Bare").AddScript<TheFortrest>();
    fortress_->healthCharacter = HEALTH_CHARACTER::ENEMY;
  });
  loop.Step();
  // The maximum used when there is no record to take it from.
  EXPECT_FLOAT_EQ(fortress_->maxHealth, 1000.0f);
  GameManager::Instance->StartGame();
  Hit(999.0f);
  // Subtracting NaN would turn the health into NaN, which compares false with everything, so the
  // fortress could never fall. The hit must leave the health at 1.
  Hit(std::nanf(""));  // no damage
  EXPECT_FLOAT_EQ(fortress_->currentHealth, 1.0f);
  // Takes the last point, so the battle is won at exactly zero although no picture or bar exists
  // to show it.
  Hit(1.0f);
  EXPECT_EQ(GameManager::Instance->State(), GameManager::GameState::Success);
  EXPECT_TRUE(log.ContainsFragment("no level records"));
}

}  // namespace
}  // namespace rampart
