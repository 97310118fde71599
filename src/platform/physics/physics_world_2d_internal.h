// Pieces shared by the source files of PhysicsWorld2D (life and sync, queries, triggers):
// conversions to and from Box2D's vectors, the coordinate range check, the collider behind a
// fixture, a walk over the broad phase, the query index's boxes and a cast's found pieces. Only
// those files include this header.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <box2d/box2d.h>

#include "platform/base/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/side_view_index.h"

namespace rampart::physics_detail {

/// Shapes whose cores are this close (m) or closer count as touching.
inline constexpr float kTouchTolerance = 1e-5f;

inline b2Vec2 B(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 V(b2Vec2 v) {
  return {v.x, v.y};
}

/// True for a finite point within PhysicsWorld2D::kMaxCoordinate on both axes.
inline bool InRange(Vec2 p) {
  return math::IsFinite(p) && std::fabs(p.x) <= PhysicsWorld2D::kMaxCoordinate &&
         std::fabs(p.y) <= PhysicsWorld2D::kMaxCoordinate;
}

/// The collider that made the fixture (every fixture in the world carries one).
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

/// Radius of the shape beyond its core (the circle's radius; polygons and edges have none here,
/// Box2D's thin polygon skin is left out so queries see the authored outline).
inline float CoreRadius(const b2Shape* shape) {
  return shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
}

/// The broad-phase proxy of a fixture's only child. Every fixture the world makes has one child
/// (polygon, circle or single edge), and Box2D keeps the box of a proxy as its first member, so
/// the proxy is reached through the box Box2D hands out. Only while the body is enabled.
inline const b2FixtureProxy& ProxyOf(const b2Fixture* fixture) {
  static_assert(std::is_standard_layout_v<b2FixtureProxy>);
  return *reinterpret_cast<const b2FixtureProxy*>(&fixture->GetAABB(0));
}

/// Ordering key of a fixture for hits at equal distances: its collider's order of joining the
/// world, then its place among the collider's pieces.
inline uint64_t PieceKey(uint64_t sequence, size_t piece) {
  return (sequence << 16) | std::min<uint64_t>(piece, 0xffff);
}

/// An index box from a Box2D box.
inline IndexBox ToIndexBox(const b2AABB& box) {
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
}

/// The box the query index files a fixture under: the fat box Box2D's tree keeps for its
/// proxy, so that the index meets exactly the pieces the tree would.
inline IndexBox FatBoxOf(const b2World& world, const b2Fixture* fixture) {
  return ToIndexBox(world.GetContactManager().m_broadPhase.GetFatAABB(ProxyOf(fixture).proxyId));
}

/// Broad-phase visitor that forwards every proxy to a callable.
template <class Fn>
struct ProxyQuery {
  const b2BroadPhase* broadPhase;
  Fn fn;
  bool QueryCallback(int32 proxyId) {
    return fn(*static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId)));
  }
};

/// Calls `fn(const b2FixtureProxy&)` for every proxy whose box overlaps `box`, until it
/// answers false. Allocation-free.
template <class Fn>
void QueryProxies(const b2World& world, const b2AABB& box, Fn fn) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  ProxyQuery<Fn> query{&broadPhase, std::move(fn)};
  broadPhase.Query(&query, box);
}

/// A cast made ready: its segment (p1 to p2, empty for a test of the start point), the unit
/// direction and length it was asked for, and the layers.
struct CastSetup {
  b2Vec2 p1;
  b2Vec2 p2;
  Vec2 unit;
  float length = 0.0f;
  LayerMask mask;
  bool pointOnly = false;
};

/// A piece a cast met: where along the cast (fraction of its length), the surface normal,
/// whether the cast started inside it (fraction 0) and, for circle casts, the touching point on
/// the piece. Casts order pieces by (fraction, key).
struct CastPiece {
  b2Fixture* fixture = nullptr;
  uint64_t key = 0;
  float fraction = 0.0f;
  b2Vec2 normal{0.0f, 0.0f};
  b2Vec2 point{0.0f, 0.0f};
  bool inside = false;

  bool operator<(const CastPiece& o) const {
    return fraction < o.fraction || (fraction == o.fraction && key < o.key);
  }
};

}  // namespace rampart::physics_detail
