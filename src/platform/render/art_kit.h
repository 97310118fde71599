// Art kit: procedurally painted pictures for the interface and the backgrounds — rounded panels
// and buttons, stars, the game's icons, bar frames and fills, soft particle dots, a sky
// gradient and tileable hill silhouettes. Each painter returns a PixelCanvas (so callers can
// paint more on it or save it); Register turns a canvas into a named sprite. Everything is
// deterministic: the same arguments give the same pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/shader_property.h"
#include "platform/render/sprite.h"

namespace rampart::artkit {

struct PanelStyle {
  Color fill = Color::Hex(0x3B4A6B);
  /// The fill is lighter by this much at the top and darker at the bottom (0 = flat).
  float gradient = 0.12f;
  Color border = Color::Hex(0x1B2233);
  float borderWidth = 4.0f;
  float radius = 16.0f;
  /// A lighter band just inside the top edge (alpha 0 for none).
  Color highlight{1.0f, 1.0f, 1.0f, 0.18f};
};

/// A rounded panel with a border, filling the whole canvas.
PixelCanvas RoundedPanel(int width, int height, const PanelStyle& style = {});
/// Border widths (left, bottom, right, top, in pixels) to draw a RoundedPanel sliced at any size.
Vec4 PanelSliceBorder(const PanelStyle& style);
/// A raised button face: a rounded panel over a darker lip at the bottom.
PixelCanvas ButtonFace(int width, int height, Color base, float radius = 18.0f);

/// A five-pointed star: gold when filled, a dim hollow shape when empty.
PixelCanvas Star(int size, bool filled);

enum class Icon {
  Coin,
  ManaDrop,
  Pause,
  Play,
  SpeedX2,
  SoundOn,
  SoundOff,
  MusicOn,
  MusicOff,
  Home,
  Restart,
  Next,
};
/// A square icon on a transparent ground. Symbols are drawn in `color`; the coin and the mana
/// drop have their own colours.
PixelCanvas IconImage(Icon icon, int size, Color color = Color::White());
/// "coin", "mana", "pause" …: the icon's name in sprite names.
const char* IconName(Icon icon);

/// The frame of a progress bar: a dark rounded outline around a dimmer inside.
PixelCanvas BarFrame(int width, int height, Color frame = Color::Hex(0x15171C),
                     Color inside = Color::Hex(0x2A2E38));
/// The fill of a progress bar: rounded, lighter at the top.
PixelCanvas BarFill(int width, int height, Color color);

/// A round dot fading from opaque at the centre to nothing at the edge (particles, glows).
PixelCanvas SoftDot(int size, Color color = Color::White());
/// A vertical sky gradient through a middle colour at `middleAt` (0 top … 1 bottom).
PixelCanvas SkyGradient(int width, int height, Color top, Color middle, Color bottom,
                        float middleAt = 0.6f);
/// Rolling hills filling the canvas from the bottom: `baseline` and `amplitude` as fractions of
/// the height, the outline a sum of waves that repeat exactly across the width, so the picture
/// tiles horizontally for a scrolling layer. The colour darkens slightly downwards.
PixelCanvas Hills(int width, int height, Color color, uint32_t seed, float baseline = 0.55f,
                  float amplitude = 0.18f);

/// Registers the canvas as a sprite under the name (replacing an older one) and returns it.
Sprite Register(const std::string& name, const PixelCanvas& canvas, Vec2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = 100.0f);
/// Registers the kit's standard interface set: "ui/panel", "ui/button_green", "ui/button_blue",
/// "ui/button_red", "ui/star_full", "ui/star_empty", "ui/bar_frame", "ui/bar_fill", "ui/dot"
/// and "icon/<name>" for every icon (see IconName).
void RegisterStandardSprites();

}  // namespace rampart::artkit
