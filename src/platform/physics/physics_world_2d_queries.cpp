// PhysicsWorld2D's queries: ray, line, circle-overlap and circle casts against a layer mask,
// each syncing the world first.
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d_internal.h"

namespace rampart {
namespace {

using physics_detail::B;
using physics_detail::ColliderOf;
using physics_detail::CoreRadius;
using physics_detail::InRange;
using physics_detail::kTouchTolerance;
using physics_detail::QueryProxies;
using physics_detail::V;

constexpr int kCircleCastIterations = 64;
constexpr float kCircleCastTolerance = 1e-4f;

bool AabbContains(const b2AABB& box, b2Vec2 p) {
  return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y &&
         p.y <= box.upperBound.y;
}

struct CoreDistance {
  float distance;
  b2Vec2 onShape;  // closest point on the fixture's core
  b2Vec2 onPoint;
};

/// Distance between a fixture's core and a point.
CoreDistance DistanceToPoint(const b2Fixture* fixture, int32 child, b2Vec2 point) {
  b2DistanceInput input;
  input.proxyA.Set(fixture->GetShape(), child);
  b2CircleShape dot;
  dot.m_p = point;
  dot.m_radius = 0.0f;
  input.proxyB.Set(&dot, 0);
  input.transformA = fixture->GetBody()->GetTransform();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return {output.distance, output.pointA, output.pointB};
}

void SortAndDedupe(std::vector<RaycastHit2D>& hits) {
  // Insertion sort: stable and allocation-free (std::stable_sort takes a buffer); result lists
  // are short.
  for (size_t i = 1; i < hits.size(); ++i) {
    for (size_t j = i; j > 0 && hits[j].fraction < hits[j - 1].fraction; --j) {
      std::swap(hits[j], hits[j - 1]);
    }
  }
  // A collider made of several pieces is reported once, at its nearest piece.
  size_t kept = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    Collider2D* c = hits[i].collider.Get();
    bool seen = false;
    for (size_t j = 0; j < kept && !seen; ++j)
      seen = hits[j].collider.Get() == c;
    if (!seen) {
      if (kept != i) hits[kept] = hits[i];
      ++kept;
    }
  }
  hits.resize(kept);
}

/// Clamps a requested cast to what the world can do; false for input that cannot be cast.
bool PrepareCast(Vec2 origin, Vec2 direction, float& distance, Vec2& unit, bool& pointOnly) {
  if (!InRange(origin) || !math::IsFinite(direction) || std::isnan(distance)) return false;
  distance = std::clamp(distance, 0.0f, PhysicsWorld2D::kMaxCastDistance);
  const float squared = direction.SqrLength();
  if (std::fabs(squared - 1.0f) < 1e-7f) {
    unit = direction;  // already unit length (the usual axis rays)
  } else {
    const float length = std::sqrt(squared);
    unit = length > 1e-12f ? direction / length : Vec2{};
  }
  pointOnly = squared <= 1e-24f || distance == 0.0f;
  if (!pointOnly) {
    // Box2D refuses a segment whose ends round to the same point.
    const b2Vec2 d = B(origin + unit * distance) - B(origin);
    pointOnly = d.LengthSquared() <= 0.0f;
  }
  if (pointOnly) distance = 0.0f;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Ray query: one traversal of the broad phase that filters by layer before any shape test and
// also reports a shape that contains the start point (Box2D's own ray cast skips those).

struct PhysicsWorld2D::RayQuery {
  const PhysicsWorld2D* world = nullptr;
  const b2BroadPhase* broadPhase = nullptr;
  b2Vec2 p1;
  b2Vec2 p2;
  Vec2 unit;
  float length = 0.0f;
  LayerMask mask;
  bool pointOnly = false;
  std::vector<RaycastHit2D>* all = nullptr;  // null: closest hit only

  b2Fixture* fixture = nullptr;
  float fraction = 1.0f;
  b2Vec2 normal{0.0f, 0.0f};
  bool inside = false;

  bool StartsInside(const b2FixtureProxy& proxy) const {
    return AabbContains(proxy.aabb, p1) && proxy.fixture->TestPoint(p1);
  }

  void Found(b2Fixture* f, float frac, b2Vec2 n, bool startInside) {
    if (all) {
      RaycastHit2D hit;
      hit.fraction = frac;
      hit.distance = frac * length;
      hit.point = startInside ? V(p1) : V(p1 + frac * (p2 - p1));
      hit.normal = startInside ? -unit : V(n);
      hit.collider = ColliderOf(f);
      all->push_back(hit);
      return;
    }
    fixture = f;
    fraction = frac;
    normal = n;
    inside = startInside;
  }

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto& proxy = *static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
    if (!world->Accepts(ColliderOf(proxy.fixture), mask)) return -1.0f;
    if (StartsInside(proxy)) {
      Found(proxy.fixture, 0.0f, {}, true);
      return all ? -1.0f : 0.0f;  // nothing can be nearer than the start
    }
    b2RayCastOutput output;
    if (!proxy.fixture->RayCast(&output, input, proxy.childIndex)) return -1.0f;
    Found(proxy.fixture, output.fraction, output.normal, false);
    return all ? -1.0f : output.fraction;
  }

  bool QueryCallback(int32 proxyId) {
    const auto& proxy = *static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
    if (!world->Accepts(ColliderOf(proxy.fixture), mask) || !StartsInside(proxy)) return true;
    Found(proxy.fixture, 0.0f, {}, true);
    return all != nullptr;
  }
};

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld2D::Accepts(const Collider2D* collider, LayerMask mask) const {
  return collider && mask.Contains(collider->Node().Layer()) &&
         (queriesHitTriggers_ || !collider->isTrigger_);
}

void PhysicsWorld2D::Record(QueryRecord::Kind kind, Vec2 origin, Vec2 direction, float distance,
                            float radius, LayerMask mask, bool hit) {
  if (recorder_) recorder_->push_back({kind, origin, direction, distance, radius, mask, hit});
}

void PhysicsWorld2D::CastRay(RayQuery& query) {
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  query.world = this;
  query.broadPhase = &broadPhase;
  if (query.pointOnly) {
    b2AABB box;
    box.lowerBound = query.p1 - b2Vec2(1e-6f, 1e-6f);
    box.upperBound = query.p1 + b2Vec2(1e-6f, 1e-6f);
    broadPhase.Query(&query, box);
    return;
  }
  b2RayCastInput input;
  input.p1 = query.p1;
  input.p2 = query.p2;
  input.maxFraction = 1.0f;
  broadPhase.RayCast(&query, input);
}

RaycastHit2D PhysicsWorld2D::ClosestHit(QueryRecord::Kind kind, Vec2 origin, Vec2 direction,
                                        float distance, LayerMask mask) {
  RayQuery query;
  if (!PrepareCast(origin, direction, distance, query.unit, query.pointOnly)) {
    Record(kind, origin, direction, 0.0f, 0.0f, mask, false);
    return {};
  }
  Sync();
  query.p1 = B(origin);
  query.p2 = B(origin + query.unit * distance);
  query.length = distance;
  query.mask = mask;
  CastRay(query);
  RaycastHit2D hit;
  if (query.fixture) {
    hit.fraction = query.fraction;
    hit.distance = query.fraction * distance;
    hit.point = query.inside ? origin : V(query.p1 + query.fraction * (query.p2 - query.p1));
    hit.normal = query.inside ? -query.unit : V(query.normal);
    hit.collider = ColliderOf(query.fixture);
  }
  Record(kind, origin, query.unit, distance, 0.0f, mask, query.fixture != nullptr);
  return hit;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return ClosestHit(QueryRecord::Kind::Ray, origin, direction, distance, mask);
}

int PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                               std::vector<RaycastHit2D>& results) {
  results.clear();
  RayQuery query;
  if (!PrepareCast(origin, direction, distance, query.unit, query.pointOnly)) {
    Record(QueryRecord::Kind::RayAll, origin, direction, 0.0f, 0.0f, mask, false);
    return 0;
  }
  Sync();
  query.p1 = B(origin);
  query.p2 = B(origin + query.unit * distance);
  query.length = distance;
  query.mask = mask;
  query.all = &results;
  CastRay(query);
  SortAndDedupe(results);
  Record(QueryRecord::Kind::RayAll, origin, query.unit, distance, 0.0f, mask, !results.empty());
  return static_cast<int>(results.size());
}

