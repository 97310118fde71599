#include "content/world_map_scene.h"

#include <string>

#include "battle/sound_manager.h"
#include "content/battlefield_builder.h"
#include "content/sound_bank.h"
#include "content/ui_art/ui_elements.h"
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
  SceneNode& loading = ui::Stretched(root, "Loading");
  ui::AddCover(loading, kLoadingBack);
  ui::AddLocalizedLabel(ui::Centered(loading, "Title", {0.0f, 60.0f}, {600.0f, 60.0f}),
                        "LOADING...", {.size = 40});
  const Vec2 barSize{540.0f, 36.0f};
  SceneNode& bar = ui::Centered(loading, "Bar", {0.0f, 0.0f}, barSize);
  ui::AddFrame(bar, art.barBack, barSize);
  SceneNode& area = ui::Stretched(bar, "Fill Area", 5.0f);
  auto* slider = area.AddScript<Slider>();
  slider->interactable = false;
  slider->disabledColor = Color::White();
  SceneNode& fill = ui::Stretched(area, "Fill");
  Image& image = ui::AddFrame(fill, art.barFill, barSize - Vec2{10.0f, 10.0f});
  image.color = kLoadingBar;
  image.type = ImageType::Filled;
  slider->fillRect = fill.GetScript<RectTransform>();
  slider->SetValueWithoutNotify(0.0f);
  loader.slider = slider;
  loader.progressText = &ui::AddLabel(
      ui::Centered(loading, "Percent", {0.0f, -52.0f}, {200.0f, 44.0f}), "0%", {.size = 30});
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
  SceneNode& panel = ui::Stretched(root, "MapUI");
  panel.SetActive(false);
  BuildWorldMap(panel);
  AddLoadingScreen(root, *loader);
  scene.CreateNode("OpenMap").AddScript<OpenMapOnStart>()->map = &panel;
  AddBlackScreen(scene);
}

}  // namespace rampart
