#include "content/battle_menus_builder.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/global_value.h"
#include "battle/helper_swipe.h"
#include "battle/increase_game_speed.h"
#include "battle/menu_manager.h"
#include "battle/menu_victory.h"
#include "battle/tutorial.h"
#include "battle/ui_ui.h"
#include "content/battle_statistics_builder.h"
#include "content/next_wave_preview_builder.h"
#include "content/settings_panel_builder.h"
#include "content/side_palette_look.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/hint_art.h"
#include "content/ui_art/hint_nudge.h"
#include "content/ui_art/menu_ui_art.h"
#include "content/ui_art/pop_in.h"
#include "content/ui_art/ui_kit.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/button_shortcut.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// --- Colours of the battle UI ------------------------------------------------------------
constexpr Color kPlayerBar = Color::Hex(0x5ad24a);
constexpr Color kEnemyBar = Color::Hex(0xe5483c);
constexpr Color kWaveBar = Color::Hex(0xf2a623);

using ui_kit::AddBar;
using ui_kit::AddCover;
using ui_kit::AddFrame;
using ui_kit::AddLocalizedText;
using ui_kit::AddPanel;
using ui_kit::AddPicture;
using ui_kit::AddRibbon;
using ui_kit::AddRoundButton;
using ui_kit::AddText;
using ui_kit::AddWideButton;
using ui_kit::Call;
using ui_kit::Centered;
using ui_kit::Element;
using ui_kit::kParchmentInk;
using ui_kit::Stretched;

std::string LevelTitle() {
  return PelmoLocalizedText::GetLocalizedValue("Level") + " " +
         std::to_string(GlobalValue::levelPlaying);
}

/// An action showing or hiding the player's options over the battle, while the menu lives.
std::function<void()> ShowOptions(ScriptRef<MenuManager> menu, bool show) {
  return [menu, show] {
    MenuManager* m = menu.Get();
    if (SceneNode* options = m ? m->OptionsUI.Get() : nullptr) {
      ShowPlayerSettingsPanel(*options, show);
    }
  };
}

// --- HUD ---------------------------------------------------------------------------------

struct FortressBar {
  ScriptRef<Slider> slider;
  ScriptRef<Text> number;
};

FortressBar AddFortressBar(SceneNode& hud, std::string name, bool player) {
  const BattleUiArt& art = GetBattleUiArt();
  float side = player ? 0.0f : 1.0f;
  float toward = player ? 1.0f : -1.0f;
  SceneNode& block = Element(hud, std::move(name), {side, 1.0f}, {side, 1.0f},
                             {player ? 24.0f : -124.0f, -18.0f}, {360.0f, 60.0f});
  SceneNode& back =
      Element(block, "Bar", {side, 0.5f}, {side, 0.5f}, {toward * 40.0f, 0.0f}, {318.0f, 38.0f});
  FortressBar bar;
  Slider& slider =
      AddBar(back, {318.0f, 38.0f}, player ? kPlayerBar : kEnemyBar,
             player ? SliderDirection::LeftToRight : SliderDirection::RightToLeft, 5.0f);
  AddSidePalette(slider, !player);
  bar.slider = &slider;
  SceneNode& number = Stretched(back, "Number");
  number.GetScript<RectTransform>()->anchoredPosition = {toward * 12.0f, 1.0f};
  bar.number = &AddText(number, "", {.size = 20});
  AddPicture(Element(block, "Icon", {side, 0.5f}, {side, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}),
             player ? art.iconShield : art.iconSkull);
  return bar;
}

ScriptRef<Text> AddCounter(SceneNode& hud, std::string name, float x, const Sprite& icon) {
  const BattleUiArt& art = GetBattleUiArt();
  const Vec2 size{150.0f, 46.0f};
  SceneNode& plate = Element(hud, std::move(name), {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -88.0f}, size);
  AddFrame(plate, art.plate, size).raycastTarget = false;
  AddPicture(Element(plate, "Icon", {0.0f, 0.5f}, {0.5f, 0.5f}, {10.0f, 0.0f}, {48.0f, 48.0f}),
             icon);
  SceneNode& label = Stretched(plate, "Value");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {18.0f, 1.0f};
  rt->sizeDelta = {-52.0f, 0.0f};
  return &AddText(label, "0", {.size = 26, .align = TextAlign::Left});
}

// --- Speed button and hints ------------------------------------------------------------

