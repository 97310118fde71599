/*
 * Builds the node trees of the loading scene and the main menu in code and wires their scripts
 * together. Both scenes follow one order: create the canvas, switch it off, add the backdrop and
 * contents, fill the script references, and switch it on last. In the menu, MainMenuHomeScene is
 * the hub: the builders store panels, buttons and the coin text in its fields, and the home view's
 * buttons call back into its methods. Nodes created later are drawn over earlier ones, so the
 * order of the calls also sets the layering.
 */
#include "content/main_menu_builder.h"

#include <string>
#include <utility>

#include "battle/sound_manager.h"
#include "content/battlefield_builder.h"
#include "content/main_menu_panels.h"
#include "content/sound_bank.h"
#include "content/ui_art/menu_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "frontend/confirm_dialog.h"
#include "frontend/flash_scene.h"
#include "frontend/main_menu_home_scene.h"
#include "frontend/player_settings.h"
#include "frontend/reset_data.h"
#include "frontend/social_links.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using namespace ui_kit;
using menu_panels::Call;

// The ground band at the foot of the screen, and the hills' sizes standing on it (canvas units
// at the reference height of 720; the layers are wider than any screen and centred).
constexpr float kGroundHeight = 112.0f;
// All three stand on the same base line, so the heights fall from far to near to let each farther
// layer rise above the one in front.
constexpr Vec2 kFarSize{1440.0f, 720.0f};
constexpr Vec2 kMidSize{1440.0f, 540.0f};
constexpr Vec2 kNearSize{1440.0f, 360.0f};
constexpr Color kGroundColour = Color::Hex(0x6b4a2e);
constexpr Color kGrassColour = Color::Hex(0x5aa83a);

// --- Backdrop ------------------------------------------------------------------------------

void AddLayer(SceneNode& parent, const char* name, const Sprite* sprite, Vec2 size) {
  // A missing picture costs only its own layer; the rest of the backdrop is still built.
  if (sprite == nullptr) return;
  // The base sits at 110, 2 units below the top of the ground band, so that the ground, drawn
  // later, hides the seam.
  SceneNode& node =
      Element(parent, name, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kGroundHeight - 2.0f}, size);
  auto* image = node.AddScript<Image>();
  image->sprite = *sprite;
  image->raycastTarget = false;
}

// pivotX serves as both anchor and pivot: 0 ties the picture to the left edge and 1 to the right.
// x is then the gap from that edge, so it must be negative on the right, as with -20 for the
// enemy's side.
void AddFortress(SceneNode& parent, const char* name, const char* sprite, float x, float pivotX) {
  const Sprite* picture = SpriteRegistry::Global().Find(sprite);
  if (picture == nullptr) return;
  SceneNode& node =
      Element(parent, name, {pivotX, 0.0f}, {pivotX, 0.0f}, {x, kGroundHeight - 6.0f}, {300, 330});
  AddPicture(node, *picture);
}

/// A title ribbon with the game's name.
void AddTitle(SceneNode& parent, Vec2 position, float width, int fontSize) {
  // The ribbon is a fifth as high as it is wide, so callers choose only the width: 600 gives 120,
  // 760 gives 152.
  const Vec2 size{width, width * 0.2f};
  SceneNode& ribbon = Element(parent, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, position, size);
  AddFrame(ribbon, GetBattleUiArt().ribbonGold, size).raycastTarget = false;
  SceneNode& label = Stretched(ribbon, "Name");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, size.y * 0.1f};
  // On a stretched node the size is relative to the parent, so negative values shrink it. A 600 by
  // 120 ribbon leaves 420 by 84 for the name, which keeps it off the ribbon's ends.
  rt->sizeDelta = {-size.x * 0.3f, -size.y * 0.3f};
  AddText(label, "Rampart", {.size = fontSize});
}

// --- Home view -----------------------------------------------------------------------------

