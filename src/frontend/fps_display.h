// FPSDisplay: a developer read-out of the smoothed frame time, the frame rate and the screen
// resolution, drawn in the immediate-mode pass. On its first frame it keeps its node across
// scene loads, asks for full screen at `resolution` and sets the target frame rate, so a
// player's game must not carry it: scenes add it through AddIfDeveloperMode (the game was
// started with --dev).
//
// ScreenMode is the seam through which a script asks for a screen resolution and full screen:
// the app installs a handler that applies the request to its window; without one (headless
// runs, tests) the request is only remembered.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Scene;
class SceneNode;

class ScreenMode {
 public:
  struct Request {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
  };
  using Handler = std::function<void(const Request&)>;

  /// Asks for a resolution; sizes below 1 pixel are refused with a warning.
  static void SetResolution(int width, int height, bool fullScreen);
  /// Installs the function that applies requests (an empty one removes it).
  static void SetHandler(Handler handler);
  /// The last accepted request, if any.
  static std::optional<Request> LastRequest();
  /// Forgets the handler and the last request.
  static void Reset();
};

class FPSDisplay : public Script {
 public:
  /// Draw the read-out.
  bool showInfor = true;
  /// Screen resolution asked for on the first frame (whole-number parts), full screen.
  Vec2 resolution{1280.0f, 720.0f};
  /// Target frame rate set on the first frame.
  int setFPS = 60;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  /// The smoothed real frame time in seconds.
  float SmoothedDeltaTime() const { return deltaTime; }
  /// "16.7 ms (60 fps)" for a smoothed frame time of 1/60 s.
  static std::string FormatReadout(float deltaTime);
  /// Draws the read-out for a smoothed frame time: the times at (0, 0), the screen resolution
  /// at (250, 0), both in labels a fiftieth of the screen high. Call it only from OnGUI; it
  /// does not allocate.
  static void DrawReadout(float smoothed);

  /// A node carrying a read-out when the game runs in developer mode; null (and nothing
  /// added) otherwise.
  static SceneNode* AddIfDeveloperMode(Scene& scene);

 private:
  float deltaTime = 0.0f;
};

}  // namespace rampart