constexpr Color kHintPlate = Color::Hex(0x1a1010, 0.85f);

/// A dark plate with a one-line localized hint text; it does not catch the pointer.
void AddHintText(SceneNode& node, Vec2 size, std::string_view key) {
  AddFrame(node, GetBattleUiArt().plate, size, kHintPlate).raycastTarget = false;
  SceneNode& label = Stretched(node, "Label", 10.0f);
  AddLocalizedText(label, key, {.size = 24});
}

/// The speed button fills its slot under the pause button: the fast-forward marker at the left
/// (it blinks while the game runs fast) and the label "Speed x1"; below it, the hint hand.
void AddSpeedButton(SceneNode& hud, SceneNode& slot) {
  const HintArt& art = GetHintArt();
  const Vec2 size = slot.GetScript<RectTransform>()->sizeDelta;
  SceneNode& node = Stretched(slot, "SpeedButton");
  AddFrame(node, art.speedFace, size);
  auto* speed = node.AddScript<IncreaseGameSpeed>();
  ScriptRef<IncreaseGameSpeed> ref = speed;
  auto* button = node.AddScript<Button>();
  ui_kit::StyleButton(*button);
  button->onClick.AddListener([ref] {
    if (IncreaseGameSpeed* s = ref.Get()) s->ChangeSpeed();
  });
  // F (fast) on the keyboard, Back on a gamepad.
  auto* shortcut = node.AddScript<ButtonShortcut>();
  shortcut->key = Key::F;
  shortcut->padButton = PadButton::Back;
  const float markerSize = size.y * 0.6f;
  SceneNode& marker =
      Element(node, "Marker", {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 4.0f}, {markerSize, markerSize});
  AddPicture(marker, art.fastForward);
  speed->blinkingObj = &marker;
  SceneNode& label = Stretched(node, "Label");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {markerSize * 0.5f + 6.0f, 4.0f};
  rt->sizeDelta = {-(markerSize + 28.0f), -8.0f};
  // The script writes the label itself (with the factor), so it carries no translation key.
  speed->speedTxt = &AddText(label, IncreaseGameSpeed::SpeedLabel(1.0f), {.size = 22});

  // The hint hangs below the button: a hand tapping up at it, its text to the left.
  SceneNode& hint = Stretched(hud, "SpeedHint");
  const auto* at = slot.GetScript<RectTransform>();
  const Vec2 below{at->anchoredPosition.x - size.x * 0.5f, at->anchoredPosition.y - size.y};
  SceneNode& hand =
      Element(hint, "Hand", {1.0f, 1.0f}, {0.5f, 1.0f}, below + Vec2{0.0f, -6.0f}, {48.0f, 64.0f});
  AddPicture(hand, art.handUp);
  hand.AddScript<HintNudge>()->offset = {0.0f, -12.0f};
  SceneNode& text = Element(hint, "Text", {1.0f, 1.0f}, {1.0f, 1.0f}, below + Vec2{-40.0f, -34.0f},
                            {340.0f, 46.0f});
  AddHintText(text, {340.0f, 46.0f}, "Tap to speed up the battle");
  hint.SetActive(false);
  speed->helperObj = &hint;
}

/// The first-shot hint over the player's fortress: an arrow pointing down at the archer and
/// its text; invisible until the Tutorial script shows it.
void AddFirstShotHint(SceneNode& hud) {
  SceneNode& node = Stretched(hud, "FirstShotHint");
  auto* group = node.AddScript<CanvasGroup>();
  group->alpha = 0.0f;
  group->blocksRaycasts = false;
  auto* tutorial = node.AddScript<Tutorial>();
  tutorial->canvasG = group;
  SceneNode& arrow =
      Element(node, "Arrow", {0.0f, 0.0f}, {0.5f, 0.0f}, {165.0f, 250.0f}, {56.0f, 56.0f});
  AddPicture(arrow, GetHintArt().arrowDown);
  arrow.AddScript<HintNudge>()->offset = {0.0f, -14.0f};
  SceneNode& text =
      Element(node, "Text", {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 312.0f}, {440.0f, 46.0f});
  AddHintText(text, {440.0f, 46.0f}, "Your archer aims and shoots on his own!");
}

