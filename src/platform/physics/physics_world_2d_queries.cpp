// PhysicsWorld2D's queries: ray, line, circle-overlap and circle casts against a layer mask,
// each syncing the world first. Each is answered either from the side-view index or through
// Box2D's broad phase; both searches hand the pieces they meet to the same shape tests and order
// what they find the same way, so the answers agree to the bit.
//
// The index files each piece under the fat box Box2D's tree keeps for it and tests those boxes
// as the tree does, so it meets exactly the pieces the tree meets: Box2D's shape tests have
// their own tolerances (a long ray from far away may "hit" a circle it passes by millimetres),
// and a search that met other pieces would see other hits.
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d_internal.h"

namespace rampart {
namespace {

using physics_detail::B;
using physics_detail::CastPiece;
using physics_detail::CastSetup;
using physics_detail::ColliderOf;
using physics_detail::CoreRadius;
using physics_detail::InRange;
using physics_detail::kTouchTolerance;
using physics_detail::ProxyOf;
using physics_detail::QueryProxies;
using physics_detail::ToIndexBox;
using physics_detail::V;

constexpr int kCircleCastIterations = 64;
constexpr float kCircleCastTolerance = 1e-4f;
/// Half size of the box a cast of no length tests its start point with.
constexpr float kPointBox = 1e-6f;
/// What a closest-hit cast through Box2D's tree hands back once its best hit is at the start:
/// any positive value keeps the walk going (zero would end it at the first such piece, and
/// which one that is depends on how the tree was built), and this one admits no piece beyond
/// the start.
constexpr float kStartFraction = std::numeric_limits<float>::denorm_min();

bool AabbContains(const b2AABB& box, b2Vec2 p) {
  return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y &&
         p.y <= box.upperBound.y;
}

b2AABB ToAabb(const IndexBox& box) {
  b2AABB out;
  out.lowerBound = {box.minX, box.minY};
  out.upperBound = {box.maxX, box.maxY};
  return out;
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

/// The segment test b2DynamicTree::RayCast makes of every box on its way (for the whole
/// segment), in the same arithmetic.
struct TreeSegment {
  b2Vec2 p1;
  b2Vec2 v;
  b2Vec2 absV;
  b2AABB box;

  TreeSegment(b2Vec2 start, b2Vec2 end) : p1(start) {
    b2Vec2 r = end - start;
    r.Normalize();
    v = b2Cross(1.0f, r);
    absV = b2Abs(v);
    const b2Vec2 t = start + 1.0f * (end - start);
    box.lowerBound = b2Min(start, t);
    box.upperBound = b2Max(start, t);
  }

  bool Meets(const b2AABB& aabb) const {
    if (!b2TestOverlap(aabb, box)) return false;
    const b2Vec2 c = aabb.GetCenter();
    const b2Vec2 h = aabb.GetExtents();
    return !(b2Abs(b2Dot(v, p1 - c)) - b2Dot(absV, h) > 0.0f);
  }
};

/// The ray test of one piece: a start inside the shape (Box2D's own ray test skips such
/// shapes) is a hit at 0, otherwise Box2D's ray test of the shape decides.
bool TestRay(b2Fixture* fixture, int32 child, const b2AABB& proxyBox, const b2RayCastInput& input,
             CastPiece& piece) {
  if (AabbContains(proxyBox, input.p1) && fixture->TestPoint(input.p1)) {
    piece.fraction = 0.0f;
    piece.inside = true;
    return true;
  }
  b2RayCastOutput output;
  if (!fixture->RayCast(&output, input, child)) return false;
  piece.fraction = output.fraction;
  piece.normal = output.normal;
  return true;
}

/// Keeps `piece` in `found`: all of them, or only the first by the casts' order.
void Keep(std::vector<CastPiece>& found, bool all, const CastPiece& piece) {
  if (all || found.empty()) {
    found.push_back(piece);
  } else if (piece < found[0]) {
    found[0] = piece;
  }
}

/// Conservative advancement of a circle along the cast against one piece: false when the
/// circle never touches it; otherwise the fraction, the touching point on the piece and the
/// normal there.
bool TestCircle(const b2Fixture* fixture, int32 child, const CastSetup& cast, float radius,
                CastPiece& piece) {
  const float reach = radius + CoreRadius(fixture->GetShape());
  float lambda = 0.0f;
  CoreDistance d = DistanceToPoint(fixture, child, cast.p1);
  bool touched = d.distance <= reach + kTouchTolerance;
  for (int i = 0; !touched && !cast.pointOnly && i < kCircleCastIterations; ++i) {
    lambda += (d.distance - reach) / cast.length;
    if (lambda > 1.0f) break;
    d = DistanceToPoint(fixture, child, cast.p1 + lambda * (cast.p2 - cast.p1));
    touched = d.distance - reach <= kCircleCastTolerance;
  }
  if (!touched) return false;
  piece.fraction = lambda;
  piece.point = d.onShape;
  const Vec2 away = V(d.onPoint - d.onShape);
  piece.normal = B(lambda == 0.0f || away.SqrLength() < 1e-12f ? -cast.unit : away.Normalized());
  return true;
}

/// Sorts the pieces by the casts' order and keeps each collider's nearest.
void SortAndDedupe(std::vector<CastPiece>& pieces) {
  std::sort(pieces.begin(), pieces.end());
  size_t kept = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Collider2D* c = ColliderOf(pieces[i].fixture);
    bool seen = false;
    for (size_t j = 0; j < kept && !seen; ++j)
      seen = ColliderOf(pieces[j].fixture) == c;
    if (!seen) pieces[kept++] = pieces[i];
  }
  pieces.resize(kept);
}

/// The hit record of a ray's piece.
RaycastHit2D RayHit(const CastSetup& cast, const CastPiece& piece) {
  RaycastHit2D hit;
  hit.fraction = piece.fraction;
  hit.distance = piece.fraction * cast.length;
  hit.point = piece.inside ? V(cast.p1) : V(cast.p1 + piece.fraction * (cast.p2 - cast.p1));
  hit.normal = piece.inside ? -cast.unit : V(piece.normal);
  hit.collider = ColliderOf(piece.fixture);
  return hit;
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

/// The cast's segment from a prepared origin, direction and length.
CastSetup MakeCast(Vec2 origin, Vec2 unit, float distance, bool pointOnly, LayerMask mask) {
  CastSetup cast;
  cast.p1 = B(origin);
  cast.p2 = B(origin + unit * distance);
  cast.unit = unit;
  cast.length = distance;
  cast.mask = mask;
  cast.pointOnly = pointOnly;
  return cast;
}

/// A box around a segment grown by `radius` on every side.
b2AABB GrownBox(b2Vec2 a, b2Vec2 b, float radius) {
  b2AABB box;
  box.lowerBound = b2Min(a, b) - b2Vec2(radius, radius);
  box.upperBound = b2Max(a, b) + b2Vec2(radius, radius);
  return box;
}

}  // namespace

uint64_t PhysicsWorld2D::PieceKeyOf(const b2Fixture* fixture) {
  const Collider2D* c = ColliderOf(const_cast<b2Fixture*>(fixture));
  const auto at = std::find(c->fixtures_.begin(), c->fixtures_.end(), fixture);
  return physics_detail::PieceKey(c->sequence_, static_cast<size_t>(at - c->fixtures_.begin()));
}

bool PhysicsWorld2D::Accepts(const Collider2D* collider, LayerMask mask) const {
  return collider && mask.Contains(collider->Node().Layer()) &&
         (queriesHitTriggers_ || !collider->isTrigger_);
}

void PhysicsWorld2D::Record(QueryRecord::Kind kind, Vec2 origin, Vec2 direction, float distance,
                            float radius, LayerMask mask, bool hit) {
  if (recorder_) recorder_->push_back({kind, origin, direction, distance, radius, mask, hit});
}

// ---------------------------------------------------------------------------------------------
// Rays through Box2D's broad phase: one walk of the tree that filters by layer before any shape
// test and also reports a shape that contains the start point.

struct PhysicsWorld2D::RayQuery {
  PhysicsWorld2D* world = nullptr;
  const b2BroadPhase* broadPhase = nullptr;
  const CastSetup* cast = nullptr;
  bool all = false;
  std::vector<CastPiece>* found = nullptr;