ScriptRef<Text> AddCoins(SceneNode& home) {
  const BattleUiArt& art = GetBattleUiArt();
  const Vec2 size{190.0f, 56.0f};
  SceneNode& plate = Element(home, "Coins", {0.0f, 1.0f}, {0.0f, 1.0f}, {28.0f, -24.0f}, size);
  AddFrame(plate, art.plate, size).raycastTarget = false;
  AddPicture(Element(plate, "Icon", {0.0f, 0.5f}, {0.5f, 0.5f}, {12.0f, 0.0f}, {60.0f, 60.0f}),
             art.iconCoin);
  SceneNode& label = Stretched(plate, "Value");
  auto* rt = label.GetScript<RectTransform>();
  rt->anchoredPosition = {22.0f, 1.0f};
  // Leaves 126 of the plate's 190 units for the number. Together with the shift to the right this
  // clears the coin, which is 60 wide, centred at 12, and so reaches 42 units into the plate.
  rt->sizeDelta = {-64.0f, 0.0f};
  return &AddText(label, "0", {.size = 32, .align = TextAlign::Left});
}

/// A round button at a corner of the home view with a caption under it.
Button& AddCornerButton(SceneNode& home, std::string name, Vec2 anchor, Vec2 position,
                        const Sprite& icon, const Sprite& face, std::string_view captionKey,
                        std::function<void()> onClick) {
  constexpr float kSize = 92.0f;
  // The bottom row's buttons stand 116 apart: captions no wider, so they never overlap.
  constexpr float kCaptionWidth = 112.0f;
  Image& picture = AddRoundButton(home, std::move(name), anchor, {0.5f, 0.5f}, position, kSize,
                                  icon, std::move(onClick), &face);
  // AddRoundButton returns the icon's image, not the button; the Button script sits on the icon's
  // parent node.
  SceneNode& button = *picture.Node().Parent();
  if (!captionKey.empty()) {
    // Hangs from the button's lower edge by its own top edge, overlapping by 2. For the bottom
    // row, centred at 84, that edge is at 38, so the caption spans 10 to 40 and stays on the
    // screen.
    SceneNode& caption = Element(button, "Caption", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 2.0f},
                                 {kCaptionWidth, 30.0f});
    AddLocalizedText(caption, captionKey, {.size = 20});
  }
  return *button.GetScript<Button>();
}

