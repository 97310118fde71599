// The game's interface icons and rating stars, painted with the engine's art kit, and the
// standard set of interface sprites registered under "ui/…" and "icon/…". Everything is
// deterministic: the same arguments give the same pixels.
#pragma once

#include "platform/base/math.h"
#include "platform/render/pixel_canvas.h"

namespace rampart::ui_icons {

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

/// Registers the standard interface set: "ui/panel", "ui/button_green", "ui/button_blue",
/// "ui/button_red", "ui/star_full", "ui/star_empty", "ui/bar_frame", "ui/bar_fill", "ui/dot"
/// and "icon/<name>" for every icon (see IconName).
void RegisterStandardSprites();

}  // namespace rampart::ui_icons
