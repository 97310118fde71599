// Pixel format shared by every texture, framebuffer read-back and PNG file of the engine: one
// uint32_t per pixel holding 0xRRGGBBAA (red in the top byte, alpha in the low byte), rows top
// to bottom. Constants read naturally (0xff0000ff is opaque red) on any byte order.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace rampart {

/// Packs channel bytes into 0xRRGGBBAA.
constexpr uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | uint32_t{a};
}

/// Packs a colour, clamping each channel to 0 … 1 (NaN becomes 0).
constexpr uint32_t PackRgba(Color c) {
  auto byte = [](float v) -> uint8_t {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  };
  return PackRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

constexpr uint8_t PixelR(uint32_t p) {
  return static_cast<uint8_t>(p >> 24);
}
constexpr uint8_t PixelG(uint32_t p) {
  return static_cast<uint8_t>(p >> 16);
}
constexpr uint8_t PixelB(uint32_t p) {
  return static_cast<uint8_t>(p >> 8);
}
constexpr uint8_t PixelA(uint32_t p) {
  return static_cast<uint8_t>(p);
}

/// The colour of a packed pixel, channels 0 … 1.
constexpr Color UnpackRgba(uint32_t p) {
  return {PixelR(p) / 255.0f, PixelG(p) / 255.0f, PixelB(p) / 255.0f, PixelA(p) / 255.0f};
}

/// Integer size of a framebuffer or texture in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace rampart
