// TutorialGuide: the guided first battle (the scene "Tutorial"). It takes the player through
// the battle's controls one step at a time, each with its text on a plate at the top of the
// screen and a hand that shows where to act, and each waiting for the player:
//
//   Watch    the archer aims and shoots by himself; once he has shot, "GOT IT" (or Enter or
//            Space) goes on;
//   Drag     drag the view (or move it with the keys) far enough across the field;
//   Summon   summon an ally with a summon button (left out when the battle has none);
//   SpeedUp  raise the game speed with the speed button;
//   Win      destroy the enemy fortress; the battle's victory ends the tutorial.
//
// Until the last step neither fortress can fall (each is held at a share of its health), and
// the player's fortress never falls: the tutorial cannot be lost. The guide sits on the HUD, so
// the pause hides it and it waits meanwhile.
#pragma once

#include <string_view>
#include <vector>

#include "combat/i_listener.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class BuyCharacterBtn;
class CameraController;
class Player_Archer;
class RectTransform;
class Text;
class TheFortrest;

class TutorialGuide : public Script, public IListener {
 public:
  enum class Step { Watch, Drag, Summon, SpeedUp, Win, Done };

  /// The plate with the step's text, and the step counter.
  NodeRef panel;
  ScriptRef<Text> message;
  ScriptRef<Text> counter;
  /// The button that ends the Watch step once the archer has shot.
  NodeRef okButton;
  /// The hands: one pointing up at a control above it, one pointing down at a control below
  /// it; the swipe picture of the Drag step.
  NodeRef handUp;
  NodeRef handDown;
  NodeRef swipe;
  /// What the hands point at: the speed button and the summon buttons (the first unlocked
  /// one). Without summon buttons the Summon step is left out.
  ScriptRef<RectTransform> speedButton;
  std::vector<ScriptRef<BuyCharacterBtn>> summonButtons;
  /// World units the view must move for the Drag step.
  float dragDistance = 3.0f;
  /// Shares of full health the fortresses are held at (the enemy's until the last step).
  float enemyFloor = 0.5f;
  float playerFloor = 0.4f;

  /// Finds the camera, the archers and the fortresses and shows the first step.
  void Start() override;
  /// Tests whether the step is done and moves on; Enter or Space confirms the Watch step.
  void Update() override;
  /// Holds the fortresses at their floors and keeps the hands on their controls.
  void LateUpdate() override;

  /// Bound to the "GOT IT" button: ends the Watch step once the archer has shot.
  void Confirm();
  /// The battle is won: the guide is done.
  void ISuccess() override;

  Step CurrentStep() const { return step_; }
  /// The step's place (from 1) and the number of steps of this battle.
  int StepNumber() const;
  int StepCount() const;
  /// The translation key of a step's text.
  static std::string_view TextKey(Step step);

 private:
  bool HasSummonStep() const { return !summonButtons.empty(); }
  bool AllySummoned() const;
  bool StepDone() const;
  bool ArcherHasShot() const;
  void Enter(Step step);
  void ShowStep();
  void HoldFortresses();
  void PlaceHands();

  Step step_ = Step::Watch;
  ScriptRef<CameraController> camera_;
  float cameraStartX_ = 0.0f;
  std::vector<ScriptRef<TheFortrest>> fortresses_;
  std::vector<ScriptRef<Player_Archer>> archers_;
};

}  // namespace rampart