// Besides creating the nodes, this fills the script's coin text, social buttons and links, so it
// must run while the canvas is still switched off.
void BuildHomeView(SceneNode& canvas, MainMenuHomeScene& home, const SocialLinks& links) {
  const BattleUiArt& art = GetBattleUiArt();
  const MenuUiArt& menuArt = GetMenuUiArt();
  SceneNode& view = Stretched(canvas, "Home");
  ScriptRef<MainMenuHomeScene> ref = &home;
  AddTitle(view, {0.0f, -26.0f}, 600.0f, 70);
  home.coinTxt.push_back(AddCoins(view));

  // Kept in a variable because the focus setup at the end makes this button the first one
  // selected.
  Button& play = AddWideButton(view, "Play", {0.0f, 40.0f}, {360.0f, 104.0f}, art.buttonGreen,
                               art.iconPlay, "PLAY", Call(ref, &MainMenuHomeScene::OpenMap, true));
  AddWideButton(view, "Shop", {-140.0f, -78.0f}, {264.0f, 80.0f}, art.buttonOrange,
                menuArt.iconShop, "SHOP", Call(ref, &MainMenuHomeScene::OpenShop, true));
  AddWideButton(view, "Tutorial", {140.0f, -78.0f}, {264.0f, 80.0f}, art.buttonBlue,
                menuArt.iconTutorial, "TUTORIAL", Call(ref, &MainMenuHomeScene::Tutorial));

  AddCornerButton(view, "Settings", {1.0f, 1.0f}, {-74.0f, -70.0f}, menuArt.iconSettings,
                  art.roundButton, "", Call(ref, &MainMenuHomeScene::Setting, true));
  AddCornerButton(view, "Gift", {1.0f, 0.0f}, {-190.0f, 84.0f}, menuArt.iconGift,
                  menuArt.roundGreen, "FREE GIFT",
                  Call(ref, &MainMenuHomeScene::OpenGiftConfirm, true));
  AddCornerButton(view, "Statistics", {1.0f, 0.0f}, {-306.0f, 84.0f}, art.starFull, art.roundButton,
                  "STATISTICS", Call(ref, &MainMenuHomeScene::OpenStatistics, true));
  AddCornerButton(view, "Exit", {1.0f, 0.0f}, {-74.0f, 84.0f}, menuArt.iconExit, menuArt.roundRed,
                  "EXIT", Call(ref, &MainMenuHomeScene::ExitGame));
  // A social button without an address is hidden: the other takes the corner.
  const float firstX = 74.0f;
  // Both buttons are created either way. With a Facebook link they stand 106 apart, which leaves
  // 14 between two 92-wide buttons; without one both get the same place, so the layout relies on
  // the first being hidden.
  const float secondX = links.facebookLink.empty() ? firstX : 180.0f;
  home.facebookButton =
      &AddCornerButton(view, "Facebook", {0.0f, 0.0f}, {firstX, 84.0f}, menuArt.iconCommunity,
                       art.roundButton, "", Call(ref, &MainMenuHomeScene::Facebook))
           .Node();
  home.twitterButton =
      &AddCornerButton(view, "Twitter", {0.0f, 0.0f}, {secondX, 84.0f}, menuArt.iconShare,
                       art.roundButton, "", Call(ref, &MainMenuHomeScene::Twitter))
           .Node();
  // The script receives the same links that chose the layout above, so the two cannot disagree.
  home.facebookLink = links.facebookLink;
  home.twitterLink = links.twitterLink;
  AddFocus(view).firstSelected = &play;
}

SceneNode& AddCanvas(Scene& scene) {
  SceneNode& root = scene.CreateNode(kMenuCanvasName);
  root.AddScript<Canvas>();
  return root;
}

}  // namespace

