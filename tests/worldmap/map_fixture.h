// The world map on the headless loop: memory store, recording audio, recording renderer and
// scripted pointer and keys. The map is opened in its own scene ("map", with the menu's sound
// manager, the black screen and a loading screen); "Playing" and "Menu" are empty scenes the map
// can leave for. A scratch data folder can replace the shipped one (a test level table).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "battle/black_screen_ui.h"
#include "battle/global_value.h"
#include "content/playing_scene.h"
#include "content/world_map_builder.h"
#include "content/world_map_scene.h"
#include "frontend/level.h"
#include "frontend/map_controller_ui.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/resources/resources.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/render_harness.h"

namespace rampart {

/// A folder of its own below the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    path_ =
        std::filesystem::temp_directory_path() /
        ("rampart-worldmap-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& relative, std::string_view text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::filesystem::path path_;
};

/// A level table of `count` levels, twelve to a world, each with one wave of `enemies` goblins.
inline std::string LevelTableText(int count, int enemies = 3) {
  std::string text = "{ \"levels\": [";
  for (int level = 1; level <= count; ++level) {
    if (level > 1) text += ",";
    text += "{\"level\":" + std::to_string(level) +
            ",\"world\":" + std::to_string((level - 1) / 12 + 1) +
            ",\"givenMana\":500,\"enemyFortrestLevel\":1,\"waves\":[{\"wait\":1,\"enemySpawns\":"
            "[{\"enemy\":\"Goblin\",\"numberEnemy\":" +
            std::to_string(enemies) + ",\"wait\":1,\"rate\":1}]}]}";
  }
  return text + "] }";
}

inline std::string ShippedDataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

class WorldMapTest : public ::testing::Test {
 protected:
  WorldMapTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    UseData(ShippedDataDir());
    harness.loop.Scenes().Register(WorldMapSceneDefinition());
    harness.loop.Scenes().Register({"Playing", 2, {[](Scene&) {}}});
    harness.loop.Scenes().Register({"Menu", 1, {[](Scene&) {}}});
  }
  ~WorldMapTest() override {
    ResetLevelTableCache();
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    Services::SetDeveloperMode(false);
  }

  /// Reads the game's data (the level table) from `dir` from now on.
  void UseData(const std::string& dir) {
    Services::SetData(std::make_unique<Resources>(dir));
    ResetLevelTableCache();
  }

  /// Stores the progress: the level reached and the stars of levels 1, 2, ….
  void Progress(int levelPass, std::initializer_list<int> stars = {}) {
    GlobalValue::LevelPass(levelPass);
    int level = 1;
    for (int s : stars)
      GlobalValue::LevelStar(level++, s);
  }

  /// Opens the map scene and runs its first two frames (the map opens, then the level buttons
  /// set themselves up).
  void Open() {
    ASSERT_TRUE(harness.loop.Scenes().LoadSceneNow(kWorldMapSceneName));
    harness.Step(2);
    audio().ClearEvents();
  }

  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }
  SceneNode& mapRoot() { return *scene().FindNode(kWorldMapNodeName, true); }
  /// The host's map panel, which opens and closes the map.
  SceneNode& panel() { return *mapRoot().Parent(); }
  MapControllerUI& map() { return *mapRoot().GetScript<MapControllerUI>(); }
  SceneNode* Node(std::string_view path) { return mapRoot().FindChild(path); }
  Level& LevelButton(int number) {
    const int world = (number - 1) / kLevelsPerWorld + 1;
    SceneNode* node =
        Node("BlockLevel/World" + std::to_string(world) + "/Level" + std::to_string(number));
    EXPECT_NE(node, nullptr) << number;
    return *node->GetScript<Level>();
  }
  static bool Shown(const NodeRef& node) { return node.Get() && node.Get()->ActiveInScene(); }
  bool Tappable(int number) {
    const Button* b = LevelButton(number).Node().GetScript<Button>();
    return b->IsInteractable();
  }
  /// True when the level's button lies inside the window (its page is the one shown).
  bool OnScreen(int number) {
    const Rect r = LevelButton(number).Node().GetScript<RectTransform>()->ScreenRect();
    const PixelSize size = harness.backend.OutputSize();
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(size.width) &&
           r.y + r.height <= static_cast<float>(size.height);
  }
  float BlackScreenAlpha() {
    return BlackScreenUI::instance ? BlackScreenUI::instance->canvas->alpha : 0.0f;
  }

  /// Taps the middle of a node and runs the frame that handles the tap.
  void Tap(SceneNode& node) {
    harness.input.Click(node.GetScript<RectTransform>()->ScreenRect().Center());
    harness.Step(1);
  }
  void Tap(std::string_view path) {
    SceneNode* node = Node(path);
    ASSERT_NE(node, nullptr) << path;
    Tap(*node);
  }
  void Press(Key key) {
    harness.input.Tap(key);
    harness.Step(1);
  }
  void RunSeconds(double seconds) { harness.loop.RunFor(seconds); }

  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
};

}  // namespace rampart
