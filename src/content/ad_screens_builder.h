// The advertisement screens as node trees, in the battle UI's painted style:
// - the coins-for-video item (PlexaAdsitem) as a shop panel, for the shop page to place;
// - the desktop rewarded-video card (DesktopVideoCard) and the desktop privacy text, each a
//   canvas of its own over whatever scene is active.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace rampart {

class Scene;
class SceneNode;
class PlexaAdsitem;
class DesktopVideoCard;

/// The size of the coins-for-video panel in canvas units (the character upgrade panels' size,
/// so it sits in the same grid).
inline constexpr Vec2 kPlexaAdsitemPanelSize{340.0f, 300.0f};

struct PlexaAdsitemPanelSpec {
  /// Top-left corner of the panel inside its parent, canvas units from the parent's top-left
  /// (x right, y down).
  Vec2 position{0.0f, 0.0f};
};

/// Builds the coins-for-video panel under `parent` (which must lie under a canvas): a node
/// "PlexaAdsitem" with the script, the title "FREE COINS", a coin picture, the reward label
/// (rewardedTxt) and the "WATCH VIDEO" button (but) wired to WatchVideoAd. Returns the script.
PlexaAdsitem* BuildPlexaAdsitemPanel(SceneNode& parent, const PlexaAdsitemPanelSpec& spec = {});

/// The sorting order of the desktop ad screens' canvases: over every other canvas.
inline constexpr int kAdScreenSortingOrder = 100;

/// Builds the rewarded-video card of `seconds` as a new root "DesktopVideoCard" of `scene`:
/// a dimmed cover that takes every tap, the card with its title, a message, the countdown,
/// a bar of the time run, and a close button ("Close") wired to Close. Returns the script.
DesktopVideoCard* BuildDesktopVideoCard(Scene& scene, float seconds);

/// Names the save file the privacy text shows (the file the game was given to keep its
/// progress in); empty, the default, names the user data folder the usual save lives in.
void SetPolicySaveFile(std::string path);

/// Builds the privacy text as a new root "PrivacyPolicy" of `scene`: what the game stores,
/// where, and that nothing leaves the machine, with a "CLOSE" button that removes it.
SceneNode& BuildDesktopPolicyPanel(Scene& scene);

}  // namespace rampart
