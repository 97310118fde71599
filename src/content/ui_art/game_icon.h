// The game's application icon: a stone keep with a red pennant on a hill under a dusk sky, in a
// rounded square, painted at any size from the same shapes (so 16 px and 512 px show the same
// picture). The installer's icons are made from it by tools/icons/paint_icons.cpp.
#pragma once

#include "platform/render/pixel_canvas.h"

namespace rampart {

/// The icon as a square canvas of `size` pixels (clamped to 8 … 1024), transparent outside its
/// rounded square.
PixelCanvas PaintGameIcon(int size);

/// The sizes the desktop's icon theme gets, in pixels.
inline constexpr int kGameIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

}  // namespace rampart
