// The battle menus on the headless loop (see menus/menu_fixture.h) with a main camera in the
// scene, for the speed button and the hints: helpers to reach the speed button's parts, to
// start a battle with the clock marked at the HUD's first frame, and to replay a later battle.
#pragma once

#include <string>

#include "battle/helper_swipe.h"
#include "battle/increase_game_speed.h"
#include "battle/tutorial.h"
#include "menus/menu_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace rampart {

class SpeedTest : public MenuTest {
 protected:
  SpeedTest() {
    harness.loop.Scenes().Register({"Field",
                                    3,
                                    {BuildBattleCore,
                                     [](Scene& s) {
                                       SceneNode& camera = s.CreateNode("Main Camera");
                                       camera.SetTag("MainCamera");
                                       camera.AddScript<Camera>();
                                     },
                                     [](Scene& s) { AddBattleMenus(s); }}});
  }

  /// Loads the battle with a camera and runs to the HUD's first frame (the speed button's and
  /// the hints' Start); the clock is marked there.
  void StartField() {
    harness.loop.Scenes().LoadSceneNow("Field");
    harness.Step(1);
    while (!Shown("UI"))
      harness.Step(1);
    harness.Step(1);
    Mark();
    ASSERT_EQ(game().State(), GameManager::GameState::Playing);
  }

  IncreaseGameSpeed& speed() { return *Ui(kSpeedButtonPath)->GetScript<IncreaseGameSpeed>(); }
  std::string Label() { return speed().speedTxt->text; }
  bool MarkerShown() { return speed().blinkingObj->ActiveSelf(); }
  void TapSpeed() { Tap(kSpeedButtonPath); }

  Helper_Swipe& swipe() { return *Ui(kSwipeHelperPath)->GetScript<Helper_Swipe>(); }
  SceneNode& camera() { return Camera::MainIn(scene())->Node(); }
  void MoveCamera(float dx) { camera().Translate({dx, 0.0f, 0.0f}); }

  CanvasGroup& firstShotGroup() { return *Ui(kFirstShotHintPath)->GetScript<CanvasGroup>(); }

  SettingsStore& store() { return Services::Store(); }
};

}  // namespace rampart
