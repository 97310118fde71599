// The summon button: price in mana, the alive limit, the start delay and the cooldown with its
// fill, the availability check every 0.1 s, the lock by unlock level, the weapon badges, and
// prices and limits that make no sense.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "battle/sound_manager.h"
#include "content/sound_bank.h"
#include "defence/buy_character_btn.h"
#include "defence/character_manager.h"
#include "frontend/localization_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/system_language.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// Drives one summon button through its rules by advancing game time and tapping it. Open builds a
// small battle scene around the button, sets the mana and runs the first frame; tests then wait
// with RunUntilReady or a fixed time. A tap goes through Button::Click, which a dimmed button
// refuses, while a direct OnBtnClick bypasses that and meets the summon code's own tests. Results
// are read from the level's mana, the list of summoned allies, the sound count and the labels.
constexpr Vec3 kSpawnAt{-6.0f, -2.9f, 0.0f};
// One frame at 60 per second, added to waits so that a check due at the end of an interval has
// surely run.
constexpr double kFrame = 1.0 / 60.0;

// An unset and an empty RAMPART_DATA are treated alike; both give the relative directory "data".
std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

/// What a button is made with; the defaults are the button's own.
struct ButtonSpec {
  int price = 888;
  int max = 5;
  int unlockAtLevel = 1;
  WEAPON_EFFECT effect = WEAPON_EFFECT::NORMAL;
  // Belongs to the level, not to the button: 900 pays for one summon at the default price of 888
  // and not for a second.
  int mana = 900;
};

// The level and button pointers refer to the scene of the latest Open. Opening again, as the loops
// below do, replaces both, so nothing taken from an earlier scene may be used after it.
class BuyCharacterBtnTest : public BattleTest {
 protected:
  /// A battle scene with the mana holder, the sound manager, the spawn point and one summon
  /// button of `spec` (labels, lock icon, badges, fill) on a canvas; its first frame has run.
  void Open(const ButtonSpec& spec) {
    // The spec is captured by value, so the builder does not depend on the caller's temporary.
    Load([this, spec](Scene& s) {
      FillSoundManagerClips(*s.CreateNode("SoundManager").AddScript<SoundManager>(), "");
      level = s.CreateNode("LevelManager").AddScript<LevelManager>();
      SceneNode& spawn = s.CreateNode("Spawn");
      spawn.SetPosition(kSpawnAt);
      spawn.AddScript<CharacterManager>();

      SceneNode& canvas = s.CreateNode("Canvas");
      canvas.AddScript<Canvas>();
      SceneNode& node = s.CreateNode("SummonButton", &canvas);
      node.AddScript<RectTransform>()->SetAnchor({0.5f, 0.0f}, {100.0f, 112.0f});
      node.AddScript<Image>();
      node.AddScript<Button>();
      auto* record = node.AddScript<UpgradedCharacterParameter>();
      record->ID = "TestAlly";
      record->unlockAtLevel = spec.unlockAtLevel;
      record->weaponEffect = std::make_shared<WeaponEffect>();
      record->weaponEffect->effectType = spec.effect;
      button = node.AddScript<BuyCharacterBtn>();
      button->characterID = record;
      button->character = allyTemplate;
      button->price = spec.price;
      button->max = spec.max;
      button->priceTxt = Label(node, "Price");
      button->numberTxt = Label(node, "Number");
      button->unlockLevelTxt = Label(node, "UnlockLevel");
      button->lockIcon = &s.CreateNode("Lock", &node);
      button->poisonFX = &s.CreateNode("Poison", &node);
      button->freezeFX = &s.CreateNode("Freeze", &node);
    });
    // Set before the first frame, so that the button's first availability check already sees this
    // mana.
    level->mana = spec.mana;
    loop.Step();
  }

  static Text* Label(SceneNode& parent, const char* name) {
    SceneNode& node = parent.GetScene().CreateNode(name, &parent);
    node.AddScript<RectTransform>();
    return node.AddScript<Text>();
  }

  BuyCharacterBtn& btn() { return *button; }
  Button& own() { return *btn().OwnBtn(); }
  SceneNode* Node(const char* name) { return btn().Node().FindChild(name); }
  // Counts the list's entries, including allies that were switched off; numberCharacterAlive gives
  // the living ones.
  int Summoned() const { return static_cast<int>(button->listCharacters.size()); }
  int BuySounds() { return audio().CountOneShots("buyCharacter"); }
  /// Taps the button the way the pointer does: nothing when it is not interactable.
  bool Tap() { return own().Click(); }
  /// Runs until the button's cooldown is over (at most `seconds`).
  bool RunUntilReady(double seconds = 5.0) {
    // Returns false if the time runs out first. The default 5 s covers both the 2 s start delay
    // and the 3 s cooldown.
    return loop.RunUntil([&] { return btn().AllowWork() && btn().CanUse(); }, seconds);
  }

