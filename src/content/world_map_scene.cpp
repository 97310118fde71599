#include "content/world_map_scene.h"

#include <string>

#include "battle/sound_manager.h"
#include "content/battlefield_builder.h"
#include "content/sound_bank.h"
#include "content/ui_art/ui_kit.h"
#include "content/world_map_builder.h"
#include "frontend/map_scene_loader.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr Color kLoadingBack = Color::Hex(0x0f1620, 0.96f);

/// The loading screen: a dark cover, its title, a bar and the percentage.
void AddLoadingScreen(SceneNode& root, MapSceneLoader& loader) {
  SceneNode& loading =
      ui_kit::AddLoadingScreen(root, "Loading", kLoadingBack, loader.slider, loader.progressText);
  loader.Loading = &loading;
}

// Opens the map on the scene's first frame, once the sound manager has started the scene's
// music, so the map's own music takes over as it does when a player opens the map.
class OpenMapOnStart : public Script {
 public:
  NodeRef map;
  void Start() override {
    if (SceneNode* node = map.Get()) node->SetActive(true);
  }
};

}  // namespace

SceneDefinition WorldMapSceneDefinition() {
  return {std::string(kWorldMapSceneName), kWorldMapSceneBuildIndex, {BuildWorldMapScene}};
}

void BuildWorldMapScene(Scene& scene) {
  auto* sounds = scene.CreateNode("SoundManager").AddScript<SoundManager>();
  FillSoundManagerClips(*sounds, "musicMenu");
  SceneNode& root = scene.CreateNode("MenuUI");
  root.AddScript<Canvas>()->sortingOrder = 10;
  auto* loader = root.AddScript<MapSceneLoader>();
  // The map panel, closed until the scene's first frame.
  SceneNode& panel = ui_kit::Stretched(root, "MapUI");
  panel.SetActive(false);
  BuildWorldMap(panel);
  AddLoadingScreen(root, *loader);
  scene.CreateNode("OpenMap").AddScript<OpenMapOnStart>()->map = &panel;
  AddBlackScreen(scene);
}

}  // namespace rampart
