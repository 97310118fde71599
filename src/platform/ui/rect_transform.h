// RectTransform: where a UI element sits inside its parent's rectangle, in the manner of
// anchored layout. All values are in canvas units (reference pixels; see Canvas) with x right
// and y up, fractions measured from the parent's lower-left corner:
//   - the anchors mark two points of the parent's rectangle (anchorMin, anchorMax as
//     fractions); equal anchors pin the element to one point, spread anchors stretch it;
//   - the element's size is the anchors' span plus sizeDelta;
//   - its pivot (a fraction of its own rectangle) sits at the anchor point chosen by the pivot
//     plus anchoredPosition.
// The node's local scale (x, y) and z rotation act about the pivot; the node's position is not
// used for UI placement. A node without a RectTransform inside a canvas takes its parent's
// rectangle unchanged.
//
// Screen positions are pixels from the top-left corner with y down (as Input reports the
// pointer).
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/transform_2d.h"

namespace rampart {

class Camera;
class SceneNode;

/// An element's placement: its rectangle around its pivot (x right, y up, canvas units) and
/// the map from that space to screen pixels.
struct UiLayout {
  Transform2D toScreen;
  Rect rect;

  /// Screen point of a point of the rectangle given as fractions (0, 0 lower-left).
  Vec2 ScreenPoint(Vec2 fraction) const {
    return toScreen.Apply({rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y});
  }
  /// True when the screen point falls inside the (possibly turned) rectangle.
  bool Contains(Vec2 screen) const;
};

class RectTransform : public Script {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};

  /// Pins the element at one anchor point with the given size (the pivot is left as it is).
  void SetAnchor(Vec2 anchor, Vec2 size, Vec2 position = {});
  /// Fills the parent, inset on every side by `inset` canvas units.
  void Stretch(float inset = 0.0f);
  /// Changes sizeDelta so the element gets this size with its current anchors.
  void SetSize(Vec2 size);

  /// The element's placement now (walks up to its canvas); false when it is not under a canvas.
  bool ComputeLayout(UiLayout& out) const;
  /// The rectangle around the pivot in canvas units (zero when not under a canvas).
  Rect LocalRect() const;
  Vec2 Size() const {
    Rect r = LocalRect();
    return {r.width, r.height};
  }
  /// Screen bounds of the element (axis-aligned), pixels from the top-left.
  Rect ScreenRect() const;
  /// Screen point of the pivot.
  Vec2 ScreenPosition() const;
  /// Moves the element (through anchoredPosition) so its pivot lands on the screen point.
  void SetScreenPosition(Vec2 screen);
  /// Keeps a label over a world point: SetScreenPosition of the camera's screen point (the
  /// main camera when none is given). Does nothing without a camera.
  void PlaceAtWorldPoint(Vec3 world, const Camera* camera = nullptr);
  bool ContainsScreenPoint(Vec2 screen) const;

  /// Placement of `node` (which may carry a RectTransform `rt`, or null) inside its parent's.
  static UiLayout PlaceChild(const UiLayout& parent, const RectTransform* rt,
                             const SceneNode& node);
  /// Placement of any node under a canvas; false when there is no canvas above it.
  static bool LayoutOf(const SceneNode& node, UiLayout& out);
};

}  // namespace rampart
