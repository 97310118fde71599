/*
 * Builds the main menu's panels as node trees under the canvas and wires them to the menu
 * controller. Each builder lays out its widgets, gives the buttons callbacks that reach their
 * script through a weak reference, and stores pointers to the widgets that change later in the
 * script that drives them. A builder hands back the node or script by which the rest of the menu
 * reaches the panel. Order matters within a builder: children added later lie over earlier ones,
 * and focus is set once the buttons exist.
 */
#include "content/main_menu_panels.h"

#include <string>
#include <utility>

#include "content/settings_panel_builder.h"
#include "content/shop_builder.h"
#include "content/statistics_page_refresh.h"
#include "content/ui_art/menu_ui_art.h"
#include "content/ui_art/ui_kit.h"
#include "content/world_map_builder.h"
#include "frontend/confirm_dialog.h"
#include "frontend/gift_video_ad.h"
#include "frontend/main_menu_home_scene.h"
#include "frontend/not_enough_coins.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/reset_data.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart::menu_panels {
namespace {

using namespace ui_kit;

// At 0.97 opacity the menu below hardly shows through, so the figures stay readable.
constexpr Color kStatisticsBack = Color::Hex(0x0f1620, 0.97f);

}  // namespace

SceneNode& BuildMapPanel(SceneNode& canvas) {
  SceneNode& holder = Stretched(canvas, "MapUI");
  // The map reads the keys itself (MapKeyboard); the holder only keeps them from the home view
  // below while the map is open.
  holder.AddScript<FocusNavigator>()->handlesKeys = false;
  BuildWorldMap(holder);
  return holder;
}

SceneNode& BuildShopPanel(SceneNode& canvas, MainMenuHomeScene& home) {
  // The callbacks hold this reference instead of a plain pointer, so a click does nothing once the
  // controller is gone.
  ScriptRef<MainMenuHomeScene> ref = &home;
  ShopUi shop = BuildShop(canvas, Call(ref, &MainMenuHomeScene::OpenShop, false));
  SceneNode& root = *shop.root;
  // Appended, not assigned: the controller keeps a list of coin labels, and the shop's counter is
  // one more of them.
  home.coinTxt.push_back(shop.coins);
  CloseOnEscape(root, Call(ref, &MainMenuHomeScene::OpenShop, false));
  // Comes after CloseOnEscape because the root must carry its navigator by now. It also needs the
  // shop to have at least one tab.
  root.GetScript<FocusNavigator>()->firstSelected = shop.tabs[0];
  // The not-enough-coins popup takes the keys while it is open; Escape closes it alone.
  if (NotEnoughCoins* popup = shop.notEnoughCoins) {
    // A popup whose Panel is unset simply gets no keyboard focus of its own; the shop still works.
    if (SceneNode* panel = popup->Panel.Get()) {
      ScriptRef<NotEnoughCoins> popupRef = popup;
      AddFocus(*panel).onBack.AddListener([popupRef] {
        if (NotEnoughCoins* p = popupRef.Get()) p->Close();
      });
    }
  }
  return root;
}

SceneNode& BuildSettingsPanel(SceneNode& canvas, MainMenuHomeScene& home) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(canvas, "Settings", {600.0f, 530.0f});
  // AddPanel returns the inner parchment. Its parent is the root that gets shown, hidden and
  // returned, so widgets go on the panel and Escape goes on the root.
  SceneNode& root = *panel.Parent();
  AddRibbon(panel, art.ribbonGold, "SETTINGS", 440.0f);
  ScriptRef<MainMenuHomeScene> ref = &home;

  // The controller keeps these two pointers to change the switches later. Both start with the "on"
  // icon whatever the saved setting is, so showing "off" is left to the controller.
  home.soundImage =
      &AddRoundButton(panel, "Sound", {0.5f, 0.5f}, {0.5f, 0.5f}, {-90.0f, 118.0f}, 104.0f,
                      art.iconSoundOn, Call(ref, &MainMenuHomeScene::TurnSound));
  home.musicImage =
      &AddRoundButton(panel, "Music", {0.5f, 0.5f}, {0.5f, 0.5f}, {90.0f, 118.0f}, 104.0f,
                      art.iconMusicOn, Call(ref, &MainMenuHomeScene::TurnMusic));
  // Each caption shares its button's x. The button's lower edge is at 118 - 52 = 66 and the
  // caption's upper edge at 48 + 17 = 65, so moving or resizing one means moving the other.
  const LabelStyle caption{.size = 24, .color = kParchmentInk, .outlined = false};
  AddLocalizedText(Centered(panel, "SoundLabel", {-90.0f, 48.0f}, {170.0f, 34.0f}), "SOUND",
                   caption);
  AddLocalizedText(Centered(panel, "MusicLabel", {90.0f, 48.0f}, {170.0f, 34.0f}), "MUSIC",
                   caption);

  // The player's options open over this page; the page's own cross and Escape stay its own.
  AddWideButton(panel, "Options", {0.0f, -24.0f}, {420.0f, 68.0f}, art.buttonGreen,
                GetMenuUiArt().iconSettings, "OPTIONS",
                Call(ref, &MainMenuHomeScene::OpenOptions, true));
  AddTextButton(panel, "Policy", {0.0f, -104.0f}, {420.0f, 68.0f}, art.buttonBlue, "PRIVACY POLICY",
                Call(ref, &MainMenuHomeScene::OpenPolicy));
  // One ResetData on the panel serves both reset buttons, each calling its own operation on it.
  ScriptRef<ResetData> resetRef = panel.AddScript<ResetData>();
  // The two resets together are as wide as the buttons above: 204 wide at -108 and 108, they run
  // from -210 to 210 with a gap of 12, which matches the 420 of "Options" and "Policy".
  AddTextButton(panel, "ResetLevels", {-108.0f, -188.0f}, {204.0f, 68.0f}, art.buttonOrange,
                "RESET LEVELS", [resetRef] {
                  if (ResetData* r = resetRef.Get()) r->Reset();
                });
  AddTextButton(panel, "ResetGame", {108.0f, -188.0f}, {204.0f, 68.0f}, art.buttonOrange, "RESET",
                [resetRef] {
                  if (ResetData* r = resetRef.Get()) r->ResetGame();
                });
  AddCloseButton(panel, Call(ref, &MainMenuHomeScene::Setting, false));
  CloseOnEscape(root, Call(ref, &MainMenuHomeScene::Setting, false));
  // Looks the switch up by the node name given above, so the two names must change together.
  root.GetScript<FocusNavigator>()->firstSelected = panel.FindChild("Sound")->GetScript<Button>();
  return root;
}