/// The swipe hint in the middle of the view: a hand swiping along a two-headed arrow, its text
/// and the button that dismisses it for good. Helper_Swipe sits on the node above the hint.
void AddSwipeHint(SceneNode& hud) {
  const HintArt& art = GetHintArt();
  SceneNode& holder = Stretched(hud, "SwipeHelper");
  auto* swipe = holder.AddScript<Helper_Swipe>();
  SceneNode& hint = Stretched(holder, "SwipeHint");
  AddPicture(Centered(hint, "Arrows", {0.0f, 150.0f}, {192.0f, 64.0f}), art.swipeArrows);
  SceneNode& hand = Centered(hint, "Hand", {-70.0f, 96.0f}, {64.0f, 85.0f});
  AddPicture(hand, art.handUp);
  auto* nudge = hand.AddScript<HintNudge>();
  nudge->offset = {140.0f, 0.0f};
  nudge->period = 1.6f;
  SceneNode& text = Centered(hint, "Text", {0.0f, 30.0f}, {520.0f, 46.0f});
  AddHintText(text, {520.0f, 46.0f}, "Drag to look around the battlefield");
  const Vec2 buttonSize{280.0f, 60.0f};
  SceneNode& button = Centered(hint, "DontShowAgain", {0.0f, -34.0f}, buttonSize);
  AddFrame(button, GetBattleUiArt().buttonBlue, buttonSize);
  ScriptRef<Helper_Swipe> ref = swipe;
  auto* dismiss = button.AddScript<Button>();
  ui_kit::StyleButton(*dismiss);
  dismiss->onClick.AddListener([ref] {
    if (Helper_Swipe* s = ref.Get()) s->DontShowAgain();
  });
  SceneNode& label = Stretched(button, "Label");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 4.0f};
  rt->sizeDelta = {-36.0f, -8.0f};
  AddLocalizedText(label, "Don't show again", {.size = 22});
  hint.SetActive(false);
  swipe->helperObj = &hint;
}

/// The speed button in its slot and the three hints, each over the rest of the HUD.
void BuildSpeedAndHints(SceneNode& hud, SceneNode& speedSlot) {
  AddFirstShotHint(hud);
  AddSwipeHint(hud);
  AddSpeedButton(hud, speedSlot);
}

void BuildHud(SceneNode& root, MenuManager& menu) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& hud = Stretched(root, std::string(kHudPath));
  auto* ui = hud.AddScript<UI_UI>();

  FortressBar player = AddFortressBar(hud, "PlayerFortress", true);
  FortressBar enemy = AddFortressBar(hud, "EnemyFortress", false);
  ui->healthSlider = player.slider;
  ui->health = player.number;
  ui->enemyHealthSlider = enemy.slider;
  ui->enemyHealth = enemy.number;

  SceneNode& title =
      Element(hud, "LevelName", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {300.0f, 40.0f});
  ui->levelName = &AddText(title, LevelTitle(), {.size = 30});

  SceneNode& wave =
      Element(hud, "Wave", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -56.0f}, {290.0f, 44.0f});
  SceneNode& waveBar =
      Element(wave, "Bar", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {256.0f, 30.0f});
  ui->enemyWavePercentSlider =
      &AddBar(waveBar, {256.0f, 30.0f}, kWaveBar, SliderDirection::LeftToRight, 4.0f);
  SceneNode& waveLabel = Stretched(waveBar, "Label");
  waveLabel.GetScript<RectTransform>()->anchoredPosition = {8.0f, 1.0f};
  AddLocalizedText(waveLabel, "WAVE", {.size = 16});
  AddPicture(Element(wave, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}),
             art.iconWave);
  AddNextWavePreview(hud, 104.0f);

  ui->coinTxt = AddCounter(hud, "Coins", 40.0f, art.iconCoin);
  ui->manaTxt = AddCounter(hud, "Mana", 206.0f, art.iconMana);

  AddRoundButton(hud, "PauseButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -14.0f}, 86.0f,
                 art.iconPause, Call(&menu, &MenuManager::Pause));
  SceneNode& speedSlot = Element(hud, "SpeedButtonSlot", {1.0f, 1.0f}, {1.0f, 1.0f},
                                 {-20.0f, -112.0f}, {156.0f, 60.0f});
  BuildSpeedAndHints(hud, speedSlot);
}

// --- Panels ------------------------------------------------------------------------------