RaycastHit2D PhysicsWorld2D::Linecast(Vec2 start, Vec2 end, LayerMask mask) {
  if (!InRange(end)) {
    Record(QueryRecord::Kind::Line, start, {}, 0.0f, 0.0f, mask, false);
    return {};
  }
  const Vec2 delta = end - start;
  return ClosestHit(QueryRecord::Kind::Line, start, delta, delta.Length(), mask);
}

int PhysicsWorld2D::OverlapCircleAll(Vec2 point, float radius, LayerMask mask,
                                     std::vector<Collider2D*>& results) {
  results.clear();
  if (!InRange(point) || !std::isfinite(radius) || radius < 0.0f || radius > kMaxCastDistance) {
    Record(QueryRecord::Kind::OverlapCircle, point, {}, 0.0f, radius, mask, false);
    return 0;
  }
  Sync();
  const b2Vec2 center = B(point);
  b2AABB box;
  box.lowerBound = center - b2Vec2(radius, radius);
  box.upperBound = center + b2Vec2(radius, radius);
  QueryProxies(*world_, box, [&](const b2FixtureProxy& proxy) {
    Collider2D* c = ColliderOf(proxy.fixture);
    if (!Accepts(c, mask)) return true;
    if (std::find(results.begin(), results.end(), c) != results.end()) return true;
    const CoreDistance d = DistanceToPoint(proxy.fixture, proxy.childIndex, center);
    if (d.distance <= radius + CoreRadius(proxy.fixture->GetShape()) + kTouchTolerance) {
      results.push_back(c);
    }
    return true;
  });
  Record(QueryRecord::Kind::OverlapCircle, point, {}, 0.0f, radius, mask, !results.empty());
  return static_cast<int>(results.size());
}

