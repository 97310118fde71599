#include "content/ad_screens_builder.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "content/ui_art/ad_art.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "frontend/desktop_video_card.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/plexa_adsitem.h"
#include "platform/base/paths.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr Color kRewardGold = Color::Hex(0xffd23a);
constexpr Color kTimeBar = Color::Hex(0x4fb3ff);
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.7f};

using ui_kit::AddFrame;
using ui_kit::AddLocalizedText;
using ui_kit::AddPicture;
using ui_kit::AddText;
using ui_kit::Centered;
using ui_kit::Element;
using ui_kit::kParchmentInk;
using ui_kit::Stretched;

/// The ad screens' wide buttons carry a slightly larger icon nearer the edge.
constexpr ui_kit::IconPlace kAdButtonIcon{.share = 0.6f, .left = 14.0f};

/// A title ribbon across the top edge of a panel.
void AddRibbon(SceneNode& panel, std::string_view key, float width) {
  ui_kit::AddRibbon(panel, GetBattleUiArt().ribbonGold, key, width, 38);
}

/// A new root canvas over every other one, built switched off (the caller switches it on once
/// every reference is in place), with a dim cover that takes every tap and a centred parchment
/// panel of `size`. Returns the panel.
SceneNode& AddOverlay(Scene& scene, std::string name, Vec2 size) {
  SceneNode& root = scene.CreateNode(std::move(name));
  root.SetActive(false);
  root.AddScript<Canvas>()->sortingOrder = kAdScreenSortingOrder;
  root.AddScript<RectTransform>()->Stretch(0.0f);
  return ui_kit::AddDimmedParchment(root, size, kDim);
}

// --- Desktop rewarded-video card -----------------------------------------------------------

constexpr Vec2 kCardSize{760.0f, 480.0f};
constexpr Vec2 kScreenSize{640.0f, 250.0f};
constexpr Vec2 kTimeBarSize{560.0f, 30.0f};

// The card's "video": the game's shield over a message about what coins are for.
void AddCardScreen(SceneNode& panel) {
  const BattleUiArt& ui = GetBattleUiArt();
  SceneNode& screen = Centered(panel, "Screen", {0.0f, 40.0f}, kScreenSize);
  AddFrame(screen, GetAdArt().screen, kScreenSize).raycastTarget = false;
  AddPicture(Element(screen, "Shield", {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {150.0f, 150.0f}),
             ui.iconShield);
  SceneNode& message =
      Element(screen, "Message", {0.0f, 0.5f}, {0.0f, 0.5f}, {210.0f, 0.0f}, {400.0f, 190.0f});
  AddLocalizedText(message,
                   "Spend your coins in the shop to train your defenders and strengthen the wall.",
                   {.size = 28, .align = TextAlign::Left, .wrap = true});
}

// The countdown over a bar of the time run, and a hint that closing early forfeits the reward.
void AddCardTimer(SceneNode& panel, DesktopVideoCard& card) {
  const BattleUiArt& ui = GetBattleUiArt();
  SceneNode& countdown = Centered(panel, "Countdown", {0.0f, -116.0f}, {560.0f, 44.0f});
  card.countdownTxt = &AddText(countdown, "", {.size = 30, .color = kRewardGold});
  SceneNode& bar = Centered(panel, "TimeBar", {0.0f, -160.0f}, kTimeBarSize);
  AddFrame(bar, ui.barBack, kTimeBarSize).raycastTarget = false;
  SceneNode& fill = Stretched(bar, "Fill", 4.0f);
  Image& image =
      AddFrame(fill, ui.barFill, {kTimeBarSize.x - 8.0f, kTimeBarSize.y - 8.0f}, kTimeBar);
  image.raycastTarget = false;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.0f;
  card.progressFill = &image;
  SceneNode& hint = Centered(panel, "Hint", {0.0f, -198.0f}, {600.0f, 30.0f});
  AddLocalizedText(hint, "Close before the end and there is no reward.",
                   {.size = 20, .color = kParchmentInk, .outlined = false});
  card.runningHint = &hint;
}

}  // namespace

DesktopVideoCard* BuildDesktopVideoCard(Scene& scene, float seconds) {
  SceneNode& panel = AddOverlay(scene, "DesktopVideoCard", kCardSize);
  SceneNode& root = *panel.Parent();
  auto* card = root.AddScript<DesktopVideoCard>();
  card->length = seconds;
  AddRibbon(panel, "REWARDED VIDEO", 520.0f);
  AddCardScreen(panel);
  AddCardTimer(panel, *card);

  const AdArt& art = GetAdArt();
  SceneNode& close =
      Element(panel, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-18.0f, -18.0f}, {84.0f, 84.0f});
  AddPicture(close, art.closeButton, true);
  ScriptRef<DesktopVideoCard> ref = card;
  auto* closeButton = close.AddScript<Button>();
  ui_kit::StyleButton(*closeButton);
  closeButton->onClick.AddListener([ref] {
    if (DesktopVideoCard* c = ref.Get()) c->Close();
  });
  AddPicture(Centered(close, "Icon", {0.0f, 3.0f}, {44.0f, 44.0f}), art.iconClose);
  // The keyboard: Enter on the focused cross or Escape closes the card, as the cross does.
  ui_kit::AddFocus(root).onBack.AddListener([ref] {
    if (DesktopVideoCard* c = ref.Get()) c->Close();
  });

  root.SetActive(true);
  return card;
}