SceneNode& BuildOptionsPanel(SceneNode& canvas, MainMenuHomeScene& home) {
  ScriptRef<MainMenuHomeScene> ref = &home;
  SceneNode& panel =
      BuildPlayerSettingsPanel(canvas, Call(ref, &MainMenuHomeScene::OpenOptions, false));
  // BuildPlayerSettingsPanel already returns the node to switch, so there is no step up to the
  // parent here as there is after AddPanel.
  home.Options = &panel;
  return panel;
}

SceneNode& BuildStatisticsPanel(SceneNode& canvas, MainMenuHomeScene& home) {
  // The page spans the screen (its totals and its level grid side by side) over a dark cover.
  SceneNode& root = Stretched(canvas, "StatisticsUI");
  // The cover goes in first so that the page and the cross, added after it, lie on top.
  AddCover(root, kStatisticsBack);
  SceneNode& page = Stretched(root, "Page");
  // Built anew each time it opens, so it shows the save as it is now.
  page.AddScript<StatisticsPageRefresh>();
  ScriptRef<MainMenuHomeScene> ref = &home;
  // Inside the screen's corner (a panel's cross straddles its corner).
  const MenuUiArt& art = GetMenuUiArt();
  // The cross hangs on the root, not on the page, because the page's content is built anew while
  // the cross has to stay.
  AddRoundButton(root, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-60.0f, -56.0f}, kCloseButtonSize,
                 art.iconClose, Call(ref, &MainMenuHomeScene::OpenStatistics, false),
                 &art.roundRed);
  CloseOnEscape(root, Call(ref, &MainMenuHomeScene::OpenStatistics, false));
  return root;
}

// Makes one reusable dialog, not one per question. The title, message and confirm label are plain
// texts whose pointers go to the script, so that each question can fill them in before the dialog
// shows.
ConfirmDialog& BuildConfirmDialog(SceneNode& canvas) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(canvas, "ConfirmDialog", {640.0f, 380.0f});
  SceneNode& root = *panel.Parent();
  auto* dialog = root.AddScript<ConfirmDialog>();
  ScriptRef<ConfirmDialog> ref = dialog;
  // The title is set by each question; the ribbon starts with a neutral one.
  AddRibbon(panel, art.ribbonRed, "RESET", 440.0f);
  // The path depends on the node names AddRibbon gives, and the ribbon must therefore be added
  // before this line.
  dialog->titleTxt = panel.FindChild("Ribbon/Title")->GetScript<Text>();
  // The question carries no translation key of its own: each Ask writes it.
  panel.FindChild("Ribbon/Title")->GetScript<PelmoLocalizedText>()->SetEnabled(false);
  AddPicture(Centered(panel, "Warning", {0.0f, 74.0f}, {64.0f, 64.0f}), GetMenuUiArt().iconWarning);
  SceneNode& message = Centered(panel, "Message", {0.0f, -8.0f}, {540.0f, 110.0f});
  // Starts empty and wraps within 540 units, since the length of a question is not known here.
  dialog->messageTxt =
      &AddText(message, "", {.size = 28, .color = kParchmentInk, .outlined = false, .wrap = true});
  Button& cancel = AddTextButton(panel, "Cancel", {-130.0f, -120.0f}, {230.0f, 72.0f},
                                 art.buttonBlue, "CANCEL", [ref] {
                                   if (ConfirmDialog* d = ref.Get()) d->Cancel();
                                 });
  Button& confirm = AddTextButton(panel, "Confirm", {130.0f, -120.0f}, {230.0f, 72.0f},
                                  art.buttonOrange, "RESET", [ref] {
                                    if (ConfirmDialog* d = ref.Get()) d->Confirm();
                                  });
  SceneNode* confirmLabel = confirm.Node().FindChild("Label");
  // Switched off for the same reason as the title's: a translation applied later would overwrite
  // the word written for the current question.
  confirmLabel->GetScript<PelmoLocalizedText>()->SetEnabled(false);
  dialog->confirmTxt = confirmLabel->GetScript<Text>();
  dialog->confirmButton = &confirm;
  dialog->cancelButton = &cancel;
  FocusNavigator& focus = AddFocus(root);
  // Cancel has the focus first, so confirming by reflex as the dialog opens does not wipe any
  // progress.
  focus.firstSelected = &cancel;
  // Escape runs the same Cancel as the button instead of just hiding the node, so both ways out
  // end the question alike.
  focus.onBack.AddListener([ref] {
    if (ConfirmDialog* d = ref.Get()) d->Cancel();
  });
  dialog->navigator = &focus;
  return *dialog;
}

