#include "frontend/map_scene_loader.h"

#include "frontend/main_menu_home_scene.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// A background load reports at most this much progress before the scene is activated.
constexpr float kLoadProgressEnd = 0.9f;
// Hundredths of a percent forgiven when the percentage is truncated.
constexpr float kPercentSlack = 0.01f;

}  // namespace

void MapSceneLoader::Awake() {
  Instance = this;
  if (SceneNode* loading = Loading.Get()) loading->SetActive(false);
}

void MapSceneLoader::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

float MapSceneLoader::BarValue(float progress) {
  return math::Clamp01(progress / kLoadProgressEnd);
}

std::string MapSceneLoader::PercentText(float progress) {
  // A whisker above the truncation: the last stage of a load reports 0.9 as a float product a
  // hair below it, which would read "99%" on a finished bar.
  return std::to_string(math::SaturatingTruncate(BarValue(progress) * 100.0f + kPercentSlack)) +
         "%";
}

void MapSceneLoader::LoadScene(std::string sceneName) {
  if (load_) return;
  StartRoutine(LoadAsynchronously(std::move(sceneName)), "LoadAsynchronously");
}

Routine MapSceneLoader::LoadAsynchronously(std::string sceneName) {
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) {
    Log::Error("MapSceneLoader: no scene manager to load '" + sceneName + "'");
    co_return;
  }
  load_ = scenes->LoadSceneAsync(sceneName);
  // An unknown scene is refused (and logged) by the scene manager; the map stays usable.
  if (!load_) co_return;
  if (SceneNode* loading = Loading.Get()) loading->SetActive(true);
  while (!load_->IsDone()) {
    const float progress = load_->Progress();
    if (Slider* bar = slider.Get()) bar->SetValue(BarValue(progress));
    if (Text* label = progressText.Get()) label->text = PercentText(progress);
    co_await NextFrame();
  }
}

void LoadSceneFromMap(std::string_view sceneName) {
  // In the main menu the menu loads the battle, on its own loading screen.
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance) {
    home->LoadScene(std::string(sceneName));
    return;
  }
  if (MapSceneLoader* loader = MapSceneLoader::Instance) {
    loader->LoadScene(std::string(sceneName));
    return;
  }
  if (SceneManager* scenes = SceneManager::Current()) {
    (void)scenes->LoadSceneAsync(sceneName);
  } else {
    Log::Error("LoadSceneFromMap: no scene manager to load '" + std::string(sceneName) + "'");
  }
}

void CloseWorldMap(SceneNode& /*map*/) {
  // In the main menu the map is one of its panels: it closes behind the black screen.
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance) {
    home->OpenMap(false);
    return;
  }
  if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene(kMapHomeSceneName);
}

}  // namespace rampart
