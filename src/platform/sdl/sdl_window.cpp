#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"
#include "platform/sdl/graphics_device_probe.h"

namespace rampart {
namespace {

constexpr std::string_view kHeadlessHint = "; run with --headless to play without a window";

// SDL quietly uses a driver without a screen when no display is reachable; that counts as no
// display unless the environment asked for it (as CI does).
bool IsScreenlessDriver(const char* driver) {
  if (driver == nullptr) return true;
  std::string_view name(driver);
  return name == "offscreen" || name == "dummy";
}

// Copies an RGBA8888 frame into a window surface of 32-bit pixels holding red, green and blue
// in their three low bytes (X11's and most desktops' own layout), opaque: a shift per pixel,
// where SDL's general converter takes about 1.2 ms for a 1280×720 frame. False for any other
// pair of formats.
bool CopyRgbaToXrgb(const SDL_Surface& frame, SDL_Surface& shown) {
  const SDL_PixelFormat& to = *shown.format;
  if (frame.format->format != SDL_PIXELFORMAT_RGBA8888 || to.BytesPerPixel != 4 ||
      to.Rmask != 0x00ff0000u || to.Gmask != 0x0000ff00u || to.Bmask != 0x000000ffu) {
    return false;
  }
  const Uint32 alpha = to.Amask;  // set: the window's pixels are opaque
  const int width = std::min(frame.w, shown.w);
  const int height = std::min(frame.h, shown.h);
  if (SDL_MUSTLOCK(&shown) && SDL_LockSurface(&shown) != 0) return false;
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame.pixels) +
                                                     static_cast<ptrdiff_t>(y) * frame.pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shown.pixels) +
                                          static_cast<ptrdiff_t>(y) * shown.pitch);
    for (int x = 0; x < width; ++x)
      out[x] = (in[x] >> 8) | alpha;
  }
  if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
  return true;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error =
        std::string("no display available (") + SDL_GetError() + ")" + std::string(kHeadlessHint);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (IsScreenlessDriver(driver) && (asked == nullptr || *asked == '\0')) {
    error = std::string("no display available (video driver \"") + (driver ? driver : "none") +
            "\")" + std::string(kHeadlessHint);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  int width = options.width > 0 ? options.width : 1280;
  int height = options.height > 0 ? options.height : 720;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<SdlWindow> self(new SdlWindow());
  self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (self->window_ == nullptr) {
    error =
        std::string("cannot open a window (") + SDL_GetError() + ")" + std::string(kHeadlessHint);
    return nullptr;  // the destructor closes video
  }
  std::string why;
  if (!self->OpenRenderer(options, why, error)) return nullptr;  // the destructor closes all
  Log::Info(std::string("Window: video driver ") + (driver ? driver : "?") + ", " + why);
  return self;
}

bool SdlWindow::OpenAccelerated(const WindowOptions& options, std::string& why) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info;
  why = std::string("renderer ") +
        (SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "(unnamed)") + why;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlWindow::OpenRenderer(const WindowOptions& options, std::string& why, std::string& error) {
  bool accelerate = options.renderer == RendererChoice::kAccelerated;
  if (options.renderer == RendererChoice::kAutomatic) {
    accelerate = GraphicsDeviceFound();
    if (!accelerate) why = " (no graphics device found; --renderer gl draws with OpenGL)";
  }
  if (accelerate) {
    if (OpenAccelerated(options, why)) return true;
    why = std::string(" (no accelerated renderer: ") + SDL_GetError() + ")";
  }
  // The window's own pixels, written by the processor: SDL would otherwise put them through a
  // GL texture of their own, the very cost drawing them ourselves avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_GetWindowSurface(window_) == nullptr) {
    const std::string problem = SDL_GetError();
    // A video driver without pixels of the window's own (Wayland's): OpenGL then, even on the
    // processor.
    why = " (the window has no pixels of its own: " + problem + ")";
    if (!accelerate && OpenAccelerated(options, why)) return true;
    error = "cannot draw into the window (" + problem + ")" + std::string(kHeadlessHint);
    return false;
  }
  why = "frames drawn by the game" + why;
  return true;
}

void SdlWindow::Present(SDL_Surface& frame) {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (shown == nullptr) return;  // minimised or being resized: the next frame shows
  if (!CopyRgbaToXrgb(frame, *shown)) {
    SDL_SetSurfaceBlendMode(&frame, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, frame.w, frame.h};
    if (SDL_BlitSurface(&frame, &whole, shown, nullptr) != 0) return;
  }
  SDL_UpdateWindowSurface(window_);
}

std::optional<PixelSize> SdlWindow::DisplaySize() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
  std::optional<PixelSize> size;
  SDL_Rect bounds;
  if (!IsScreenlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0 &&
      SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
    size = PixelSize{bounds.w, bounds.h};
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return size;
}

SdlWindow::~SdlWindow() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::OutputSize() const {
  PixelSize size;
  if (renderer_ == nullptr) {
    SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  } else if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
    return PointSize();
  }
  return size;
}

PixelSize SdlWindow::PointSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

Vec2 SdlWindow::PixelsPerPoint() const {
  PixelSize points = PointSize();
  PixelSize pixels = OutputSize();
  if (points.width <= 0 || points.height <= 0) return {1.0f, 1.0f};
  return {static_cast<float>(pixels.width) / points.width,
          static_cast<float>(pixels.height) / points.height};
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Window: cannot change full screen (") + SDL_GetError() + ")");
  }
}

bool SdlWindow::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace rampart
