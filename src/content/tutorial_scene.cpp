#include "content/tutorial_scene.h"

#include <algorithm>
#include <string>

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/increase_game_speed.h"
#include "battle/menu_manager.h"
#include "battle/sound_manager.h"
#include "battle/ui_ui.h"
#include "content/battle_menus_builder.h"
#include "content/playing_scene.h"
#include "content/tutorial_guide.h"
#include "content/ui_art/hint_art.h"
#include "content/ui_art/hint_nudge.h"
#include "content/ui_art/pop_in.h"
#include "content/ui_art/ui_kit.h"
#include "defence/buy_character_btn.h"
#include "defence/the_fortrest.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr Color kParchmentInk = Color::Hex(0x4a2e1a);
constexpr Vec2 kPlateSize{680.0f, 124.0f};
constexpr Vec2 kHandSize{48.0f, 64.0f};

void SetLabel(SceneNode* node, std::string text) {
  if (Text* label = node ? node->GetScript<Text>() : nullptr) label->text = std::move(text);
}

void Hide(SceneNode* node) {
  if (node) node->SetActive(false);
}

/// The battle's own hints give way to the guide, which tells the same things in its steps.
void RetireBattleHints(SceneNode& menus) {
  Hide(menus.FindChild(kFirstShotHintPath));
  Hide(menus.FindChild(kSwipeHelperPath));
  Hide(menus.FindChild(kSpeedHintPath));
  if (SceneNode* speed = menus.FindChild(kSpeedButtonPath)) {
    if (auto* button = speed->GetScript<IncreaseGameSpeed>()) button->helperObj = {};
  }
}

/// The victory panel's next button leaves the tutorial for the next level to play.
void NextGoesToTheBattle(SceneNode& menus) {
  SceneNode* next = menus.FindChild("VictotyUI/Panel/Next");
  Button* button = next ? next->GetScript<Button>() : nullptr;
  if (!button) {
    Log::Warning("Tutorial: the victory panel has no next button");
    return;
  }
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([] {
    MenuManager* menu = MenuManager::Instance;
    if (!menu) return;
    SoundManager::Click();
    GlobalValue::levelPlaying = NextLevelToPlay();
    menu->StartLoading(kPlayingSceneName);
  });
}

/// A hand whose fingertip is its holder's pivot: pointing up (at a control above it) or down.
SceneNode& AddHand(SceneNode& guide, std::string name, bool up) {
  SceneNode& holder = ui_kit::Element(guide, std::move(name), {0.5f, 0.5f},
                                      {0.5f, up ? 1.0f : 0.0f}, {0.0f, 0.0f}, kHandSize);
  SceneNode& picture = ui_kit::Stretched(holder, "Picture");
  ui_kit::AddPicture(picture, GetHintArt().handUp);
  if (!up) picture.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  picture.AddScript<HintNudge>()->offset = {0.0f, up ? -12.0f : 12.0f};
  holder.SetActive(false);
  return holder;
}

/// The swipe picture of the Drag step: a two-headed arrow and a hand swiping along it.
SceneNode& AddSwipe(SceneNode& guide) {
  SceneNode& swipe = ui_kit::Centered(guide, "Swipe", {0.0f, 10.0f}, {320.0f, 170.0f});
  ui_kit::AddPicture(ui_kit::Centered(swipe, "Arrows", {0.0f, 40.0f}, {192.0f, 64.0f}),
                     GetHintArt().swipeArrows);
  SceneNode& hand = ui_kit::Centered(swipe, "Hand", {70.0f, -30.0f}, {64.0f, 85.0f});
  ui_kit::AddPicture(hand, GetHintArt().handUp);
  auto* nudge = hand.AddScript<HintNudge>();
  // Dragging to the left shows more of the right, where the enemy comes from.
  nudge->offset = {-140.0f, 0.0f};
  nudge->period = 1.6f;
  swipe.SetActive(false);
  return swipe;
}

