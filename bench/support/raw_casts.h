// The raw Box2D floor that the movement and battle benchmarks compare the engine against: the
// same rays the engine recorded, cast straight through b2World::RayCast with the least a
// closest-hit cast needs on top of Box2D (keep the nearest fixture whose node's layer is in the
// mask), all-hits rays with a callback that keeps going and counts the mask's fixtures; circle
// overlaps (and circle casts of no length, the melee strikes) through b2World::QueryAABB and
// b2TestOverlap against the fixtures of the mask's layers.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/scene_node.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart::bench {

class RawClosest : public b2RayCastCallback {
 public:
  explicit RawClosest(LayerMask mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!mask_.Contains(collider->Node().Layer())) return -1.0f;
    hit = fixture;
    this->point = point;
    this->normal = normal;
    return fraction;
  }
  b2Fixture* hit = nullptr;
  b2Vec2 point;
  b2Vec2 normal;

 private:
  LayerMask mask_;
};

class RawAll : public b2RayCastCallback {
 public:
  explicit RawAll(LayerMask mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (mask_.Contains(collider->Node().Layer())) ++found;
    return 1.0f;
  }
  int found = 0;

 private:
  LayerMask mask_;
};

class RawOverlap : public b2QueryCallback {
 public:
  RawOverlap(LayerMask mask, b2Vec2 centre, float radius) : mask_(mask) {
    circle_.m_p = centre;
    circle_.m_radius = radius;
    at_.SetIdentity();
  }
  bool ReportFixture(b2Fixture* fixture) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (mask_.Contains(collider->Node().Layer()) &&
        b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, at_, fixture->GetBody()->GetTransform()))
      ++found;
    return true;
  }
  int found = 0;

 private:
  LayerMask mask_;
  b2CircleShape circle_;
  b2Transform at_;
};

/// Whether anything of the mask's layers overlaps the recorded circle.
inline bool OverlapRaw(b2World& world, const QueryRecord& r) {
  const b2Vec2 centre{r.origin.x, r.origin.y};
  RawOverlap callback(r.mask, centre, r.radius);
  b2AABB box;
  box.lowerBound = {centre.x - r.radius, centre.y - r.radius};
  box.upperBound = {centre.x + r.radius, centre.y + r.radius};
  world.QueryAABB(&callback, box);
  return callback.found > 0;
}

/// Casts every recorded ray and tests every recorded overlap; the number that hit something.
inline int CastRaw(b2World& world, const std::vector<QueryRecord>& rays) {
  int hits = 0;
  for (const QueryRecord& r : rays) {
    const bool overlap = r.kind == QueryRecord::Kind::OverlapCircle ||
                         (r.kind == QueryRecord::Kind::CircleCast && !(r.distance > 0.0f));
    if (overlap) {
      hits += OverlapRaw(world, r);
      continue;
    }
    const b2Vec2 p1{r.origin.x, r.origin.y};
    const b2Vec2 p2{r.origin.x + r.direction.x * r.distance,
                    r.origin.y + r.direction.y * r.distance};
    if (!(b2DistanceSquared(p1, p2) > 0.0f)) continue;  // Box2D casts no empty segment
    if (r.kind == QueryRecord::Kind::RayAll) {
      RawAll callback(r.mask);
      world.RayCast(&callback, p1, p2);
      hits += callback.found > 0;
      continue;
    }
    RawClosest callback(r.mask);
    world.RayCast(&callback, p1, p2);
    hits += callback.hit != nullptr;
  }
  return hits;
}

}  // namespace rampart::bench
