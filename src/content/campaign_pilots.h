// The campaign's two pilots, one per screen it passes through. Like the battle's autoplay pilot
// they act only as a player's hand can, by tapping the screens' own buttons through the app's
// input (PilotHand); what they read (prices, steps bought, which panel is open) is what the
// screens show.
//
// CampaignMenuPilot lives in the main menu: it taps Shop, buys by the campaign's policy
// (ChooseUpgrade) with the cards' buy buttons and closes the shop, then taps Play and the next
// level's button on the world map (turning the map's pages with its arrows when the level is on
// another one). CampaignBattlePilot lives in the battle beside the autoplay pilot: it tells the
// campaign when the battle starts and ends, then taps the victory or failure panel's menu
// button. A pilot that cannot find the control it needs, or waits too long, stops the campaign
// (CampaignRun::Stuck) rather than hang.
#pragma once

#include <vector>

#include "content/campaign_shop_policy.h"
#include "content/pilot_hand.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class AutoplayPilot;
class Button;
class CampaignRun;
class Scene;
class ScriptedInputBackend;

/// Real seconds between two taps of the campaign's hand (a quick but not hasty player), and the
/// real seconds a screen may take before the campaign gives up on it.
inline constexpr float kCampaignTapGap = 0.4f;
inline constexpr float kCampaignScreenTimeout = 120.0f;

class CampaignMenuPilot : public Script {
 public:
  /// Both borrowed; a pilot without a run does nothing.
  CampaignMenuPilot(CampaignRun* run, ScriptedInputBackend* input) : run_(run), hand_(input) {}

  void Start() override;
  void Update() override;

 private:
  Routine Drive();
  Routine VisitShop();
  Routine OpenLevel(int level);
  /// The shop's cards as offers, with each card's buy button at the same index.
  std::vector<UpgradeOffer> ReadOffers(std::vector<Button*>& buttons) const;
  bool TapNamed(const SceneNode* under, std::string_view path);
  bool Tap(Button* button);

  CampaignRun* run_;
  PilotHand hand_;
  float waited_ = 0.0f;
};

class CampaignBattlePilot : public Script {
 public:
  CampaignBattlePilot(CampaignRun* run, ScriptedInputBackend* input, AutoplayPilot* battle)
      : run_(run), hand_(input), battle_(battle) {}

  void Start() override;
  void Update() override;

 private:
  /// The shown end panel's menu button; null while none is tappable.
  Button* EndPanelMenuButton() const;

  CampaignRun* run_;
  PilotHand hand_;
  ScriptRef<AutoplayPilot> battle_;
  bool reported_ = false;
  bool left_ = false;
  float sinceEnd_ = 0.0f;
  float sinceTap_ = 0.0f;
};

/// Adds the menu pilot to a main menu scene.
void AddCampaignMenuPilot(Scene& scene, CampaignRun* run, ScriptedInputBackend* input);
/// Adds the autoplay pilot and the battle pilot to a battle scene.
void AddCampaignBattlePilot(Scene& scene, CampaignRun* run, ScriptedInputBackend* input);

}  // namespace rampart
