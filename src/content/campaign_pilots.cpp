#include "content/campaign_pilots.h"

#include <string>

#include "battle/global_value.h"
#include "battle/menu_manager.h"
#include "content/autoplay.h"
#include "content/campaign_run.h"
#include "defence/shop_character_upgrade.h"
#include "defence/shop_item_upgrade.h"
#include "frontend/level.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr std::string_view kArcherId = "PlayerArcher";
constexpr std::string_view kWallName = "Wall";
/// A shop visit buys at most this many steps (every card's steps together are far fewer).
constexpr int kMaxPurchasesPerVisit = 200;
/// Taps of one control before the campaign takes it that the control does not work.
constexpr int kTapsPerControl = 3;
/// Page turns the map may need to bring a level into view.
constexpr int kMaxPageTurns = 8;

// The button a control's node carries, or the nearest one above it (a round button's picture
// sits on a child of the button's node).
Button* ButtonOf(const SceneNode* node) {
  return node ? node->GetScriptInParent<Button>() : nullptr;
}

bool Shown(const NodeRef& node) {
  const SceneNode* n = node.Get();
  return n && n->ActiveInScene();
}

// Where a control's centre lies on the screen, and whether it is on it at all.
bool OnScreen(const RectTransform& rect, float& centreX) {
  const Rect r = rect.ScreenRect();
  centreX = r.x + r.width * 0.5f;
  const float centreY = r.y + r.height * 0.5f;
  return centreX >= 0.0f && centreX <= static_cast<float>(Screen::Width()) && centreY >= 0.0f &&
         centreY <= static_cast<float>(Screen::Height());
}

}  // namespace

// --- The menu ------------------------------------------------------------------------------

void CampaignMenuPilot::Start() {
  if (run_) StartRoutine(Drive(), "Drive");
}

void CampaignMenuPilot::Update() {
  // A menu that never lets the campaign through (a button missing, a panel that never opens)
  // ends the run instead of holding it for ever.
  if (!run_ || run_->Finished()) return;
  waited_ += Time::UnscaledDeltaTime();
  if (waited_ < kCampaignScreenTimeout) return;
  StopRoutine("Drive");
  run_->Stuck("the main menu did not lead to a battle within " +
              std::to_string(static_cast<int>(kCampaignScreenTimeout)) + " s");
}

bool CampaignMenuPilot::Tap(Button* button) {
  if (!button || !button->IsInteractable()) return false;
  const RectTransform* rect = button->Node().GetScript<RectTransform>();
  return rect && hand_.Tap(*rect);
}

bool CampaignMenuPilot::TapNamed(const SceneNode* under, std::string_view path) {
  if (!under) return false;
  SceneNode* node = under->FindChild(path);
  return node && node->ActiveInScene() && Tap(ButtonOf(node));
}

Routine CampaignMenuPilot::Drive() {
  // The menu's first frames: its panels close, the coins show.
  co_await WaitRealtime(kCampaignTapGap);
  const int level = run_->NextLevel(GlobalValue::LevelPass());
  if (level <= 0) {
    run_->Complete();
    co_return;
  }
  if (!run_->ShopVisited()) co_await VisitShop();
  if (run_->Finished()) co_return;
  co_await OpenLevel(level);
}

Routine CampaignMenuPilot::VisitShop() {
  MainMenuHomeScene* home = MainMenuHomeScene::Instance;
  if (!home) co_return;
  // A tap that did not take (the menu still settling) is tried again, as a player would.
  for (int tap = 0; tap < kTapsPerControl && !Shown(home->ShopUI); ++tap) {
    if (!TapNamed(&home->Node(), "Home/Shop")) {
      run_->Stuck("the main menu has no Shop button to tap");
      co_return;
    }
    co_await WaitRealtime(kCampaignTapGap);
  }
  if (!Shown(home->ShopUI)) {
    run_->Stuck("the shop did not open");
    co_return;
  }
  for (int bought = 0; bought < kMaxPurchasesPerVisit; ++bought) {
    std::vector<Button*> buttons;
    const std::vector<UpgradeOffer> offers = ReadOffers(buttons);
    const int coins = GlobalValue::SavedCoins();
    const std::optional<size_t> choice = ChooseUpgrade(coins, offers);
    if (!choice) break;
    if (!Tap(buttons[*choice])) {
      Log::Warning("Campaign: the buy button of " + offers[*choice].name + " cannot be tapped");
      break;
    }
    co_await WaitRealtime(kCampaignTapGap);
    // A tap that bought nothing would be tried for ever: the visit ends there.
    if (GlobalValue::SavedCoins() >= coins) {
      Log::Warning("Campaign: tapping " + offers[*choice].name + " bought nothing");
      break;
    }
    run_->NoteBought(offers[*choice].name);
  }
  run_->EndShopVisit();
  if (!TapNamed(home->ShopUI.Get(), "Window/Close")) {
    run_->Stuck("the shop has no close button to tap");
    co_return;
  }
  co_await WaitRealtime(kCampaignTapGap);
}