  // A bare node without scripts, so a summoned ally neither moves nor dies unless a test makes it.
  const TemplateRef allyTemplate = MakeTemplate("TestAlly", [](SceneNode&) {});
  LevelManager* level = nullptr;
  BuyCharacterBtn* button = nullptr;
};

// --- Mana ----------------------------------------------------------------------------------------

TEST_F(BuyCharacterBtnTest, ASummonOf888From900LeavesTwelveAndTheButtonGoesDarkWithinATenth) {
  Open({.price = 888, .mana = 900});
  EXPECT_EQ(own().interactable, true);
  ASSERT_TRUE(RunUntilReady());
  ASSERT_TRUE(Tap());
  EXPECT_EQ(level->mana, 12);
  ASSERT_EQ(Summoned(), 1);
  SceneNode* ally = btn().listCharacters[0].Get();
  ASSERT_NE(ally, nullptr);
  EXPECT_EQ(ally->Name(), "TestAlly");
  EXPECT_EQ(ally->Position(), kSpawnAt);
  EXPECT_EQ(BuySounds(), 1);

  // The check runs once per interval, so the button may stay lit for up to that long after the
  // mana is spent.
  loop.RunFor(BuyCharacterBtn::kCheckAvailableInterval + kFrame);
  EXPECT_FALSE(own().interactable);
  // Cooled down again, the button stays dark: 12 mana buy nothing, and a call from code is
  // refused by the mana test.
  loop.RunFor(3.2);
  // More than the 3 s cooldown has passed, so mana is the remaining reason to refuse: 12 is less
  // than 888.
  EXPECT_FALSE(Tap());
  btn().OnBtnClick();
  EXPECT_EQ(level->mana, 12);
  EXPECT_EQ(Summoned(), 1);
  EXPECT_EQ(BuySounds(), 1);
}

TEST_F(BuyCharacterBtnTest, MoreManaMakesTheButtonAvailableAtTheNextCheck) {
  Open({.price = 100, .mana = 99});
  EXPECT_FALSE(own().interactable);
  // From 99 to 100 against a price of 100: mana equal to the price is enough.
  level->mana = 100;
  loop.RunFor(BuyCharacterBtn::kCheckAvailableInterval + kFrame);
  EXPECT_TRUE(own().interactable);
}

// --- The alive limit -----------------------------------------------------------------------------

TEST_F(BuyCharacterBtnTest, FiveAliveDisableTheButtonAndOneSwitchedOffFreesASlot) {
  // Five summons cost 50 of the 1000 mana, so it is the limit that disables the button and not the
  // price.
  Open({.price = 10, .max = 5, .mana = 1000});
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(RunUntilReady()) << i;
    ASSERT_TRUE(Tap()) << i;
  }
  EXPECT_EQ(btn().numberCharacterAlive(), 5);
  loop.RunFor(BuyCharacterBtn::kCheckAvailableInterval + kFrame);
  EXPECT_FALSE(own().interactable);
  EXPECT_EQ(Node("Number")->GetScript<Text>()->text, "5/5");
  loop.RunFor(3.2);
  EXPECT_FALSE(Tap()) << "cooled down, but the limit is reached";

  // An ally from the middle of the list is switched off, so counting must look at each entry and
  // not just the ends.
  btn().listCharacters[2]->SetActive(false);
  EXPECT_EQ(btn().numberCharacterAlive(), 4);
  loop.RunFor(BuyCharacterBtn::kCheckAvailableInterval + kFrame);
  EXPECT_TRUE(own().interactable);
  EXPECT_EQ(Node("Number")->GetScript<Text>()->text, "4/5");
  EXPECT_TRUE(Tap());
  // The switched-off ally keeps its entry: six in the list, five of them alive.
  EXPECT_EQ(Summoned(), 6);
  EXPECT_EQ(btn().numberCharacterAlive(), 5);
}

TEST_F(BuyCharacterBtnTest, ADestroyedAllyCountsAsGone) {
  Open({.price = 10, .max = 1, .mana = 1000});
  ASSERT_TRUE(RunUntilReady());
  ASSERT_TRUE(Tap());
  btn().listCharacters[0]->Destroy();
  // Also outlasts the cooldown, so with a limit of 1 the tap below depends on the destroyed ally
  // no longer being counted.
  loop.RunFor(3.2);
  EXPECT_EQ(btn().numberCharacterAlive(), 0);
  EXPECT_TRUE(Tap());
}

// --- Start delay and cooldown --------------------------------------------------------------------

