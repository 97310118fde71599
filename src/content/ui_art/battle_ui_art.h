// The battle UI's pictures, painted in code: panels, buttons, ribbons, stars, bars and the
// small icons of the HUD and the menus. Painted once per run at twice the size they are shown,
// so they stay crisp on larger windows; sliced pictures carry their border widths.
#pragma once

#include "platform/render/shader_property.h"
#include "platform/render/sprite.h"

namespace rampart {

/// A picture meant to be stretched by nine-slicing: the sprite and its border in sprite pixels
/// (x left, y bottom, z right, w top).
struct SlicedSprite {
  Sprite sprite;
  Vec4 border;
};

/// Sprites are drawn at this many canvas units per sprite pixel (they are painted at 2×).
inline constexpr float kUiArtScale = 0.5f;

struct BattleUiArt {
  // Stretchable frames.
  SlicedSprite panel;         ///< parchment with a wooden rim
  SlicedSprite buttonGreen;   ///< main action (next, resume)
  SlicedSprite buttonOrange;  ///< secondary action (restart)
  SlicedSprite buttonBlue;    ///< neutral action (menu)
  SlicedSprite ribbonGold;    ///< title banner of good news
  SlicedSprite ribbonRed;     ///< title banner of bad news and of the pause panel
  SlicedSprite barBack;       ///< dark trough of the HUD bars
  SlicedSprite barFill;       ///< white bar fill, tinted per bar
  SlicedSprite plate;         ///< small dark plate behind counters

  // Whole pictures.
  Sprite roundButton;  ///< blue round button face
  Sprite starFull;
  Sprite starEmpty;
  Sprite iconPause;
  Sprite iconPlay;
  Sprite iconSoundOn;
  Sprite iconSoundOff;
  Sprite iconMusicOn;
  Sprite iconMusicOff;
  Sprite iconHome;
  Sprite iconRestart;
  Sprite iconNext;
  Sprite iconCoin;
  Sprite iconMana;
  Sprite iconShield;
  Sprite iconSkull;
  Sprite iconWave;
};

/// The pictures, painted on first use and again whenever their textures have been dropped
/// from the texture registry (tests clear it between cases).
const BattleUiArt& GetBattleUiArt();

/// The frame stretched by nine-slicing to exactly `size` canvas units, as one picture, at
/// `detail` × the painted resolution (1 ÷ kUiArtScale pixels per unit at 1; large soft frames
/// such as panels can use less). Drawing a frame as one piece keeps the renderer from leaving
/// hairline gaps between slices at fractional scales. Made once per frame, size and detail, as
/// a lazy texture: painted when first drawn, and again if needed after the renderer took it.
Sprite FrameAt(const SlicedSprite& frame, Vec2 size, float detail = 1.0f);

}  // namespace rampart