std::vector<UpgradeOffer> CampaignMenuPilot::ReadOffers(std::vector<Button*>& buttons) const {
  std::vector<UpgradeOffer> offers;
  const MainMenuHomeScene* home = MainMenuHomeScene::Instance;
  const SceneNode* shop = home ? home->ShopUI.Get() : nullptr;
  if (!shop) return offers;
  if (const ShopItemUpgrade* wall = shop->GetScriptInChildren<ShopItemUpgrade>()) {
    Button* button = wall->upgradeButton.Get();
    offers.push_back({std::string(kWallName), UpgradeSide::kWall, GlobalValue::UpgradeStrongWall(),
                      wall->maxUpgrade, wall->coinPrice, button != nullptr});
    buttons.push_back(button);
  }
  for (const ShopCharacterUpgrade* card : shop->GetScriptsInChildren<ShopCharacterUpgrade>()) {
    const UpgradedCharacterParameter* character = card->characterID.Get();
    if (!character) continue;
    const int steps = static_cast<int>(character->UpgradeSteps.size());
    const int next = character->CurrentUpgrade();
    UpgradeOffer offer;
    offer.name = character->ID;
    offer.side = character->ID == kArcherId ? UpgradeSide::kArcher : UpgradeSide::kAllies;
    offer.steps = steps;
    offer.bought = next < 0 ? steps : next;
    offer.price = next >= 0 ? character->UpgradeSteps[static_cast<size_t>(next)].price : 0;
    offer.open = card->isUnlock;
    offers.push_back(offer);
    SceneNode* buy = card->Node().FindDescendant("BuyButton");
    buttons.push_back(buy ? ButtonOf(buy) : nullptr);
  }
  return offers;
}

Routine CampaignMenuPilot::OpenLevel(int level) {
  MainMenuHomeScene* home = MainMenuHomeScene::Instance;
  if (!home) co_return;
  for (int tap = 0; tap < kTapsPerControl && !Shown(home->MapUI); ++tap) {
    if (!TapNamed(&home->Node(), "Home/Play")) {
      run_->Stuck("the main menu has no Play button to tap");
      co_return;
    }
    co_await WaitRealtime(kCampaignTapGap);
  }
  SceneNode* map = home->MapUI.Get();
  Level* button = nullptr;
  if (map && map->ActiveInScene()) {
    for (Level* candidate : map->GetScriptsInChildren<Level>(true)) {
      if (candidate->level == level) button = candidate;
    }
  }
  if (!button) {
    run_->Stuck("the world map shows no button for level " + std::to_string(level));
    co_return;
  }
  // The map opens on the world of the next level; a level on another page is brought into view
  // with the arrow on its side.
  float x = 0.0f;
  for (int turn = 0; turn <= kMaxPageTurns; ++turn) {
    const RectTransform* rect = button->Node().GetScript<RectTransform>();
    if (rect && button->Node().ActiveInScene() && OnScreen(*rect, x)) break;
    if (SceneNode* arrow = map->FindDescendant(x < 0.0f ? "Pre" : "Next")) Tap(ButtonOf(arrow));
    co_await WaitRealtime(kCampaignTapGap);
  }
  if (!Tap(ButtonOf(&button->Node()))) {
    run_->Stuck("the button of level " + std::to_string(level) + " cannot be tapped");
  }
  // The battle loads; this scene and its pilot go with it.
}

// --- The battle ----------------------------------------------------------------------------

void CampaignBattlePilot::Start() {
  if (run_) run_->BattleStarted(GlobalValue::levelPlaying, GlobalValue::SavedCoins());
}

void CampaignBattlePilot::Update() {
  if (!run_ || run_->Finished() || left_) return;
  const AutoplayPilot* battle = battle_.Get();
  if (!battle || !battle->Finished()) return;
  if (!reported_) {
    reported_ = true;
    const AutoplayResult& r = battle->Result();
    run_->BattleEnded(r.result, r.stars, r.seconds, GlobalValue::SavedCoins());
    if (run_->Finished()) return;
  }
  sinceEnd_ += Time::UnscaledDeltaTime();
  if (sinceEnd_ >= kCampaignScreenTimeout) {
    run_->Stuck("the battle's end panel offered no menu button");
    return;
  }
  // Once the panel's menu button has started the loading, this pilot's work is done. Until
  // then the button is tapped, a tap gap after it shows and again after each gap, as a player
  // taps again when a tap did not take (the panel may still be popping in).
  const MenuManager* manager = MenuManager::Instance;
  if (manager && manager->CurrentLoad()) {
    left_ = true;
    return;
  }
  Button* menu = EndPanelMenuButton();
  if (!menu) {
    sinceTap_ = 0.0f;
    return;
  }
  sinceTap_ += Time::UnscaledDeltaTime();
  if (sinceTap_ < kCampaignTapGap || hand_.Busy()) return;
  if (const RectTransform* rect = menu->Node().GetScript<RectTransform>()) {
    if (hand_.Tap(*rect)) sinceTap_ = 0.0f;
  }
}

Button* CampaignBattlePilot::EndPanelMenuButton() const {
  const MenuManager* menu = MenuManager::Instance;
  if (!menu) return nullptr;
  for (const NodeRef* panel : {&menu->VictotyUI, &menu->FailUI}) {
    if (!Shown(*panel)) continue;
    SceneNode* node = panel->Get()->FindDescendant("Menu");
    Button* button = node && node->ActiveInScene() ? ButtonOf(node) : nullptr;
    if (button && button->IsInteractable()) return button;
  }
  return nullptr;
}

void AddCampaignMenuPilot(Scene& scene, CampaignRun* run, ScriptedInputBackend* input) {
  scene.CreateNode("CampaignMenuPilot").AddScript<CampaignMenuPilot>(run, input);
}

void AddCampaignBattlePilot(Scene& scene, CampaignRun* run, ScriptedInputBackend* input) {
  AutoplayPilot& battle = AddAutoplay(scene, input);
  scene.CreateNode("CampaignBattlePilot").AddScript<CampaignBattlePilot>(run, input, &battle);
}

}  // namespace rampart
