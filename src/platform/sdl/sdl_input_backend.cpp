/*
 * Drains SDL's event queue into an InputState once per Poll. Each event is offered to the gamepads
 * first, and one they take goes no further; the rest are translated here into key, pointer, wheel,
 * window and quit calls on the state. The point-to-pixel scale is shared by the pointer events, so
 * it is refreshed before the queue is read and again when a resize arrives in the middle of it.
 */
#include "platform/sdl/sdl_input_backend.h"

#include <SDL.h>

#include "platform/sdl/sdl_window.h"

namespace rampart {
namespace {

// Buttons are renumbered, since SDL counts the middle one before the right one. Extra buttons give
// -1, which Handle passes on to the state as it is.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

Key SdlInputBackend::MapKey(int32_t code) {
  // SDL's codes for letters are consecutive, so the offset carries over: SDLK_c is 2 past SDLK_a
  // and becomes the key 2 past Key::A. This holds only while Key lists its letters, digits and
  // function keys in the same unbroken order.
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_EQUALS:
      return Key::Equals;
    default:
      return Key::None;
  }
}

// With a scale of 2, the point (100, 50) becomes pixel (200, 100). Without a window the scale
// stays at 1.
Vec2 SdlInputBackend::ToPixels(float x, float y) const {
  return {x * scale_.x, y * scale_.y};
}

void SdlInputBackend::Poll(InputState& state) {
  if (window_ != nullptr) scale_ = window_->PixelsPerPoint();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0)
    Handle(event, state);
}

void SdlInputBackend::Handle(const SDL_Event& event, InputState& state) {
  if (pads_.Handle(event, state)) return;
  switch (event.type) {
    case SDL_QUIT:
      state.RequestQuit();
      break;
    case SDL_KEYDOWN: {
      Key key = MapKey(event.key.keysym.sym);
      // Holding the keys down sends repeats, which would flip the mode back and forth, so only the
      // first press toggles. The key is still reported to the state afterwards, repeats included.
      // Keypad Enter maps to Key::Return, so it works with Alt too.
      if (event.key.repeat == 0 && window_ != nullptr &&
          (key == Key::F11 || (key == Key::Return && (event.key.keysym.mod & KMOD_ALT) != 0))) {
        window_->ToggleFullscreen();
      }
      state.KeyDown(key);
      break;
    }
    case SDL_KEYUP:
      state.KeyUp(MapKey(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      state.PointerMoved(
          ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
      state.PointerDown(
          ButtonIndex(event.button.button),
          ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      state.PointerUp(
          ButtonIndex(event.button.button),
          ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports both axes negated; the sign turns them back.
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      state.Wheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign});
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // Without a window, the size carried by the event stands in for the output size.
          PixelSize size = window_ != nullptr ? window_->OutputSize()
                                              : PixelSize{event.window.data1, event.window.data2};
          if (window_ != nullptr) scale_ = window_->PixelsPerPoint();
          state.WindowResized(size.width, size.height);
          break;
        }
        // A minimised window is in the background whether or not its focus loss came first.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          state.FocusLost();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          state.FocusGained();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          state.RequestQuit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace rampart
