/*
 * Picks the ad client for the platform, publishes it as the shared one, and gives the desktop
 * client the callbacks that build its two screens. Those callbacks look up the active scene when
 * they run, not when they are made, so the client can be installed before a scene is up.
 */
#include "content/ads_setup.h"

#include <memory>

#include "content/ad_screens_builder.h"
#include "frontend/ads_manager.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/engine/services.h"

#ifdef __ANDROID__
#include "frontend/game_android_ad_client.h"
#endif

namespace rampart {
namespace {

Scene* ActiveScene() {
  SceneManager* scenes = SceneManager::Current();
  return scenes ? scenes->ActiveScene() : nullptr;
}

}  // namespace

DesktopAdScreens GameDesktopAdScreens() {
  DesktopAdScreens screens;
  screens.showVideoCard = [](float seconds) -> DesktopVideoCard* {
    Scene* scene = ActiveScene();
    return scene ? BuildDesktopVideoCard(*scene, seconds) : nullptr;
  };
  screens.showPolicy = [] {
    Scene* scene = ActiveScene();
    // False reports that nothing was put on screen, as the null card does in showVideoCard.
    if (!scene) return false;
    BuildDesktopPolicyPanel(*scene);
    return true;
  };
  return screens;
}

IGameAdClient& InstallGameAdClient() {
#ifdef __ANDROID__
  IGameAdClient& client = GameAndroidAdClient::Instance();
#else
  // Made once and kept to the end of the program: managers hold on to it.
  static const std::unique_ptr<DesktopAdClient> desktop = std::make_unique<DesktopAdClient>(
      LoadDesktopAdSettings(Services::Data()), GameDesktopAdScreens());
  IGameAdClient& client = *desktop;
#endif
  // A repeated call publishes the same object again, so earlier references to the client stay
  // good.
  IGameAdClient::SetShared(&client);
  return client;
}

AdsManager* AddAdsManager(Scene& scene) {
  return scene.CreateNode("AdsManager").AddScript<AdsManager>();
}

}  // namespace rampart
