// A battle scene with the real menu tree on the headless loop: memory store, recording audio,
// recording renderer and scripted pointer input. The scene "Battle" holds a sound manager with
// the game's clips, the controller, the mana holder, one player fortress of 1000 health and the
// battle menus; it is built in two stages (the menus in the second), so a background load of it
// reports 0.45 after its first stage. "Menu" is an empty scene for the home buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "battle/menu_manager.h"
#include "battle/sound_manager.h"
#include "battle/ui_ui.h"
#include "content/battle_menus_builder.h"
#include "content/sound_bank.h"
#include "defence/the_fortrest.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "support/render_harness.h"

namespace rampart {

inline void BuildBattleCore(Scene& scene) {
  FillSoundManagerClips(*scene.CreateNode("SoundManager").AddScript<SoundManager>(), "musicBattle");
  scene.CreateNode("GameManager").AddScript<GameManager>();
  scene.CreateNode("LevelManager").AddScript<LevelManager>();
  auto* fortress = scene.CreateNode("PlayerFortress").AddScript<TheFortrest>();
  fortress->fortrestLevels = {FortrestLevel{1000.0f, {Sprite{}}}};
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    harness.loop.Scenes().Register(
        {"Battle", 1, {BuildBattleCore, [](Scene& s) { AddBattleMenus(s); }}});
    harness.loop.Scenes().Register({"Menu", 2, {[](Scene&) {}}});
  }
  ~MenuTest() override {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
  }

  /// Loads the battle now and runs its first frame (the menus' start routines begin).
  void OpenBattle() {
    harness.loop.Scenes().LoadSceneNow("Battle");
    harness.Step(1);
  }
  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }
  MenuManager& menu() { return *MenuManager::Instance; }
  GameManager& game() { return *GameManager::Instance; }
  TheFortrest& fortress() { return *scene().FindScript<TheFortrest>(); }
  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  /// A node of the menu tree by its path below the canvas node.
  SceneNode* Ui(std::string_view path) {
    SceneNode* root = scene().FindNode(kBattleUiNodeName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  bool Shown(std::string_view path) {
    SceneNode* node = Ui(path);
    return node != nullptr && node->ActiveInScene();
  }
  /// Taps the middle of a control and runs the frame that handles the tap.
  void Tap(std::string_view path) {
    SceneNode* node = Ui(path);
    ASSERT_NE(node, nullptr) << path;
    Rect r = node->GetScript<RectTransform>()->ScreenRect();
    harness.input.Click(r.Center());
    harness.Step(1);
  }

  /// Presses a key and runs the frame that handles it.
  void Press(Key key) {
    harness.input.Tap(key);
    harness.Step(1);
  }

  /// Starts a clock of scaled game time; RunTo runs frames until that much has passed.
  void Mark() { mark_ = Time::ElapsedTimePrecise(); }
  void RunTo(double seconds) {
    while (Time::ElapsedTimePrecise() - mark_ < seconds - 1e-9)
      harness.Step(1);
  }
  void RunFrames(int frames) { harness.Step(frames); }

  /// Opens the battle and runs past the start banner.
  void StartBattle() {
    OpenBattle();
    Mark();
    RunTo(1.1);
    ASSERT_EQ(game().State(), GameManager::GameState::Playing);
  }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;

 private:
  double mark_ = 0.0;
};

}  // namespace rampart
