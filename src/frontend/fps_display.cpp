/*
 * Smooths the real frame time in Update and draws it as text in OnGUI, while Start sends the
 * wanted window size through ScreenMode. ScreenMode keeps its handler and last request in one
 * program-wide state, so a request outlives the script that made it. WriteReadout does the
 * formatting for both the drawn label and FormatReadout, which keeps the two texts the same.
 */
#include "frontend/fps_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/gui.h"
#include "platform/engine/services.h"
#include "platform/render/camera.h"

namespace rampart {
namespace {

struct ScreenModeState {
  ScreenMode::Handler handler;
  std::optional<ScreenMode::Request> last;
};

ScreenModeState& ModeState() {
  // Built on first use, so it is ready whichever caller comes first.
  static ScreenModeState state;
  return state;
}

// The whole-number part of a float, kept inside the int range (NaN reads 0).
int WholePart(float v) {
  // NaN is the one value that does not equal itself.
  if (!(v == v)) return 0;
  // INT_MAX rounds up to 2147483648 as a float, so the test must be >=; casting that value to int
  // would be undefined.
  if (v >= static_cast<float>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (v <= static_cast<float>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(v);
}

// Writes the read-out into `out` without allocating; returns its length.
size_t WriteReadout(float smoothed, char* out, size_t size) {
  const double ms = static_cast<double>(smoothed) * 1000.0;
  const double fps = 1.0 / static_cast<double>(smoothed);
  int n = 0;
  // A smoothed time of 0, as before the first Update, makes the rate infinite, and the branch
  // below prints a sign for it. A time of 0.02 prints "20.0 ms (50 fps)".
  if (std::isfinite(fps)) {
    n = std::snprintf(out, size, "%.1f ms (%.0f fps)", ms, fps);
  } else {
    n = std::snprintf(out, size, "%.1f ms (%s fps)", ms, fps > 0 ? "∞" : "-∞");
  }
  // snprintf returns the length the full text would have had, so a cut text must be capped to what
  // the buffer holds.
  return n < 0 ? 0 : std::min(static_cast<size_t>(n), size - 1);
}

}  // namespace

void ScreenMode::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Log::Warning("Screen: refused the resolution " + std::to_string(width) + "x" +
                 std::to_string(height));
    return;
  }
  ScreenModeState& state = ModeState();
  // Stored before the handler is called, so LastRequest() already gives the new request inside it.
  state.last = Request{width, height, fullScreen};
  if (state.handler) state.handler(*state.last);
}

void ScreenMode::SetHandler(Handler handler) {
  ModeState().handler = std::move(handler);
}

std::optional<ScreenMode::Request> ScreenMode::LastRequest() {
  return ModeState().last;
}

void ScreenMode::Reset() {
  ModeState() = ScreenModeState{};
}

void FPSDisplay::Start() {
  Node().KeepAcrossLoads();
  ScreenMode::SetResolution(WholePart(resolution.x), WholePart(resolution.y), true);
  Time::SetTargetFrameRate(setFPS);
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time. Starting from 0 with steady 0.02 s frames
  // it reads 0.002, then 0.0038, so the first read-outs show too high a rate.
  deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::FormatReadout(float smoothed) {
  char buffer[64];
  return std::string(buffer, WriteReadout(smoothed, buffer, sizeof buffer));
}

void FPSDisplay::OnGUI() {
  if (showInfor) DrawReadout(deltaTime);
}

void FPSDisplay::DrawReadout(float smoothed) {
  const int width = Screen::Width();
  const int height = Screen::Height();
  // Integer arithmetic rounds down: a height of 720 gives 14, and a height under 50 gives 0.
  const int h = height * 2 / 100;
  GuiStyle style;
  style.fontSize = h;
  style.alignment = TextAlign::TopLeft;
  style.textColor = {0.0f, 0.0f, 0.5f, 1.0f};
  const float w = static_cast<float>(width);
  const float fh = static_cast<float>(h);
  // Formatted into stack buffers: this runs every frame.
  char readout[64];
  Gui::Label({0.0f, 0.0f, w, fh}, {readout, WriteReadout(smoothed, readout, sizeof readout)},
             style);
  char size[32];
  const int n = std::snprintf(size, sizeof size, "%dx%d", width, height);
  Gui::Label({250.0f, 0.0f, w, fh}, {size, n < 0 ? 0 : static_cast<size_t>(n)}, style);
}

SceneNode* FPSDisplay::AddIfDeveloperMode(Scene& scene) {
  if (!Services::DeveloperMode()) return nullptr;
  SceneNode& node = scene.CreateNode("FPSDisplay");
  node.AddScript<FPSDisplay>();
  return &node;
}

}  // namespace rampart