TEST_F(BuyCharacterBtnTest, TheFirstSummonComesTwoSecondsInAndTheNextThreeSecondsLater) {
  Open({.price = 10, .mana = 1000});
  // The first frame has run: 2 s of delay, the fill a third of the way (against the 3 s
  // cooldown), the control group closed.
  EXPECT_NEAR(btn().CoolDownCounter(), 2.0f - kFrame, 1e-4);
  EXPECT_NEAR(btn().image->fillAmount, (3.0f - 2.0f + kFrame) / 3.0f, 1e-3);
  EXPECT_FALSE(btn().Node().GetScript<CanvasGroup>()->interactable);
  // With the first frame this makes about 1.92 s, still inside the delay. Both the tap and the
  // direct call must be refused.
  loop.RunFor(1.9);
  EXPECT_FALSE(Tap());
  btn().OnBtnClick();
  EXPECT_EQ(Summoned(), 0);

  // Ready within a frame of 2 s after the first frame.
  ASSERT_TRUE(loop.RunUntil([&] { return Tap(); }, 0.1 + 2 * kFrame));
  EXPECT_EQ(Summoned(), 1);
  // Can be compared exactly, because the tap has just set the counter and no frame has reduced it
  // yet.
  EXPECT_EQ(btn().CoolDownCounter(), 3.0f);
  // The fill starts again from empty.
  loop.Step();
  EXPECT_NEAR(btn().image->fillAmount, kFrame / 3.0, 1e-3);

  // Half-way through the cooldown the fill is half-way up.
  loop.RunFor(1.5 - kFrame);
  EXPECT_NEAR(btn().image->fillAmount, 0.5f, 0.02f);
  // About 2.9 s of the 3 s cooldown have now passed, so the next summon has to fall inside the
  // short window below.
  loop.RunFor(1.4);
  EXPECT_FALSE(Tap());
  btn().OnBtnClick();
  EXPECT_EQ(Summoned(), 1);
  ASSERT_TRUE(loop.RunUntil([&] { return Tap(); }, 0.1 + 2 * kFrame));
  EXPECT_EQ(Summoned(), 2);
  // Two summons at 10 each; the refused calls in between cost nothing.
  EXPECT_EQ(level->mana, 980);
}

TEST_F(BuyCharacterBtnTest, TheCooldownRunsOnGameTime) {
  Open({.price = 10, .mana = 1000});
  // With game time stopped, 5 s of frames must leave the counter where it was.
  Time::SetTimeScale(0.0f);
  loop.RunFor(5.0);
  EXPECT_FALSE(btn().AllowWork());
  Time::SetTimeScale(2.0f);
  // At double speed 1.05 s counts as 2.1 s, more than the roughly 1.98 s that were left.
  loop.RunFor(1.05);
  EXPECT_TRUE(btn().AllowWork());
}

// --- The lock ------------------------------------------------------------------------------------

TEST_F(BuyCharacterBtnTest, LockedAtLevelFourForAnAllyOfLevelFive) {
  Services::SetData(std::make_unique<Resources>(DataDir()));
  SystemLanguage::SetOverride("ChineseSimplified");
  GlobalValue::levelPlaying = 4;
  Load([](Scene& s) { s.CreateNode("Localization").AddScript<LocalizationManager>(true); });
  ASSERT_NE(LocalizationManager::Instance(), nullptr);
  // Looked up while the language is overridden; the override stays until Open has run the first
  // frame, so the button's label uses the same table.
  const std::string locked = PelmoLocalizedText::GetLocalizedValue("LOCKED");
  Open({.price = 10, .unlockAtLevel = 5, .mana = 100000});
  SystemLanguage::ClearOverride();

  EXPECT_FALSE(btn().IsUnlocked());
  // Guards the next check: if the translation equalled the key, a button showing the raw key would
  // pass too.
  EXPECT_NE(locked, "LOCKED") << "the Chinese table has the key";
  EXPECT_EQ(Node("Price")->GetScript<Text>()->text, locked);
  EXPECT_EQ(Node("UnlockLevel")->GetScript<Text>()->text, "5");
  EXPECT_TRUE(Node("UnlockLevel")->ActiveSelf());
  EXPECT_TRUE(Node("Lock")->ActiveSelf());
  // Ten seconds go well past the start delay and through many availability checks, and 100000 mana
  // rules out the price, so the lock alone is tested.
  for (int second = 0; second < 10; ++second) {
    loop.RunFor(1.0);
    EXPECT_FALSE(own().interactable) << second;
    EXPECT_FALSE(Tap()) << second;
    btn().OnBtnClick();
  }
  EXPECT_EQ(Summoned(), 0);
  EXPECT_EQ(level->mana, 100000);
}

