// Camera: the orthographic view of the 2D world, and Screen: the size of the output.
//
// Screen points are pixels of the output with the origin at the top-left corner and y down,
// the same space as the pointer position of Input and the render backend's coordinates. World
// points are units with y up. The camera looks along +z from its node's position; its
// rotation is not used (the game's cameras never turn).
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/pixel.h"
#include "platform/render/transform_2d.h"

namespace rampart {

/// The output's size: the installed renderer's (Services::Renderer()), or the design size
/// 1280 × 720 when nothing draws (plain headless runs), so layout maths always has a screen.
class Screen {
 public:
  static int Width() { return Size().width; }
  static int Height() { return Size().height; }
  static PixelSize Size();
  /// The size used when no renderer is installed.
  static constexpr PixelSize kFallbackSize{1280, 720};
};

enum class CameraClear : uint8_t {
  /// The view is filled with backgroundColor before anything is drawn.
  SolidColor,
  /// Whatever the frame was cleared to stays behind the sprites.
  Nothing,
};

class Camera : public Script {
 public:
  /// Half the visible height in world units.
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::Hex(0x314D79);
  CameraClear clearFlags = CameraClear::SolidColor;
  /// Where the centre of the view is from the node's position, in world units: a shift of the
  /// lens that moves the view but not the node, nor anything that hangs on it.
  Vec2 viewShift;
  /// Node layers (bit n for layer n) whose sprites this camera draws.
  uint32_t cullingMask = 0xFFFFFFFFu;

  void OnEnable() override;
  void OnDisable() override;

  /// The main camera of the active scene: the first enabled camera tagged "MainCamera", else
  /// the first enabled camera; null when there is none.
  static Camera* Main();
  /// The same choice among the cameras of one scene.
  static Camera* MainIn(const Scene& scene);

  /// Output width ÷ height.
  float Aspect() const;
  int PixelWidth() const { return Output().width; }
  int PixelHeight() const { return Output().height; }
  /// orthographicSize, or the default 5 (with one warning) when it is not a positive number.
  float EffectiveSize() const;

  /// Screen pixels of a world point; z is the world z minus the camera's z.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// World point of a screen point; z is the camera's z plus the given z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// (0, 0) at the bottom-left of the view and (1, 1) at its top-right.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  /// The world rectangle the camera shows (x, y at its lower-left corner).
  Rect VisibleWorldRect() const;
  /// The world point at the centre of the view: the node's position plus viewShift.
  Vec2 ViewCentre() const;
  /// World (x, y) to screen pixels as a map, for drawing.
  Transform2D WorldToScreenMap() const;

 private:
  PixelSize Output() const;

  mutable bool warnedSize_ = false;
};

}  // namespace rampart
