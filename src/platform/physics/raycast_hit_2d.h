// RaycastHit2D: what a ray, line or circle cast found — the point, the surface normal, the
// distance travelled along the cast, the fraction of the cast's length and the collider. An
// empty record (no collider) means nothing was hit; it converts to false.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Collider2D;
class SceneNode;

struct RaycastHit2D {
  /// World point where the cast touched the collider (the origin for a cast starting inside).
  Vec2 point;
  /// Surface normal at the point (the reverse of the cast direction when it started inside).
  Vec2 normal;
  /// Distance from the origin along the cast; 0 when the cast started inside the collider.
  float distance = 0.0f;
  /// distance / cast length (0 … 1).
  float fraction = 0.0f;
  /// The collider that was hit; reads null once that collider is gone.
  ScriptRef<Collider2D> collider;

  explicit operator bool() const { return collider.Get() != nullptr; }
  /// Node of the collider that was hit, or null.
  SceneNode* Node() const;
};

}  // namespace rampart