// Adds everything from back to front: sky, three hill layers, fortresses, then the ground. The
// ground must stay after the hills and fortresses, as it covers their lower edges, sunk 2 and 6
// units into it.
void AddMenuBackdrop(SceneNode& parent) {
  SceneNode& back = Stretched(parent, "Backdrop");
  const SpriteRegistry& art = SpriteRegistry::Global();
  if (const Sprite* sky = art.Find("Background/Sky")) {
    auto* image = Stretched(back, "Sky").AddScript<Image>();
    image->sprite = *sky;
    image->raycastTarget = false;
  } else {
    // Without a sky picture a plain colour fills the screen, so the backdrop is never left open
    // behind the hills.
    Stretched(back, "Sky").AddScript<Image>()->color = Color::Hex(0x8fc8f0);
  }
  AddLayer(back, "Far", art.Find("Background/Far"), kFarSize);
  AddLayer(back, "Mid", art.Find("Background/Mid"), kMidSize);
  AddLayer(back, "Near", art.Find("Background/Near"), kNearSize);
  AddFortress(back, "PlayerFortress", "PlayerFortress/states/0", 20.0f, 0.0f);
  AddFortress(back, "EnemyFortress", "EnemyFortress/states/0", -20.0f, 1.0f);
  SceneNode& ground = Element(back, "Ground", {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {0, kGroundHeight});
  // Element anchors to a single point; moving anchorMax to the right edge makes the band span the
  // parent. Its width of 0 then means "no wider or narrower than the parent". The grass strip
  // below uses the same method.
  ground.GetScript<RectTransform>()->anchorMax = {1.0f, 0.0f};
  ground.AddScript<Image>()->color = kGroundColour;
  SceneNode& grass = Element(ground, "Grass", {0.0f, 1.0f}, {0.0f, 1.0f}, {}, {0, 14.0f});
  grass.GetScript<RectTransform>()->anchorMax = {1.0f, 1.0f};
  grass.AddScript<Image>()->color = kGrassColour;
}

// Separate from BuildMainMenuScene, which does not create this node itself.
SoundManager& AddMenuSoundManager(Scene& scene) {
  auto* sound = scene.CreateNode("SoundManager").AddScript<SoundManager>();
  FillSoundManagerClips(*sound, "musicMenu");
  return *sound;
}

void BuildMainMenuScene(Scene& scene, const MainMenuOptions& options) {
  // The player's settings as the save holds them now (a full reset may have wiped them).
  PlayerSettings::ApplyAll();
  SceneNode& canvas = AddCanvas(scene);
  // Built switched off, so no script wakes before every reference is in place.
  canvas.SetActive(false);
  // Added before any view or panel, because most of their builders take this script to hook into
  // it.
  auto* home = canvas.AddScript<MainMenuHomeScene>();
  const BattleUiArt& art = GetBattleUiArt();
  home->soundImageOn = art.iconSoundOn;
  home->soundImageOff = art.iconSoundOff;
  home->musicImageOn = art.iconMusicOn;
  home->musicImageOff = art.iconMusicOff;
  home->openPanel = options.openPanel;

  AddMenuBackdrop(canvas);
  // The script's own initial links are read here as arguments, before BuildHomeView overwrites
  // those fields with the loaded ones.
  BuildHomeView(canvas, *home,
                LoadSocialLinks(Services::Data(), {home->facebookLink, home->twitterLink}));
  home->MapUI = &menu_panels::BuildMapPanel(canvas);
  home->ShopUI = &menu_panels::BuildShopPanel(canvas, *home);
  home->AdGiftDlg = &menu_panels::BuildGiftDialog(canvas, *home);
  // Later panels are drawn over earlier ones: the dialog over the settings that open it.
  home->Settings = &menu_panels::BuildSettingsPanel(canvas, *home);
  menu_panels::BuildOptionsPanel(canvas, *home);
  home->Statistics = &menu_panels::BuildStatisticsPanel(canvas, *home);
  ConfirmDialog& dialog = menu_panels::BuildConfirmDialog(canvas);
  home->confirmDialog = &dialog;
  // The settings panel is built before the dialog so that the dialog is drawn on top; its
  // ResetData can therefore receive the dialog only now.
  if (auto* resets = home->Settings->GetScriptInChildren<ResetData>(true)) {
    resets->confirmDialog = &dialog;
  }
  // Built after every other panel of this canvas, so it covers them all, the dialog included.
  home->Loading = &menu_panels::BuildLoadingScreen(canvas, *home);
  AddBlackScreen(scene);
  // Must stay last: the scripts wake from here on and may use any reference set above.
  canvas.SetActive(true);
}

void BuildFlashScene(Scene& scene) {
  SceneNode& canvas = AddCanvas(scene);
  canvas.SetActive(false);
  AddMenuBackdrop(canvas);
  AddTitle(canvas, {0.0f, -150.0f}, 760.0f, 92);
  auto* flash = canvas.AddScript<FlashScene>();
  // The scene to go to next is set by name, so the menu must be registered under this same
  // constant.
  flash->sceneLoad = kMenuSceneName;
  SceneNode& loading = Stretched(canvas, "LoadingObj");
  SceneNode& title = Centered(loading, "Title", {0.0f, -40.0f}, {600.0f, 56.0f});
  AddLocalizedText(title, "LOADING...", {.size = 36});
  // The script's slider and text fields are handed over to be filled with the parts of the new
  // bar.
  ui_kit::AddLoadingBar(loading, -100.0f, flash->slider, flash->progressText);
  // The caption and the bar are both children of this node, so the script can reach the whole
  // loading display through one reference.
  flash->LoadingObj = &loading;
  canvas.SetActive(true);
}

}  // namespace rampart
