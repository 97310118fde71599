// The game's advertisement wiring: which ad client the program uses (the device helper's on
// Android, the desktop stand-in elsewhere) and the manager that the boot scene keeps for every
// scene.
#pragma once

#include "frontend/desktop_ad_client.h"

namespace rampart {

class AdsManager;
class IGameAdClient;
class Scene;

/// Installs the program's ad client as IGameAdClient::Shared, once per program (later calls
/// return the same client): GameAndroidAdClient on Android; elsewhere a DesktopAdClient with
/// the settings of data/ads/desktop.json and the screens of GameDesktopAdScreens.
IGameAdClient& InstallGameAdClient();

/// The desktop client's screens, built over the running game's active scene.
DesktopAdScreens GameDesktopAdScreens();

/// Adds the advertisement manager on a node "AdsManager" of `scene`; it keeps itself across
/// scene loads (a second one removes itself).
AdsManager* AddAdsManager(Scene& scene);

}  // namespace rampart
