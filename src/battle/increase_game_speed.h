// IncreaseGameSpeed: the battle's speed button. A press toggles the whole game between normal
// speed and timeSpeedUp by the time scale alone; while the raised speed is on, the marker
// blinks (0.8 s shown, 0.2 s hidden, in scaled time). The label reads the localized "Speed"
// and the factor ("Speed x1", "Speed x2"). Ten seconds after its first frame a hint points at
// the button, unless the button has ever been used ("IncreaseGameSpeedDontShowAgain" is 1):
// using it once hides the hint in this battle and every later one.
#pragma once

#include <string>

#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Text;

class IncreaseGameSpeed : public Script {
 public:
  /// Stored as 1 once the player has used the speed button.
  static constexpr const char* kDontShowAgainKey = "IncreaseGameSpeedDontShowAgain";
  /// Seconds (scaled) from the first frame to the hint.
  static constexpr float kHelperDelay = 10.0f;
  /// How long the marker shows and hides in one blink (scaled seconds).
  static constexpr float kBlinkShown = 0.8f;
  static constexpr float kBlinkHidden = 0.2f;

  /// The raised time scale (a value that is not above 0 is taken as 2, with a warning).
  float timeSpeedUp = 2.0f;
  NodeRef blinkingObj;
  ScriptRef<Text> speedTxt;
  NodeRef helperObj;

  /// Registers the timed hint.
  void Awake() override;
  /// The label at x1, the hint hidden and scheduled.
  void Start() override;
  /// A pause or the end panels switch the button off, which ends the blink; coming back at a
  /// raised speed starts it again.
  void OnEnable() override;

  /// Bound to the button: toggles between 1 and timeSpeedUp, with its sound.
  void ChangeSpeed();
  /// Shows the hint unless the button has been used in any battle.
  void ShowHelper();

  /// The label for a factor: the localized "Speed", " x" and the factor in its shortest
  /// decimal form (2 → "Speed x2", 1.5 → "Speed x1.5").
  static std::string SpeedLabel(float factor);

 private:
  Routine Blink();
  float RaisedScale();
  void SetLabel(float factor);
};

}  // namespace rampart