SceneNode& BuildGiftDialog(SceneNode& canvas, MainMenuHomeScene& home) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(canvas, "AdGiftDlg", {600.0f, 400.0f});
  SceneNode& root = *panel.Parent();
  AddRibbon(panel, art.ribbonGold, "FREE GIFT", 420.0f);
  auto* gift = panel.AddScript<GiftVideoAd>();
  AddPicture(Centered(panel, "Gift", {0.0f, 74.0f}, {104.0f, 104.0f}), GetMenuUiArt().iconGift);
  // The reward: a coin and the amount the advertisement manager pays.
  SceneNode& reward = Centered(panel, "Reward", {0.0f, -18.0f}, {200.0f, 60.0f});
  // The plate is only decoration, so it must not catch the pointer.
  AddFrame(reward, art.plate, {200.0f, 60.0f}).raycastTarget = false;
  // The coin's centre lies 14 units inside the plate's left edge. At 60 wide it spans -16 to 44
  // and so overhangs the plate by 16.
  AddPicture(Element(reward, "Coin", {0.0f, 0.5f}, {0.5f, 0.5f}, {14.0f, 0.0f}, {60.0f, 60.0f}),
             art.iconCoin);
  SceneNode& amount = Stretched(reward, "Amount");
  amount.GetScript<RectTransform>()->anchoredPosition = {20.0f, 1.0f};
  // Keeps the amount clear of the coin. With a centred pivot the text is 200 - 64 = 136 wide and,
  // shifted by 20, runs from 52 to 188, while the coin ends at 44.
  amount.GetScript<RectTransform>()->sizeDelta = {-64.0f, 0.0f};
  gift->rewardedTxt = &AddText(amount, "", {.size = 32});
  // The watch button shows only while a video can be watched; the note under it says why
  // there is none otherwise (the button covers it when it shows).
  const Vec2 buttonSize{300.0f, 80.0f};
  SceneNode& note = Centered(panel, "NoVideo", {0.0f, -120.0f}, buttonSize);
  AddLocalizedText(note, "NO AD AVAILABLE NOW!",
                   {.size = 24, .color = kParchmentInk, .outlined = false});
  ScriptRef<GiftVideoAd> giftRef = gift;
  // Has the same position and size as the note and is added after it, so it hides the note
  // completely while it shows.
  Button& watch = AddWideButton(panel, "Watch", {0.0f, -120.0f}, buttonSize, art.buttonGreen,
                                art.iconPlay, "WATCH VIDEO", [giftRef] {
                                  if (GiftVideoAd* g = giftRef.Get()) g->WatchVideoAd();
                                });
  // The script gets the whole node, so it can switch the button off and let the note appear.
  gift->button = &watch.Node();
  AddCloseButton(panel, Call(&home, &MainMenuHomeScene::OpenGiftConfirm, false));
  CloseOnEscape(root, Call(&home, &MainMenuHomeScene::OpenGiftConfirm, false));
  root.GetScript<FocusNavigator>()->firstSelected = &watch;
  return root;
}

SceneNode& BuildLoadingScreen(SceneNode& canvas, MainMenuHomeScene& home) {
  // The slider and progress text are passed for the helper to fill in, which is how the controller
  // gets the widgets it updates while loading.
  SceneNode& loading =
      AddLoadingScreen(canvas, "Loading", kLoadingBack, home.slider, home.progressText);
  // Keys do nothing while a scene loads.
  loading.AddScript<FocusNavigator>();
  return loading;
}

}  // namespace rampart::menu_panels