SceneNode& BuildStartBanner(SceneNode& root) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& banner = Stretched(root, "StartUI");
  const Vec2 ribbonSize{560.0f, 124.0f};
  SceneNode& ribbon = Centered(banner, "Ribbon", {0.0f, 70.0f}, ribbonSize);
  AddFrame(ribbon, art.ribbonGold, ribbonSize).raycastTarget = false;
  ribbon.AddScript<PopIn>();
  SceneNode& label = Stretched(ribbon, "Title");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 12.0f};
  rt->sizeDelta = {-160.0f, -40.0f};
  AddLocalizedText(label, "GET READY!", {.size = 46});
  SceneNode& level = Centered(banner, "Level", {0.0f, -10.0f}, {420.0f, 48.0f});
  AddText(level, LevelTitle(), {.size = 34});
  return banner;
}

SceneNode& BuildPausePanel(SceneNode& root, MenuManager& menu) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(root, "PauseUI", {520.0f, 430.0f});
  AddRibbon(panel, art.ribbonRed, "PAUSED", 420.0f);
  menu.soundImage = &AddRoundButton(panel, "Sound", {0.5f, 0.5f}, {0.5f, 0.5f}, {-70.0f, 70.0f},
                                    100.0f, art.iconSoundOn, Call(&menu, &MenuManager::TurnSound));
  menu.musicImage = &AddRoundButton(panel, "Music", {0.5f, 0.5f}, {0.5f, 0.5f}, {70.0f, 70.0f},
                                    100.0f, art.iconMusicOn, Call(&menu, &MenuManager::TurnMusic));
  // The player's options open over the pause panel (built with the other panels); their gear
  // sits on the panel's top-left corner, out of the way of the panel's own rows.
  AddRoundButton(panel, "Options", {0.0f, 1.0f}, {0.5f, 0.5f}, {18.0f, -18.0f}, 76.0f,
                 GetMenuUiArt().iconSettings, ShowOptions(&menu, true));
  Button& resume = AddWideButton(panel, "Resume", {0.0f, -42.0f}, {300.0f, 84.0f}, art.buttonGreen,
                                 art.iconPlay, "RESUME", Call(&menu, &MenuManager::Pause));
  // Keyboard and gamepad focus; Escape, Start and B are the menu manager's resume.
  ui_kit::AddFocus(*panel.Parent()).firstSelected = &resume;
  AddWideButton(panel, "Restart", {-112.0f, -140.0f}, {212.0f, 72.0f}, art.buttonOrange,
                art.iconRestart, "RESTART", Call(&menu, &MenuManager::RestarLevel));
  AddWideButton(panel, "Menu", {112.0f, -140.0f}, {212.0f, 72.0f}, art.buttonBlue, art.iconHome,
                "MENU", Call(&menu, &MenuManager::LoadHomeMenuScene));
  return *panel.Parent();
}

SceneNode& BuildVictoryPanel(SceneNode& root, MenuManager& menu) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(root, "VictotyUI", {680.0f, 600.0f});
  AddRibbon(panel, art.ribbonGold, "VICTORY!", 480.0f);
  auto* victory = panel.Parent()->AddScript<Menu_Victory>();

  // Empty slots first, so each star lands on top of its slot.
  const Vec2 at[3] = {{-150.0f, 146.0f}, {0.0f, 168.0f}, {150.0f, 146.0f}};
  const float size[3] = {124.0f, 148.0f, 124.0f};
  for (int i = 0; i < 3; ++i) {
    AddPicture(Centered(panel, "Slot" + std::to_string(i + 1), at[i], {size[i], size[i]}),
               art.starEmpty);
  }
  NodeRef* stars[3] = {&victory->Star1, &victory->Star2, &victory->Star3};
  for (int i = 0; i < 3; ++i) {
    SceneNode& star = Centered(panel, "Star" + std::to_string(i + 1), at[i], {size[i], size[i]});
    AddPicture(star, art.starFull);
    star.AddScript<PopIn>()->duration = 0.35f;
    *stars[i] = &star;
  }

  AddBattleStatisticsBlock(panel, {0.0f, -16.0f});

  const Vec2 buttonSize{196.0f, 78.0f};
  victory->Menu = &AddWideButton(panel, "Menu", {-206.0f, -222.0f}, buttonSize, art.buttonBlue,
                                 art.iconHome, "MENU", Call(&menu, &MenuManager::LoadHomeMenuScene))
                       .Node();
  victory->Restart =
      &AddWideButton(panel, "Restart", {0.0f, -222.0f}, buttonSize, art.buttonOrange,
                     art.iconRestart, "RESTART", Call(&menu, &MenuManager::RestarLevel))
           .Node();
  victory->Next = &AddWideButton(panel, "Next", {206.0f, -222.0f}, buttonSize, art.buttonGreen,
                                 art.iconNext, "NEXT", Call(&menu, &MenuManager::LoadNextLevel))
                       .Node();
  for (NodeRef* button : {&victory->Menu, &victory->Restart, &victory->Next}) {
    (*button)->AddScript<PopIn>()->duration = 0.2f;
  }
  // The focus lands on Next once the buttons are in.
  ui_kit::AddFocus(*panel.Parent()).firstSelected = victory->Next->GetScript<Button>();
  return *panel.Parent();
}