  const b2FixtureProxy& Proxy(int32 proxyId) const {
    return *static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
  }

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const b2FixtureProxy& proxy = Proxy(proxyId);
    if (!world->Accepts(ColliderOf(proxy.fixture), cast->mask)) return -1.0f;
    CastPiece piece;
    piece.fixture = proxy.fixture;
    if (!TestRay(proxy.fixture, proxy.childIndex, proxy.aabb, input, piece)) return -1.0f;
    piece.key = PieceKeyOf(proxy.fixture);
    Keep(*found, all, piece);
    if (all) return -1.0f;
    return (*found)[0].fraction > 0.0f ? (*found)[0].fraction : kStartFraction;
  }

  bool QueryCallback(int32 proxyId) {
    const b2FixtureProxy& proxy = Proxy(proxyId);
    if (!world->Accepts(ColliderOf(proxy.fixture), cast->mask) ||
        !AabbContains(proxy.aabb, cast->p1) || !proxy.fixture->TestPoint(cast->p1)) {
      return true;
    }
    CastPiece piece;
    piece.fixture = proxy.fixture;
    piece.key = PieceKeyOf(proxy.fixture);
    piece.inside = true;
    Keep(*found, all, piece);
    return true;
  }
};

void PhysicsWorld2D::CastRayBox2D(const CastSetup& cast, bool all, std::vector<CastPiece>& found) {
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  RayQuery query{this, &broadPhase, &cast, all, &found};
  if (cast.pointOnly) {
    b2AABB box;
    box.lowerBound = cast.p1 - b2Vec2(kPointBox, kPointBox);
    box.upperBound = cast.p1 + b2Vec2(kPointBox, kPointBox);
    broadPhase.Query(&query, box);
    return;
  }
  b2RayCastInput input;
  input.p1 = cast.p1;
  input.p2 = cast.p2;
  input.maxFraction = 1.0f;
  broadPhase.RayCast(&query, input);
}

// ---------------------------------------------------------------------------------------------
// Rays from the index. A closest-hit cast narrows its search to the best hit so far, as the tree
// does, and walks each layer's pieces in the cast's direction along x, so a long ray stops soon
// after the first piece it meets.

void PhysicsWorld2D::CastRayIndex(const CastSetup& cast, bool all, std::vector<CastPiece>& found) {
  const bool hitTriggers = queriesHitTriggers_;
  if (cast.pointOnly) {
    b2AABB point;
    point.lowerBound = cast.p1 - b2Vec2(kPointBox, kPointBox);
    point.upperBound = cast.p1 + b2Vec2(kPointBox, kPointBox);
    index_.Query(cast.mask.Value(), ToIndexBox(point), false,
                 [&](const IndexPiece& ip, const IndexBox&) {
                   if (ip.trigger && !hitTriggers) return;
                   b2Fixture* f = ip.fixture;
                   if (!AabbContains(f->GetAABB(0), cast.p1) || !f->TestPoint(cast.p1)) return;
                   CastPiece piece;
                   piece.fixture = f;
                   piece.key = ip.key;
                   piece.inside = true;
                   Keep(found, all, piece);
                 });
    return;
  }
  const TreeSegment segment(cast.p1, cast.p2);
  b2RayCastInput input;
  input.p1 = cast.p1;
  input.p2 = cast.p2;
  input.maxFraction = 1.0f;
  IndexBox box = ToIndexBox(segment.box);
  index_.Query(cast.mask.Value(), box, cast.p2.x < cast.p1.x,
               [&](const IndexPiece& ip, const IndexBox& fatBox) {
                 if ((ip.trigger && !hitTriggers) || !segment.Meets(ToAabb(fatBox))) return;
                 b2Fixture* f = ip.fixture;
                 CastPiece piece;
                 piece.fixture = f;
                 piece.key = ip.key;
                 if (!TestRay(f, 0, f->GetAABB(0), input, piece)) return;
                 Keep(found, all, piece);
                 if (all || found[0].key != piece.key) return;
                 // A new best: the walk goes on only over what can still come before it.
                 input.maxFraction = piece.fraction > 0.0f ? piece.fraction : kStartFraction;
                 const b2Vec2 t = cast.p1 + input.maxFraction * (cast.p2 - cast.p1);
                 box = ToIndexBox(GrownBox(cast.p1, t, 0.0f));
               });
}

// ---------------------------------------------------------------------------------------------
// Circle overlaps and casts

void PhysicsWorld2D::OverlapBox2D(b2Vec2 center, float radius, LayerMask mask,
                                  std::vector<Collider2D*>& found) {
  QueryProxies(*world_, GrownBox(center, center, radius), [&](const b2FixtureProxy& proxy) {
    Collider2D* c = ColliderOf(proxy.fixture);
    if (!Accepts(c, mask)) return true;
    if (std::find(found.begin(), found.end(), c) != found.end()) return true;
    const CoreDistance d = DistanceToPoint(proxy.fixture, proxy.childIndex, center);
    if (d.distance <= radius + CoreRadius(proxy.fixture->GetShape()) + kTouchTolerance) {
      found.push_back(c);
    }
    return true;
  });
}

void PhysicsWorld2D::OverlapIndex(b2Vec2 center, float radius, LayerMask mask,
                                  std::vector<Collider2D*>& found) {
  const bool hitTriggers = queriesHitTriggers_;
  const IndexBox box = ToIndexBox(GrownBox(center, center, radius));
  index_.Query(mask.Value(), box, false, [&](const IndexPiece& ip, const IndexBox&) {
    if (ip.trigger && !hitTriggers) return;
    b2Fixture* f = ip.fixture;
    Collider2D* c = ColliderOf(f);
    if (std::find(found.begin(), found.end(), c) != found.end()) return;
    const CoreDistance d = DistanceToPoint(f, 0, center);
    if (d.distance <= radius + CoreRadius(f->GetShape()) + kTouchTolerance) found.push_back(c);
  });
}

void PhysicsWorld2D::CircleCastBox2D(const CastSetup& cast, float radius,
                                     std::vector<CastPiece>& found) {
  QueryProxies(*world_, GrownBox(cast.p1, cast.p2, radius), [&](const b2FixtureProxy& proxy) {
    if (!Accepts(ColliderOf(proxy.fixture), cast.mask)) return true;
    CastPiece piece;
    piece.fixture = proxy.fixture;
    if (!TestCircle(proxy.fixture, proxy.childIndex, cast, radius, piece)) return true;
    piece.key = PieceKeyOf(proxy.fixture);
    found.push_back(piece);
    return true;
  });
}

void PhysicsWorld2D::CircleCastIndex(const CastSetup& cast, float radius,
                                     std::vector<CastPiece>& found) {
  const bool hitTriggers = queriesHitTriggers_;
  const IndexBox box = ToIndexBox(GrownBox(cast.p1, cast.p2, radius));
  index_.Query(cast.mask.Value(), box, false, [&](const IndexPiece& ip, const IndexBox&) {
    if (ip.trigger && !hitTriggers) return;
    CastPiece piece;
    piece.fixture = ip.fixture;
    piece.key = ip.key;
    if (TestCircle(ip.fixture, 0, cast, radius, piece)) found.push_back(piece);
  });
}

// ---------------------------------------------------------------------------------------------
// Queries

RaycastHit2D PhysicsWorld2D::ClosestHit(QueryRecord::Kind kind, Vec2 origin, Vec2 direction,
                                        float distance, LayerMask mask) {
  Vec2 unit;
  bool pointOnly = false;
  if (!PrepareCast(origin, direction, distance, unit, pointOnly)) {
    Record(kind, origin, direction, 0.0f, 0.0f, mask, false);
    return {};
  }
  Sync();
  const CastSetup cast = MakeCast(origin, unit, distance, pointOnly, mask);
  castScratch_.clear();
  if (useIndex_) {
    CastRayIndex(cast, false, castScratch_);
  } else {
    CastRayBox2D(cast, false, castScratch_);
  }
  RaycastHit2D hit;
  if (!castScratch_.empty()) hit = RayHit(cast, castScratch_[0]);
  Record(kind, origin, unit, distance, 0.0f, mask, !castScratch_.empty());
  return hit;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return ClosestHit(QueryRecord::Kind::Ray, origin, direction, distance, mask);
}

int PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                               std::vector<RaycastHit2D>& results) {
  results.clear();
  Vec2 unit;
  bool pointOnly = false;
  if (!PrepareCast(origin, direction, distance, unit, pointOnly)) {
    Record(QueryRecord::Kind::RayAll, origin, direction, 0.0f, 0.0f, mask, false);
    return 0;
  }
  Sync();
  const CastSetup cast = MakeCast(origin, unit, distance, pointOnly, mask);
  castScratch_.clear();
  if (useIndex_) {
    CastRayIndex(cast, true, castScratch_);
  } else {
    CastRayBox2D(cast, true, castScratch_);
  }
  SortAndDedupe(castScratch_);
  for (const CastPiece& piece : castScratch_)
    results.push_back(RayHit(cast, piece));
  Record(QueryRecord::Kind::RayAll, origin, unit, distance, 0.0f, mask, !results.empty());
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
  if (useIndex_) {
    OverlapIndex(B(point), radius, mask, results);
  } else {
    OverlapBox2D(B(point), radius, mask, results);
  }
  std::sort(results.begin(), results.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; });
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
  const CastSetup cast = MakeCast(origin, unit, distance, pointOnly, mask);
  castScratch_.clear();
  if (useIndex_) {
    CircleCastIndex(cast, radius, castScratch_);
  } else {
    CircleCastBox2D(cast, radius, castScratch_);
  }
  SortAndDedupe(castScratch_);
  for (const CastPiece& piece : castScratch_) {
    RaycastHit2D hit;
    hit.fraction = piece.fraction;
    hit.distance = piece.fraction * distance;
    hit.point = V(piece.point);
    hit.normal = V(piece.normal);
    hit.collider = ColliderOf(piece.fixture);
    results.push_back(hit);
  }
  Record(QueryRecord::Kind::CircleCast, origin, unit, distance, radius, mask, !results.empty());
  return static_cast<int>(results.size());
}

}  // namespace rampart
