// The game window: SDL video, a resizable high-DPI-aware window and its renderer (accelerated
// when the machine has one, SDL's software renderer otherwise). Opening fails with a message
// the caller can show when there is no display to open a window on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/render/pixel.h"

struct SDL_Window;
struct SDL_Renderer;

namespace rampart {

struct WindowOptions {
  std::string title = "Rampart";
  /// Size in screen points (before high-DPI scaling), as given by --window WxH.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  /// Skip the accelerated renderer.
  bool softwareRenderer = false;
};

class SdlWindow {
 public:
  /// Opens the window, or returns null and sets error. When no display can be reached (SDL
  /// could not start video, or fell back to a driver without a screen that nobody asked for),
  /// the message says so and points to --headless.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  /// The size of the first display in screen points; nothing when no display can be reached
  /// (or only a driver without a screen, as on CI).
  static std::optional<PixelSize> DisplaySize();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }

  /// Drawable size in pixels (the renderer's output size).
  PixelSize OutputSize() const;
  /// Window size in screen points.
  PixelSize PointSize() const;
  /// Output pixels per window point on each axis (2 on a typical high-DPI screen).
  Vec2 PixelsPerPoint() const;

  /// Switches between a window and desktop full screen.
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  /// True when the renderer is not SDL's software renderer.
  bool IsAccelerated() const { return accelerated_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
};

}  // namespace rampart