// --- Desktop privacy text --------------------------------------------------------------------

namespace {

std::string& PolicySaveFile() {
  static std::string path;
  return path;
}

// Names the save actually in use: the file given to the game, or else the user data folder
// the default save lives in.
std::string PolicyText() {
  const std::string& file = PolicySaveFile();
  if (!file.empty()) {
    return PelmoLocalizedText::GetLocalizedValue(
        "Rampart keeps your progress (coins, stars, upgrades and settings) in one save file:\n{1}"
        "\nIt collects nothing else, and nothing leaves this computer: the game sends no data "
        "anywhere, and its rewarded videos are short cards of its own.",
        file);
  }
  const std::string userFolder = Paths::UserDataDir();
  return PelmoLocalizedText::GetLocalizedValue(
      "Rampart keeps your progress (coins, stars, upgrades and settings) in one save "
      "file in your user data folder:\n{1}\nIt collects nothing else, and nothing leaves "
      "this computer: the game sends no data anywhere, and its rewarded videos are short "
      "cards of its own.",
      userFolder.empty() ? std::string("-") : userFolder);
}

}  // namespace

void SetPolicySaveFile(std::string path) {
  PolicySaveFile() = std::move(path);
}

SceneNode& BuildDesktopPolicyPanel(Scene& scene) {
  const Vec2 size{820.0f, 500.0f};
  SceneNode& panel = AddOverlay(scene, "PrivacyPolicy", size);
  SceneNode& root = *panel.Parent();
  AddRibbon(panel, "PRIVACY POLICY", 560.0f);

  SceneNode& body = Centered(panel, "Text", {0.0f, 20.0f}, {size.x - 140.0f, size.y - 210.0f});
  AddText(body, PolicyText(),
          {.size = 22,
           .color = kParchmentInk,
           .align = TextAlign::TopLeft,
           .outlined = false,
           .wrap = true});

  NodeRef self = &root;
  auto remove = [self] {
    if (SceneNode* n = self.Get()) n->Destroy();
  };
  SceneNode& close = Centered(panel, "Close", {0.0f, -176.0f}, {240.0f, 76.0f});
  ui_kit::MakeWideButton(close, {240.0f, 76.0f}, GetBattleUiArt().buttonBlue, GetAdArt().iconClose,
                         "CLOSE", remove, kAdButtonIcon);
  // The keyboard: the focus starts on CLOSE, and Escape closes the text too.
  FocusNavigator& focus = ui_kit::AddFocus(root);
  focus.firstSelected = close.GetScript<Button>();
  focus.onBack.AddListener(remove);
  root.SetActive(true);
  return root;
}

// --- Coins-for-video panel -----------------------------------------------------------------

PlexaAdsitem* BuildPlexaAdsitemPanel(SceneNode& parent, const PlexaAdsitemPanelSpec& spec) {
  const BattleUiArt& ui = GetBattleUiArt();
  const AdArt& art = GetAdArt();
  SceneNode& panel = Element(parent, "PlexaAdsitem", {0.0f, 1.0f}, {0.0f, 1.0f},
                             {spec.position.x, -spec.position.y}, kPlexaAdsitemPanelSize);
  AddFrame(panel, ui.panel, kPlexaAdsitemPanelSize, Color::White(), 0.5f);
  auto* item = panel.AddScript<PlexaAdsitem>();

  // Top to bottom: the title, the coins, the reward line and the watch button.
  SceneNode& title = Element(panel, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f},
                             {kPlexaAdsitemPanelSize.x - 80.0f, 40.0f});
  AddLocalizedText(title, "FREE COINS", {.size = 30, .color = kRewardGold});
  AddPicture(Centered(panel, "Coins", {0.0f, 32.0f}, {120.0f, 96.0f}), art.coinStack);
  SceneNode& reward =
      Centered(panel, "Reward", {0.0f, -42.0f}, {kPlexaAdsitemPanelSize.x - 70.0f, 40.0f});
  item->rewardedTxt = &AddText(reward, "", {.size = 28});

  const Vec2 buttonSize{240.0f, 64.0f};
  SceneNode& button =
      Element(panel, "WatchButton", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, buttonSize);
  ScriptRef<PlexaAdsitem> ref = item;
  ui_kit::MakeWideButton(
      button, buttonSize, ui.buttonGreen, art.iconVideo, "WATCH VIDEO",
      [ref] {
        if (PlexaAdsitem* p = ref.Get()) p->WatchVideoAd();
      },
      kAdButtonIcon);
  item->but = &button;
  return item;
}

}  // namespace rampart
