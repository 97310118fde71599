// The game window: SDL video and a resizable high-DPI-aware window, drawn either by an
// accelerated SDL renderer or, without a graphics device, by the game itself: frames are drawn
// into a picture of the game's own (SdlRenderBackend's software renderer, the same drawing as
// off screen) and copied into the window's own pixels at each present, with no GL at all.
// Opening fails with a message the caller can show when there is no display to open a window
// on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/render/pixel.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace rampart {

/// Who draws the window's frames.
enum class RendererChoice {
  kAutomatic,    // accelerated when a graphics device is found (graphics_device_probe.h)
  kAccelerated,  // SDL's accelerated renderer (OpenGL), drawn by the game if there is none
  kSoftware,     // the game's own frames
};

struct WindowOptions {
  std::string title = "Rampart";
  /// Size in screen points (before high-DPI scaling), as given by --window WxH.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  RendererChoice renderer = RendererChoice::kAutomatic;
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
  /// The accelerated renderer; null when the game draws its own frames (see Present).
  SDL_Renderer* Renderer() const { return renderer_; }
  /// Without a renderer: copies a frame, top-left at the window's, into the window and shows
  /// it. A frame of another size than the window (it was just resized) is cut or leaves the
  /// rest as it was.
  void Present(SDL_Surface& frame);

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
  /// True when an accelerated renderer draws the window.
  bool IsAccelerated() const { return renderer_ != nullptr; }

 private:
  SdlWindow() = default;
  /// Opens the accelerated renderer, or readies the window's own pixels; `why` gets what the
  /// log says of the choice.
  bool OpenRenderer(const WindowOptions& options, std::string& why, std::string& error);
  /// Opens SDL's accelerated renderer; `why` gets its name before what it held.
  bool OpenAccelerated(const WindowOptions& options, std::string& why);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rampart