/// The plate with the step's text and counter, and the "GOT IT" button under it.
void AddPlate(SceneNode& guide, TutorialGuide& script) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& plate =
      ui_kit::Element(guide, "Plate", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, kPlateSize);
  ui_kit::AddFrame(plate, art.panel, kPlateSize, Color::White(), 0.5f).raycastTarget = false;
  plate.AddScript<PopIn>()->duration = 0.25f;
  SceneNode& counter = ui_kit::Element(plate, "Counter", {0.0f, 1.0f}, {0.0f, 1.0f},
                                       {34.0f, -14.0f}, {260.0f, 26.0f});
  script.counter = &ui_kit::AddText(
      counter, "",
      {.size = 18, .color = kParchmentInk, .align = TextAlign::Left, .outlined = false});
  SceneNode& message = ui_kit::Stretched(plate, "Message");
  auto* rt = message.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, -10.0f};
  rt->sizeDelta = {-72.0f, -50.0f};
  script.message = &ui_kit::AddText(
      message, "", {.size = 28, .color = kParchmentInk, .outlined = false, .wrap = true});
  script.panel = &plate;

  const Vec2 okSize{210.0f, 64.0f};
  SceneNode& ok = ui_kit::Element(plate, "Ok", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, -16.0f}, okSize);
  ui_kit::AddFrame(ok, art.buttonGreen, okSize);
  ScriptRef<TutorialGuide> ref = &script;
  auto* okButton = ok.AddScript<Button>();
  ui_kit::StyleButton(*okButton);
  okButton->onClick.AddListener([ref] {
    if (TutorialGuide* guide = ref.Get()) guide->Confirm();
  });
  SceneNode& label = ui_kit::Stretched(ok, "Label");
  label.GetScript<RectTransform>()->anchoredPosition = {0.0f, 4.0f};
  ui_kit::AddLocalizedText(label, "GOT IT", {.size = 26});
  ok.SetActive(false);
  script.okButton = &ok;
}

/// The enemy's fortress of the tutorial falls in a short while once the last step has come.
void ShortenTheSiege(Scene& scene) {
  for (TheFortrest* fortress : scene.FindScripts<TheFortrest>(true)) {
    if (fortress->healthCharacter != HEALTH_CHARACTER::ENEMY) continue;
    for (FortrestLevel& level : fortress->fortrestLevels)
      level.maxHealth = std::min(level.maxHealth, kTutorialEnemyFortressHealth);
  }
}

}  // namespace

int NextLevelToPlay() {
  const int reached = std::max(0, GlobalValue::LevelPass());
  const int last = std::max(1, GlobalValue::finishGameAtLevel);
  return reached >= last ? last : reached + 1;
}

SceneDefinition TutorialSceneDefinition() {
  return {std::string(kTutorialSceneName), kTutorialSceneBuildIndex, {BuildTutorialScene}};
}

void BuildTutorialScene(Scene& scene) {
  // The tutorial plays level 1's rules whatever was played before; the scripts that read the
  // level wake after this.
  GlobalValue::levelPlaying = kTutorialRulesLevel;
  BuildPlayingScene(scene);
  SetUpTutorialBattle(scene);
}

TutorialGuide* SetUpTutorialBattle(Scene& scene) {
  if (GameManager* game = scene.FindScript<GameManager>(true)) game->storeProgress = false;
  ShortenTheSiege(scene);
  SceneNode* menus = scene.FindNode(kBattleUiNodeName, true);
  SceneNode* hud = menus ? menus->FindChild(kHudPath) : nullptr;
  if (!hud) {
    Log::Warning("Tutorial: the battle scene has no HUD; the tutorial has no guide");
    return nullptr;
  }
  RetireBattleHints(*menus);
  NextGoesToTheBattle(*menus);
  const std::string title = PelmoLocalizedText::GetLocalizedValue("TUTORIAL");
  SetLabel(hud->FindChild("LevelName"), title);
  // The HUD would write the level's number over it when it starts.
  if (auto* control = hud->GetScript<UI_UI>()) control->levelName = {};
  SetLabel(menus->FindChild("StartUI/Level"), title);

  SceneNode& guideNode = ui_kit::Stretched(*hud, "TutorialGuide");
  auto* guide = guideNode.AddScript<TutorialGuide>();
  guide->swipe = &AddSwipe(guideNode);
  guide->handUp = &AddHand(guideNode, "HandUp", true);
  guide->handDown = &AddHand(guideNode, "HandDown", false);
  AddPlate(guideNode, *guide);
  if (SceneNode* speed = menus->FindChild(kSpeedButtonPath)) {
    guide->speedButton = speed->GetScript<RectTransform>();
  }
  if (SceneNode* row = menus->FindChild(kCharacterContainerPath)) {
    for (BuyCharacterBtn* button : row->GetScriptsInChildren<BuyCharacterBtn>(true))
      guide->summonButtons.emplace_back(button);
  }
  return guide;
}

}  // namespace rampart