int PhysicsWorld2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask mask, std::vector<RaycastHit2D>& results) {
  results.clear();
  Vec2 unit;
  bool pointOnly = false;
  if (!std::isfinite(radius) || radius < 0.0f || radius > kMaxCastDistance ||
      !PrepareCast(origin, direction, distance, unit, pointOnly)) {
    Record(QueryRecord::Kind::CircleCast, origin, direction, 0.0f, radius, mask, false);
    return 0;
  }
  Sync();
  const b2Vec2 start = B(origin);
  const b2Vec2 end = B(origin + unit * distance);
  b2AABB box;
  box.lowerBound = b2Min(start, end) - b2Vec2(radius, radius);
  box.upperBound = b2Max(start, end) + b2Vec2(radius, radius);
  QueryProxies(*world_, box, [&](const b2FixtureProxy& proxy) {
    Collider2D* c = ColliderOf(proxy.fixture);
    if (!Accepts(c, mask)) return true;
    const float reach = radius + CoreRadius(proxy.fixture->GetShape());
    // Conservative advancement: step the circle forward by its clearance until it touches.
    float lambda = 0.0f;
    CoreDistance d = DistanceToPoint(proxy.fixture, proxy.childIndex, start);
    bool touched = d.distance <= reach + kTouchTolerance;
    for (int i = 0; !touched && !pointOnly && i < kCircleCastIterations; ++i) {
      lambda += (d.distance - reach) / distance;
      if (lambda > 1.0f) break;
      d = DistanceToPoint(proxy.fixture, proxy.childIndex, start + lambda * (end - start));
      touched = d.distance - reach <= kCircleCastTolerance;
    }
    if (!touched) return true;
    RaycastHit2D hit;
    hit.fraction = lambda;
    hit.distance = lambda * distance;
    hit.point = V(d.onShape);
    const Vec2 away = V(d.onPoint - d.onShape);
    hit.normal = lambda == 0.0f || away.SqrLength() < 1e-12f ? -unit : away.Normalized();
    hit.collider = c;
    results.push_back(hit);
    return true;
  });
  SortAndDedupe(results);
  Record(QueryRecord::Kind::CircleCast, origin, unit, distance, radius, mask, !results.empty());
  return static_cast<int>(results.size());
}

}  // namespace rampart
