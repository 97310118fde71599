#include "content/game_scenes.h"

#include "battle/global_value.h"
#include "content/autoplay.h"
#include "content/playing_scene.h"
#include "frontend/fps_display.h"
#include "frontend/localization_manager.h"
#include "frontend/splash_screen.h"

namespace rampart {
namespace {

GameStart g_start;

// Every scene starts with the services that live across loads (the first one made survives,
// later copies remove themselves) and, in a developer's game, the frame-time read-out.
void AddSharedServices(Scene& scene) {
  scene.CreateNode("LocalizationManager").AddScript<LocalizationManager>(true);
  FPSDisplay::AddIfDeveloperMode(scene);
}

SceneDefinition WithSharedServices(SceneDefinition def) {
  def.stages.insert(def.stages.begin(), AddSharedServices);
  return def;
}

void BuildFlash(Scene& scene) {
  SplashScreen* splash = scene.CreateNode("FlashScene").AddScript<SplashScreen>();
  splash->sceneLoad = "Menu";
}

void BuildPlaceholder(Scene& scene, const char* title) {
  SplashScreen* screen = scene.CreateNode("Placeholder").AddScript<SplashScreen>();
  screen->title = title;
  screen->sceneLoad.clear();
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, const GameStart& start) {
  g_start = start;
  scenes.Register(WithSharedServices({"Flash", 0, {BuildFlash}}));
  scenes.Register(
      WithSharedServices({"Menu", 1, {[](Scene& s) { BuildPlaceholder(s, "Rampart"); }}}));
  if (start.level > 0) GlobalValue::levelPlaying = start.level;
  SceneDefinition playing = PlayingSceneDefinition();
  // The run that plays by itself carries its pilot in the battle scene.
  if (start.autoplay) playing.stages.push_back([](Scene& s) { AddAutoplay(s); });
  scenes.Register(WithSharedServices(std::move(playing)));
  scenes.Register(
      WithSharedServices({"Tutorial", 3, {[](Scene& s) { BuildPlaceholder(s, "Tutorial"); }}}));
}

bool GameFinished() {
  return g_start.autoplay && AutoplayFinished();
}

int GameExitStatus() {
  return g_start.autoplay ? AutoplayExitStatus() : 0;
}

}  // namespace rampart
