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
constexpr Color kLoadingBar = Color::Hex(0x4fb3ff);

/// The loading screen: a dark cover, its title, a bar and the percentage.
void AddLoadingScreen(SceneNode& root, MapSceneLoader& loader) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& loading = ui_kit::Stretched(root, "Loading");
  ui_kit::AddCover(loading, kLoadingBack);
  ui_kit::AddLocalizedText(ui_kit::Centered(loading, "Title", {0.0f, 60.0f}, {600.0f, 60.0f}),
                           "LOADING...", {.size = 40});
  const Vec2 barSize{540.0f, 36.0f};
  SceneNode& bar = ui_kit::Centered(loading, "Bar", {0.0f, 0.0f}, barSize);
  ui_kit::AddFrame(bar, art.barBack, barSize).raycastTarget = false;
  SceneNode& area = ui_kit::Stretched(bar, "Fill Area", 5.0f);
  auto* slider = area.AddScript<Slider>();
  slider->interactable = false;
  slider->disabledColor = Color::White();
  SceneNode& fill = ui_kit::Stretched(area, "Fill");
  Image& image = ui_kit::AddFrame(fill, art.barFill, barSize - Vec2{10.0f, 10.0f}, kLoadingBar);
  image.raycastTarget = false;
  image.type = ImageType::Filled;
  slider->fillRect = fill.GetScript<RectTransform>();
  slider->SetValueWithoutNotify(0.0f);
  loader.slider = slider;
  loader.progressText = &ui_kit::AddText(
      ui_kit::Centered(loading, "Percent", {0.0f, -52.0f}, {200.0f, 44.0f}), "0%", {.size = 30});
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