SceneNode& BuildFailPanel(SceneNode& root, MenuManager& menu) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(root, "FailUI", {660.0f, 520.0f});
  AddRibbon(panel, art.ribbonRed, "DEFEAT", 440.0f);
  SceneNode& message = Centered(panel, "Message", {0.0f, 150.0f}, {480.0f, 60.0f});
  AddLocalizedText(message, "Your fortress has fallen!",
                   {.size = 32, .color = kParchmentInk, .outlined = false});
  AddBattleStatisticsBlock(panel, {0.0f, 20.0f});
  AddWideButton(panel, "Menu", {-124.0f, -180.0f}, {224.0f, 80.0f}, art.buttonBlue, art.iconHome,
                "MENU", Call(&menu, &MenuManager::LoadHomeMenuScene));
  Button& again =
      AddWideButton(panel, "Restart", {124.0f, -180.0f}, {224.0f, 80.0f}, art.buttonOrange,
                    art.iconRestart, "TRY AGAIN", Call(&menu, &MenuManager::RestarLevel));
  ui_kit::AddFocus(*panel.Parent()).firstSelected = &again;
  return *panel.Parent();
}

SceneNode& BuildLoadingPanel(SceneNode& root, MenuManager& menu) {
  return ui_kit::AddLoadingScreen(root, "LoadingUI", ui_kit::kLoadingBack, menu.slider,
                                  menu.progressText);
}

}  // namespace

MenuManager& AddBattleMenus(Scene& scene) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& root = scene.CreateNode(std::string(kBattleUiNodeName));
  // Built switched off, so that no script wakes before the whole tree and every reference is
  // in place; switched on at the end.
  root.SetActive(false);
  auto* canvas = root.AddScript<Canvas>();
  canvas->sortingOrder = kBattleUiSortingOrder;
  // The HUD's row along the top is laid out for the reference width: on a 4:3 or 16:10 window
  // it keeps that width (and gains height) rather than push the bars and the wave into one
  // another; on a 21:9 one it keeps the reference height.
  canvas->expandToFit = true;
  auto* menu = root.AddScript<MenuManager>();
  menu->soundImageOn = art.iconSoundOn;
  menu->soundImageOff = art.iconSoundOff;
  menu->musicImageOn = art.iconMusicOn;
  menu->musicImageOff = art.iconMusicOff;

  SceneNode& characters = root.GetScene().CreateNode(std::string(kCharacterContainerPath), &root);
  auto* row = characters.AddScript<RectTransform>();
  row->anchorMin = {0.0f, 0.0f};
  row->anchorMax = {1.0f, 0.0f};
  row->pivot = {0.5f, 0.0f};
  row->anchoredPosition = {0.0f, 14.0f};
  row->sizeDelta = {-48.0f, 112.0f};
  menu->CharacterContainer = &characters;

  BuildHud(root, *menu);
  menu->UI = root.FindChild(kHudPath);
  // The HUD comes with the battle, after the start banner.
  menu->UI->SetActive(false);
  menu->StartUI = &BuildStartBanner(root);
  menu->PauseUI = &BuildPausePanel(root, *menu);
  menu->OptionsUI = &BuildPlayerSettingsPanel(root, ShowOptions(menu, false));
  menu->VictotyUI = &BuildVictoryPanel(root, *menu);
  menu->FailUI = &BuildFailPanel(root, *menu);
  menu->LoadingUI = &BuildLoadingPanel(root, *menu);

  root.SetActive(true);
  return *menu;
}

}  // namespace rampart
