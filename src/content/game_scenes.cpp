#include "content/game_scenes.h"

#include <string>

#include "battle/global_value.h"
#include "content/ads_setup.h"
#include "content/autoplay.h"
#include "content/campaign_pilots.h"
#include "content/campaign_run.h"
#include "content/main_menu_builder.h"
#include "content/playing_scene.h"
#include "content/sandbox_scene.h"
#include "content/shop_scene.h"
#include "content/tutorial_scene.h"
#include "content/unit_showcase_scene.h"
#include "content/world_map_scene.h"
#include "frontend/localization_manager.h"
#include "frontend/save_notice.h"

namespace rampart {
namespace {

GameStart g_start;

// Services that live across scene loads (the translation table, the advertisement manager with
// the program's ad client) are made once in a boot scene before the first real one, so scene
// builders can already look texts up while they build.
void BuildBoot(Scene& scene) {
  scene.CreateNode("LocalizationManager").AddScript<LocalizationManager>(true);
  InstallGameAdClient();
  AddAdsManager(scene);
}

// The game settings are made with the first scene and kept across loads; in a developer's
// game they draw the frame-time read-out in every scene.
void AddSharedServices(Scene& scene) {
  AddGameMode(scene);
}

// So is the banner that tells the player when their progress cannot be saved. It is made in
// the first scene's last stage, and kept nodes join each later scene after everything it
// builds, so the banner is drawn over the scene's own screen.
void AddSaveNotice(Scene& scene) {
  SaveNotice::AddTo(scene);
}

SceneDefinition WithSharedServices(SceneDefinition def) {
  def.stages.insert(def.stages.begin(), AddSharedServices);
  def.stages.push_back(AddSaveNotice);
  return def;
}

// The menu opens on the panel asked for on the command line the first time only.
void BuildMenu(Scene& scene) {
  MainMenuOptions options;
  options.openPanel.swap(g_start.panel);
  BuildMainMenuScene(scene, options);
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, const GameStart& start) {
  g_start = start;
  scenes.Register({kBootScene, -1, {BuildBoot}});
  scenes.Register(WithSharedServices({kFlashSceneName, kFlashSceneBuildIndex, {BuildFlashScene}}));
  SceneDefinition menu{
      kMenuSceneName, kMenuSceneBuildIndex, {[](Scene& s) { AddMenuSoundManager(s); }, BuildMenu}};
  SceneDefinition playing = PlayingSceneDefinition();
  // A campaign that plays itself has a hand in the menu and one in the battle.
  if (CampaignRun* campaign = start.campaign) {
    ScriptedInputBackend* input = start.pilotInput;
    menu.stages.push_back(
        [campaign, input](Scene& s) { AddCampaignMenuPilot(s, campaign, input); });
    playing.stages.push_back(
        [campaign, input](Scene& s) { AddCampaignBattlePilot(s, campaign, input); });
  }
  scenes.Register(WithSharedServices(std::move(menu)));
  if (start.level > 0) GlobalValue::levelPlaying = start.level;
  // The run that plays by itself carries its pilot in the battle scene.
  if (start.autoplay) {
    ScriptedInputBackend* input = start.pilotInput;
    playing.stages.push_back([input](Scene& s) { AddAutoplay(s, input); });
  }
  scenes.Register(WithSharedServices(std::move(playing)));
  // The guided first battle.
  scenes.Register(WithSharedServices(TutorialSceneDefinition()));
  // A developer's scene for the movement controller: ground, slopes, a wall and a one-way
  // platform with a walking box (rampart --scene sandbox).
  scenes.Register(WithSharedServices({"sandbox", 10, {BuildSandboxScene}}));
  // The combat units on show (rampart --scene units).
  scenes.Register(WithSharedServices(UnitShowcaseSceneDefinition()));
  // The shop as the main menu will hold it, with the player's coins (rampart --scene shop).
  scenes.Register(WithSharedServices(ShopSceneDefinition()));
  // The world map on its own, over the menu's music (rampart --scene map).
  scenes.Register(WithSharedServices(WorldMapSceneDefinition()));
}

bool GameFinished() {
  if (g_start.campaign) return g_start.campaign->Finished();
  return g_start.autoplay && AutoplayFinished();
}

int GameExitStatus() {
  if (g_start.campaign) return g_start.campaign->ExitStatus();
  return g_start.autoplay ? AutoplayExitStatus() : 0;
}

}  // namespace rampart