TEST_F(BuyCharacterBtnTest, UnlockedAtTheUnlockLevelItself) {
  // The playing level equals the unlock level, the lowest one at which the ally may be called.
  GlobalValue::levelPlaying = 5;
  Open({.price = 250, .unlockAtLevel = 5});
  EXPECT_TRUE(btn().IsUnlocked());
  EXPECT_EQ(Node("Price")->GetScript<Text>()->text, "250");
  EXPECT_FALSE(Node("UnlockLevel")->ActiveSelf());
  EXPECT_FALSE(Node("Lock")->ActiveSelf());
  ASSERT_TRUE(RunUntilReady());
  EXPECT_TRUE(Tap());
}

// --- Badges --------------------------------------------------------------------------------------

TEST_F(BuyCharacterBtnTest, TheBadgeFollowsTheRecordsWeaponEffect) {
  struct Case {
    WEAPON_EFFECT effect;
    bool poison;
    bool freeze;
  };
  for (const Case& c :
       {Case{WEAPON_EFFECT::FREEZE, false, true}, Case{WEAPON_EFFECT::POISON, true, false},
        Case{WEAPON_EFFECT::NORMAL, false, false}}) {
    // Each effect gets a new scene, so a badge shown for one case cannot carry over into the next.
    Open({.effect = c.effect});
    EXPECT_EQ(Node("Poison")->ActiveSelf(), c.poison) << static_cast<int>(c.effect);
    EXPECT_EQ(Node("Freeze")->ActiveSelf(), c.freeze) << static_cast<int>(c.effect);
  }
}

// --- Prices and limits that make no sense --------------------------------------------------------

TEST_F(BuyCharacterBtnTest, AFreeOrNegativePriceSummonsWithoutTouchingTheMana) {
  for (int price : {0, -50}) {
    Open({.price = price, .mana = 30});
    // A negative price is raised to 0. Subtracting -50 as it stands would lift the mana from 30 to
    // 80 with each summon.
    EXPECT_EQ(btn().Price(), 0);
    EXPECT_EQ(Node("Price")->GetScript<Text>()->text, "0");
    ASSERT_TRUE(RunUntilReady()) << price;
    ASSERT_TRUE(Tap()) << price;
    EXPECT_EQ(level->mana, 30) << price;
    EXPECT_EQ(Summoned(), 1) << price;
  }
  // With no mana at all a free ally can still be called.
  Open({.price = -50, .mana = 0});
  ASSERT_TRUE(RunUntilReady());
  EXPECT_TRUE(Tap());
  EXPECT_EQ(level->mana, 0);
}

TEST_F(BuyCharacterBtnTest, AButtonAllowingNoneAliveIsNeverAvailable) {
  for (int max : {0, -3}) {
    Open({.price = 10, .max = max, .mana = 1000});
    // Past the 2 s start delay, so AllowWork is true and the limit is what keeps the button dark.
    loop.RunFor(5.0);
    EXPECT_TRUE(btn().AllowWork());
    EXPECT_FALSE(own().interactable) << max;
    EXPECT_FALSE(Tap()) << max;
    EXPECT_EQ(Summoned(), 0) << max;
    EXPECT_EQ(level->mana, 1000) << max;
    // The label prints the limit as given, "0/-3" for the second case, whereas a negative price is
    // shown as 0.
    EXPECT_EQ(Node("Number")->GetScript<Text>()->text, "0/" + std::to_string(max));
  }
}

TEST_F(BuyCharacterBtnTest, NoSpawnPointOrTemplateKeepsTheMana) {
  Open({.price = 10, .mana = 100});
  ASSERT_TRUE(RunUntilReady());
  // Removed only after the button is ready, so the tap gets through and the summon itself has to
  // notice.
  btn().character = nullptr;
  // True says that the click was delivered, not that an ally came; the mana, the list and the
  // sound below show that none did.
  EXPECT_TRUE(Tap());
  EXPECT_EQ(level->mana, 100);
  EXPECT_EQ(Summoned(), 0);
  EXPECT_EQ(BuySounds(), 0);
  EXPECT_TRUE(btn().AllowWork()) << "nothing was summoned: no cooldown";
}

TEST_F(BuyCharacterBtnTest, AZeroCooldownShowsAFullFill) {
  Open({.price = 10, .mana = 1000});
  // Changes the cooldown after a summon, not the start delay that is already running. The fill is
  // a share of this value, so zero needs its own result: full, and not the outcome of a division
  // by zero.
  btn().coolDown = 0.0f;
  ASSERT_TRUE(RunUntilReady());
  ASSERT_TRUE(Tap());
  loop.Step();
  EXPECT_TRUE(std::isfinite(btn().image->fillAmount));
  EXPECT_EQ(btn().image->fillAmount, 1.0f);
  EXPECT_TRUE(Tap()) << "no cooldown: ready again at once";
}

}  // namespace
}  // namespace rampart
