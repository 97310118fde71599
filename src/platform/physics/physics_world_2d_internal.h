// Pieces shared by the source files of PhysicsWorld2D (life and sync, queries, triggers):
// conversions to and from Box2D's vectors, the coordinate range check, the collider behind a
// fixture, and a walk over the broad phase. Only those files include this header.
#pragma once

#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "platform/base/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"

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

}  // namespace rampart::physics_detail
