#include "content/game_scenes.h"

#include "battle/global_value.h"
#include "content/playing_scene.h"
#include "frontend/splash_screen.h"

namespace rampart {
namespace {

GameStart g_start;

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
  scenes.Register({"Flash", 0, {BuildFlash}});
  scenes.Register({"Menu", 1, {[](Scene& s) { BuildPlaceholder(s, "Rampart"); }}});
  if (start.level > 0) GlobalValue::levelPlaying = start.level;
  scenes.Register(PlayingSceneDefinition());
  scenes.Register({"Tutorial", 3, {[](Scene& s) { BuildPlaceholder(s, "Tutorial"); }}});
}

bool GameFinished() {
  return false;
}

int GameExitStatus() {
  return 0;
}

}  // namespace rampart
