// The real main menu on the headless loop: memory store, recording audio and renderer, scripted
// input and a recording web opener. "Menu" is the game's menu with the game settings beside it;
// "Playing" is a stand-in battle of three empty stages, so a background load of it reports
// 0.3, 0.6 and 0.9 on three frames before it takes over; "Tutorial" is empty and "Flash" (build
// index 0) is what a full wipe goes back to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "content/main_menu_builder.h"
#include "content/playing_scene.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/engine/url_opener.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/render_harness.h"

namespace rampart {

class MainMenuTest : public ::testing::Test {
 protected:
  explicit MainMenuTest(PixelSize screen = {1280, 720}) : harness(screen) {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    auto opener = std::make_unique<RecordingUrlOpener>();
    urls = opener.get();
    Services::SetUrlOpener(std::move(opener));
    SceneManager& scenes = harness.loop.Scenes();
    // The harness's own scene steps aside for the game's first scene.
    scenes.Register({"Test", 99, {}});
    scenes.Register({"Flash", 0, {[](Scene&) {}}});
    scenes.Register({"Menu",
                     1,
                     {[](Scene& s) { AddGameMode(s); }, [](Scene& s) { AddMenuSoundManager(s); },
                      [this](Scene& s) {
                        if (extraStage) extraStage(s);
                        BuildMainMenuScene(s, options);
                      }}});
    auto empty = [](Scene&) {};
    scenes.Register({"Playing", 2, {empty, empty, empty}});
    scenes.Register({"Tutorial", 3, {empty}});
  }
  ~MainMenuTest() override {
    harness.loop.Scenes().Shutdown();
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
  }

  /// Loads the menu now and runs its first frame.
  void OpenMenu() {
    harness.loop.Scenes().LoadSceneNow("Menu");
    harness.Step(1);
  }
  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }
  MainMenuHomeScene& home() { return *MainMenuHomeScene::Instance; }
  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  /// A node of the menu by its path below the menu's canvas.
  SceneNode* Ui(std::string_view path) {
    SceneNode* root = scene().FindNode(kMenuCanvasName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  bool Shown(std::string_view path) {
    SceneNode* node = Ui(path);
    return node != nullptr && node->ActiveInScene();
  }
  Button* ButtonAt(std::string_view path) {
    SceneNode* node = Ui(path);
    return node ? node->GetScript<Button>() : nullptr;
  }
  /// Taps the middle of a control and runs the frame that handles the tap.
  void Tap(std::string_view path) {
    SceneNode* node = Ui(path);
    ASSERT_NE(node, nullptr) << path;
    harness.input.Click(node->GetScript<RectTransform>()->ScreenRect().Center());
    harness.Step(1);
  }
  /// Presses a key and runs the frame that handles it.
  void Press(Key key) {
    harness.input.Tap(key);
    harness.Step(1);
  }
  /// Runs frames for `seconds` of game time (panels pop in over a quarter of a second).
  void Run(double seconds) { harness.loop.RunFor(seconds); }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
  RecordingUrlOpener* urls = nullptr;
  MainMenuOptions options;
  /// Anything else the menu scene should hold, made before the menu.
  std::function<void(Scene&)> extraStage;
};

}  // namespace rampart
