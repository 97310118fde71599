// Colliders: the shapes a node presents to the physics world. Layer and tag come from the node.
// A collider lives on the Rigidbody2D of its node, or of the nearest parent that has one, and
// otherwise on a static body that follows the node's transform. Scale, rotation and mirroring
// of the node (and its parents) shape the collider in the world. A switched-off collider (or
// one on an inactive node) is not in the world, but still answers its Bounds().
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/physics/physics_math.h"

class b2Body;
class b2Fixture;

namespace rampart {

class PhysicsWorld2D;
class Rigidbody2D;

/// An axis-aligned box by centre and half size (the shape of the familiar engine type).
struct Bounds2D {
  Vec2 center;
  Vec2 extents;

  Vec2 Min() const { return center - extents; }
  Vec2 Max() const { return center + extents; }
  Vec2 Size() const { return extents * 2.0f; }
  /// Grows the size by `amount` in both axes (a negative amount shrinks it; half on each side).
  void Expand(float amount) { extents += Vec2{amount * 0.5f, amount * 0.5f}; }
  static Bounds2D FromMinMax(Vec2 min, Vec2 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
};

/// One convex piece of a collider in the space of the body that carries it.
struct ShapePiece {
  enum class Kind : uint8_t { Polygon, Circle, Edge };
  Kind kind = Kind::Polygon;
  int count = 0;  ///< polygon vertices (3 … 8) or 2 for an edge
  Vec2 points[8];
  float radius = 0.0f;  ///< circle
};

class Collider2D : public Script {
 public:
  ~Collider2D() override;

  int Layer() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  /// Shift of the shape in the node's local space.
  Vec2 Offset() const { return offset_; }
  /// Non-finite offsets are refused with a warning.
  void SetOffset(Vec2 offset);

  /// World-space axis-aligned bounds of the shape, from its geometry and the node's transform.
  virtual Bounds2D Bounds() const = 0;
  /// The body the collider is attached to, or null when it sits on a static body (or is off).
  Rigidbody2D* AttachedRigidbody() const { return attachedRigidbody_; }
  /// True while the collider is in the physics world.
  bool InWorld() const { return !fixtures_.empty(); }
  /// True when the world point lies inside (or on) the shape; false while not in the world.
  bool OverlapPoint(Vec2 point) const;
  /// The world-space outline as line segments (pairs of points) appended to `segments`.
  void AppendWorldOutline(std::vector<Vec2>& segments) const;

  void OnEnable() override;
  void OnDisable() override;

  /// The shape's pieces in the space given by `toBody` (node-local → body-local), appended.
  virtual void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const = 0;

 protected:
  /// The node-local outline: the points of one loop (closed) or chain (open).
  virtual void LocalOutline(std::vector<Vec2>& points, bool& closed) const = 0;
  /// Shape settings changed: the world rebuilds the fixtures before its next query or step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld2D;

  PhysicsWorld2D* world_ = nullptr;
  bool registered_ = false;
  bool dirty_ = false;
  std::vector<b2Fixture*> fixtures_;
  std::vector<int32_t> indexHandles_;  // the fixtures' pieces in the world's query index
  int indexLayer_ = -1;                // the layer they are filed under
  uint64_t sequence_ = 0;              // order of joining the world (orders equal query hits)
  b2Body* body_ = nullptr;
  Rigidbody2D* attachedRigidbody_ = nullptr;
  Affine2 builtToBody_;  // node-local → body-local map the fixtures were made with
  bool isTrigger_ = false;
  Vec2 offset_;
  // Creation order, which orders trigger events the same way however memory is laid out.
  uint64_t serial_ = NextSerial();

  static uint64_t NextSerial();
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {});
  Vec2 Size() const { return size_; }
  /// Sizes must be finite and positive (at least 0.001); others are refused with a warning.
  void SetSize(Vec2 size);
  Bounds2D Bounds() const override;
  void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 protected:
  void LocalOutline(std::vector<Vec2>& points, bool& closed) const override;

 private:
  Vec2 size_;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});
  float Radius() const { return radius_; }
  /// The radius must be finite and positive (at least 0.001); others are refused.
  void SetRadius(float radius);
  /// The radius in the world: scaled by the larger of the node's two scale factors.
  float WorldRadius() const;
  Vec2 WorldCenter() const;
  Bounds2D Bounds() const override;
  void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 protected:
  void LocalOutline(std::vector<Vec2>& points, bool& closed) const override;

 private:
  float radius_;
};

/// A closed outline, convex or not (concave outlines are split into triangles).
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {});
  const std::vector<Vec2>& Points() const { return points_; }
  /// Outlines with fewer than 3 points, non-finite points or no area leave the collider
  /// without shape (with a warning when it is built).
  void SetPoints(std::vector<Vec2> points);
  Bounds2D Bounds() const override;
  void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 protected:
  void LocalOutline(std::vector<Vec2>& points, bool& closed) const override;

 private:
  std::vector<Vec2> points_;
};

/// An open chain of line segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  explicit EdgeCollider2D(std::vector<Vec2> points, Vec2 offset = {});
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  Bounds2D Bounds() const override;
  void BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 protected:
  void LocalOutline(std::vector<Vec2>& points, bool& closed) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace rampart
