#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_tools.h"
#include "platform/physics/rigidbody_2d.h"

namespace rampart {
namespace {

constexpr float kFriction = 0.4f;
constexpr float kTouchTolerance = 1e-5f;
constexpr int kCircleCastIterations = 64;
constexpr float kCircleCastTolerance = 1e-4f;

b2Vec2 B(Vec2 v) {
  return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
  return {v.x, v.y};
}

bool InRange(Vec2 p) {
  return math::IsFinite(p) && std::fabs(p.x) <= PhysicsWorld2D::kMaxCoordinate &&
         std::fabs(p.y) <= PhysicsWorld2D::kMaxCoordinate;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool AabbContains(const b2AABB& box, b2Vec2 p) {
  return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y &&
         p.y <= box.upperBound.y;
}

/// Radius of the shape beyond its core (the circle's radius; polygons and edges have none here,
/// Box2D's thin polygon skin is left out so queries see the authored outline).
float CoreRadius(const b2Shape* shape) {
  return shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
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

/// True when two fixtures' shapes touch or overlap.
bool FixturesOverlap(const b2Fixture* a, int32 childA, const b2Fixture* b, int32 childB) {
  b2DistanceInput input;
  input.proxyA.Set(a->GetShape(), childA);
  input.proxyB.Set(b->GetShape(), childB);
  input.transformA = a->GetBody()->GetTransform();
  input.transformB = b->GetBody()->GetTransform();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= CoreRadius(a->GetShape()) + CoreRadius(b->GetShape()) + kTouchTolerance;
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

template <class Fn>
void QueryProxies(const b2World& world, const b2AABB& box, Fn fn) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  ProxyQuery<Fn> query{&broadPhase, std::move(fn)};
  broadPhase.Query(&query, box);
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
// Life

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(B(Physics2D::Gravity()))),
      gravitySeen_(Physics2D::Gravity()) {
  moved_.reserve(64);
  dirty_.reserve(64);
  shapeScratch_.reserve(16);
  touching_.reserve(64);
  scanned_.reserve(64);
  pendingExits_.reserve(16);
  events_.reserve(64);
  debugLines_.reserve(128);
}

// The scene switches every script off (taking colliders and bodies out of the world) and frees
// its nodes before its systems, so nothing refers to the world when it goes.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D::NodeBinding& PhysicsWorld2D::BindingFor(SceneNode& node) {
  auto it = bindings_.find(&node);
  if (it != bindings_.end()) return *it->second;
  auto binding = std::make_unique<NodeBinding>();
  binding->world = this;
  binding->node = &node;
  binding->syncedVersion = node.TransformVersion();
  NodeBinding& ref = *binding;
  bindings_.emplace(&node, std::move(binding));
  node.SetTransformObserver(&PhysicsWorld2D::OnNodeMoved, &ref);
  return ref;
}

PhysicsWorld2D::NodeBinding* PhysicsWorld2D::FindBinding(const SceneNode& node) const {
  auto it = bindings_.find(&node);
  return it == bindings_.end() ? nullptr : it->second.get();
}

void PhysicsWorld2D::ReleaseBindingIfUnused(NodeBinding& binding) {
  if (!binding.colliders.empty() || binding.body) return;
  if (binding.staticBody) world_->DestroyBody(binding.staticBody);
  if (binding.queued) std::erase(moved_, &binding);
  binding.node->SetTransformObserver(nullptr, nullptr);
  bindings_.erase(binding.node);
}

void PhysicsWorld2D::OnNodeMoved(void* context, SceneNode& /*node*/) {
  auto* binding = static_cast<NodeBinding*>(context);
  if (binding->queued) return;
  binding->queued = true;
  binding->world->moved_.push_back(binding);
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.world_ = this;
  colliders_.push_back(&collider);
  BindingFor(collider.Node()).colliders.push_back(&collider);
  MarkDirty(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
  if (!collider.registered_) return;
  DropTriggerPairs(collider);
  DestroyFixtures(collider);
  collider.registered_ = false;
  collider.world_ = nullptr;
  if (collider.dirty_) {
    std::erase(dirty_, &collider);
    collider.dirty_ = false;
  }
  std::erase(colliders_, &collider);
  if (NodeBinding* binding = FindBinding(collider.Node())) {
    std::erase(binding->colliders, &collider);
    ReleaseBindingIfUnused(*binding);
  }
}

void PhysicsWorld2D::MarkDirty(Collider2D& collider) {
  if (!collider.registered_ || collider.dirty_) return;
  collider.dirty_ = true;
  dirty_.push_back(&collider);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  SceneNode& node = rb.Node();
  rb.world_ = this;
  NodeBinding& binding = BindingFor(node);
  binding.body = &rb;
  const Affine2 map = NodeAffine(node);
  const Pose2 pose = RigidPart(map);
  const bool inRange = InRange(pose.position);
  if (!inRange) Log::Warning("Rigidbody2D on '" + node.Name() + "' is too far out to simulate");
  b2BodyDef def;
  switch (rb.bodyType_) {
    case RigidbodyType2D::Dynamic:
      def.type = b2_dynamicBody;
      break;
    case RigidbodyType2D::Kinematic:
      def.type = b2_kinematicBody;
      break;
    case RigidbodyType2D::Static:
      def.type = b2_staticBody;
      break;
  }
  def.position = inRange ? B(pose.position) : b2Vec2(0.0f, 0.0f);
  def.angle = std::isfinite(pose.angle) ? pose.angle : 0.0f;
  def.linearVelocity = B(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.enabled = rb.simulated_ && inRange;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.residual_ = Residual(map, pose);
  rb.writtenAngle_ = def.angle;
  binding.outOfRange = !inRange;
  binding.syncedVersion = node.TransformVersion();
  rb.ApplyMass();
  // Colliders of this node and of its children may belong on the new body now.
  for (Collider2D* c : colliders_) {
    if (&c->Node() == &node || c->Node().IsDescendantOf(node)) MarkDirty(*c);
  }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  // The motion is kept for when the body comes back.
  rb.velocity_ = V(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  while (!rb.attached_.empty()) {
    Collider2D* c = rb.attached_.back();
    DestroyFixtures(*c);  // also takes it off attached_
    MarkDirty(*c);
  }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  if (NodeBinding* binding = FindBinding(rb.Node())) {
    binding->body = nullptr;
    ReleaseBindingIfUnused(*binding);
  }
}

void PhysicsWorld2D::OnNodeDestroyed(SceneNode& node) {
  if (NodeBinding* binding = FindBinding(node)) {
    std::vector<Collider2D*> colliders = binding->colliders;
    Rigidbody2D* body = binding->body;
    for (Collider2D* c : colliders)
      RemoveCollider(*c);
    if (body) RemoveBody(*body);
  }
  // Exits owed by this node's colliders go out now, to the other side: after this frame the
  // colliders are gone.
  for (size_t i = 0; i < pendingExits_.size();) {
    TriggerEvent e = pendingExits_[i];
    const bool aHere = &e.a->Node() == &node;
    const bool bHere = &e.b->Node() == &node;
    if (!aHere && !bHere) {
      ++i;
      continue;
    }
    pendingExits_.erase(pendingExits_.begin() + static_cast<long>(i));
    if (aHere != bHere) DeliverTo(aHere ? *e.b : *e.a, aHere ? *e.a : *e.b, TriggerPhase::Exit);
  }
}

// ---------------------------------------------------------------------------------------------
// Syncing nodes and fixtures

void PhysicsWorld2D::Sync() {
  if (moved_.empty() && dirty_.empty()) return;
  for (size_t i = 0; i < moved_.size(); ++i) {
    NodeBinding* binding = moved_[i];
    binding->queued = false;
    SyncNode(*binding);
  }
  moved_.clear();
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Collider2D* c = dirty_[i];
    c->dirty_ = false;
    BuildFixtures(*c);
  }
  dirty_.clear();
}

bool PhysicsWorld2D::PlaceBody(b2Body* body, const Pose2& pose, NodeBinding* warnFor) {
  if (!InRange(pose.position) || !std::isfinite(pose.angle)) {
    if (warnFor && !warnFor->outOfRange) {
      Log::Warning("Physics: node '" + warnFor->node->Name() +
                   "' is too far out to simulate; its bodies are parked");
    }
    if (body->IsEnabled()) body->SetEnabled(false);
    return false;
  }
  body->SetTransform(B(pose.position), pose.angle);
  return true;
}

void PhysicsWorld2D::SyncNode(NodeBinding& binding) {
  SceneNode& node = *binding.node;
  const uint32_t version = node.TransformVersion();
  if (version == binding.syncedVersion) return;
  binding.syncedVersion = version;
  const Affine2 map = NodeAffine(node);
  if (!binding.hasLast || !(map.ex == binding.lastMap.ex) || !(map.ey == binding.lastMap.ey)) {
    binding.lastPose = RigidPart(map);
    binding.lastResidual = Residual(map, binding.lastPose);
    binding.hasLast = true;
  }
  binding.lastMap = map;
  binding.lastPose.position = map.t;
  const Pose2 pose = binding.lastPose;
  const Affine2 residual = binding.lastResidual;
  bool inRange = InRange(pose.position);

  if (Rigidbody2D* rb = binding.body; rb && rb->body_) {
    if (PlaceBody(rb->body_, pose, &binding)) {
      rb->writtenAngle_ = pose.angle;
      if (rb->simulated_ && !rb->body_->IsEnabled()) rb->body_->SetEnabled(true);
      // A sleeping body moved by a script must fall from its new place.
      if (rb->body_->GetType() != b2_staticBody) rb->body_->SetAwake(true);
    }
    if (!residual.Near(rb->residual_)) {
      // Scale or mirroring changed: the shapes on the body change with it.
      rb->residual_ = residual;
      for (Collider2D* c : rb->attached_)
        MarkDirty(*c);
    }
  }
  if (binding.staticBody) {
    if (PlaceBody(binding.staticBody, pose, &binding) && !binding.staticBody->IsEnabled()) {
      binding.staticBody->SetEnabled(true);
    }
    if (!residual.Near(binding.staticResidual)) {
      binding.staticResidual = residual;
      for (Collider2D* c : binding.colliders) {
        if (c->body_ == binding.staticBody) MarkDirty(*c);
      }
    }
  } else if (binding.outOfRange && inRange) {
    for (Collider2D* c : binding.colliders)
      MarkDirty(*c);
  }
  binding.outOfRange = !inRange;

  // Colliders riding on a parent's body are rebuilt when they moved relative to it.
  for (Collider2D* c : binding.colliders) {
    Rigidbody2D* rb = c->attachedRigidbody_;
    if (!rb || &rb->Node() == &node || c->dirty_) continue;
    const Pose2 bodyPose = RigidPart(NodeAffine(rb->Node()));
    if (!(bodyPose.InverseAffine() * map).Near(c->builtToBody_)) MarkDirty(*c);
  }
}

Rigidbody2D* PhysicsWorld2D::BodyFor(const SceneNode& node) const {
  for (const SceneNode* n = &node; n; n = n->Parent()) {
    NodeBinding* binding = FindBinding(*n);
    if (binding && binding->body && binding->body->body_) return binding->body;
  }
  return nullptr;
}

b2Body* PhysicsWorld2D::StaticBodyFor(NodeBinding& binding) {
  if (binding.staticBody) return binding.staticBody;
  const Affine2 map = NodeAffine(*binding.node);
  const Pose2 pose = RigidPart(map);
  if (!InRange(pose.position)) {
    if (!binding.outOfRange) {
      Log::Warning("Physics: node '" + binding.node->Name() + "' is too far out to collide");
    }
    binding.outOfRange = true;
    return nullptr;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = B(pose.position);
  def.angle = pose.angle;
  binding.staticBody = world_->CreateBody(&def);
  binding.staticResidual = Residual(map, pose);
  binding.syncedVersion = binding.node->TransformVersion();
  binding.outOfRange = false;
  return binding.staticBody;
}

void PhysicsWorld2D::BuildFixtures(Collider2D& collider) {
  DestroyFixtures(collider);
  if (!collider.registered_) return;
  SceneNode& node = collider.Node();
  Rigidbody2D* rb = BodyFor(node);
  b2Body* body = rb ? rb->body_ : StaticBodyFor(BindingFor(node));
  if (!body) return;
  const b2Transform xf = body->GetTransform();
  const Pose2 bodyPose{V(xf.p), xf.q.GetAngle()};
  const Affine2 toBody = bodyPose.InverseAffine() * NodeAffine(node);
  collider.builtToBody_ = toBody;
  shapeScratch_.clear();
  collider.BuildShapes(toBody, shapeScratch_);

  b2FixtureDef def;
  def.friction = kFriction;
  def.density = 1.0f;
  def.isSensor = collider.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  int skipped = 0;
  for (const ShapePiece& piece : shapeScratch_) {
    const std::span<const Vec2> points(piece.points, static_cast<size_t>(std::max(piece.count, 0)));
    const bool pointsInRange = std::all_of(points.begin(), points.end(), InRange);
    b2Fixture* fixture = nullptr;
    switch (piece.kind) {
      case ShapePiece::Kind::Polygon: {
        if (!pointsInRange || !polygon::IsUsableConvex(points)) break;
        b2Vec2 vertices[polygon::kMaxVertices];
        for (int i = 0; i < piece.count; ++i)
          vertices[i] = B(piece.points[i]);
        b2PolygonShape shape;
        shape.Set(vertices, piece.count);
        def.shape = &shape;
        fixture = body->CreateFixture(&def);
        break;
      }
      case ShapePiece::Kind::Circle: {
        if (!pointsInRange || !std::isfinite(piece.radius) || piece.radius < 1e-3f ||
            piece.radius > kMaxCoordinate) {
          break;
        }
        b2CircleShape shape;
        shape.m_p = B(piece.points[0]);
        shape.m_radius = piece.radius;
        def.shape = &shape;
        fixture = body->CreateFixture(&def);
        break;
      }
      case ShapePiece::Kind::Edge: {
        if (!pointsInRange ||
            Vec2::Distance(piece.points[0], piece.points[1]) < polygon::kMinEdge) {
          break;
        }
        b2EdgeShape shape;
        shape.SetTwoSided(B(piece.points[0]), B(piece.points[1]));
        def.shape = &shape;
        fixture = body->CreateFixture(&def);
        break;
      }
    }
    if (fixture) {
      collider.fixtures_.push_back(fixture);
    } else {
      ++skipped;
    }
  }
  if (shapeScratch_.empty()) {
    Log::Warning("Collider on '" + node.Name() + "' has no shape (too few points or no area)");
  }
  if (skipped > 0) {
    Log::Warning("Collider on '" + node.Name() + "': " + std::to_string(skipped) +
                 " piece(s) too small, too thin or too far out were left out");
  }
  collider.body_ = body;
  collider.attachedRigidbody_ = rb;
  if (rb) {
    rb->attached_.push_back(&collider);
    rb->ApplyMass();
  }
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& collider) {
  b2Body* body = collider.body_;
  for (b2Fixture* f : collider.fixtures_)
    body->DestroyFixture(f);
  collider.fixtures_.clear();
  if (Rigidbody2D* rb = collider.attachedRigidbody_) {
    std::erase(rb->attached_, &collider);
    rb->ApplyMass();
  }
  collider.body_ = nullptr;
  collider.attachedRigidbody_ = nullptr;
  // A node's static body goes once it carries nothing.
  if (!body || body->GetFixtureList()) return;
  NodeBinding* binding = FindBinding(collider.Node());
  if (binding && binding->staticBody == body) {
    world_->DestroyBody(body);
    binding->staticBody = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld2D::FixedStep(float dt) {
  if (!std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
    Log::Warning("PhysicsWorld2D: refused a step of " + std::to_string(dt) + " s");
    return;
  }
  const Vec2 gravity = Physics2D::Gravity();
  if (!(gravity == gravitySeen_)) {
    world_->SetGravity(B(gravity));
    gravitySeen_ = gravity;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
      b->SetAwake(true);
  }
  Sync();
  world_->Step(dt, 8, 3);
  WriteBack();
  FindTriggerPairs();
  DispatchTriggers();
}

void PhysicsWorld2D::WriteBack() {
  for (auto& [key, binding] : bindings_) {
    Rigidbody2D* rb = binding->body;
    if (!rb || !rb->body_) continue;
    b2Body* body = rb->body_;
    if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
    SceneNode& node = rb->Node();
    const b2Vec2 p = body->GetPosition();
    const Vec3 current = node.Position();
    if (current.x != p.x || current.y != p.y) node.SetPosition({p.x, p.y, current.z});
    const float angle = body->GetAngle();
    if (angle != rb->writtenAngle_) {
      // Turn about the screen axis by what the body turned, so a mirrored node stays mirrored.
      const float delta = (angle - rb->writtenAngle_) * kRad2Deg;
      node.SetRotation(Quat::AngleAxis(delta, {0, 0, 1}) * node.Rotation());
      rb->writtenAngle_ = angle;
    }
    binding->syncedVersion = node.TransformVersion();
  }
}

// ---------------------------------------------------------------------------------------------
// Triggers

void PhysicsWorld2D::FindTriggerPairs() {
  scanned_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_ || c->fixtures_.empty() || !c->body_->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      const int32 children = f->GetShape()->GetChildCount();
      for (int32 child = 0; child < children; ++child) {
        QueryProxies(*world_, f->GetAABB(child), [&](const b2FixtureProxy& proxy) {
          b2Fixture* g = proxy.fixture;
          Collider2D* d = ColliderOf(g);
          if (d == c || g->GetBody() == f->GetBody()) return true;
          // Triggers need a rigid body on at least one side.
          if (!c->attachedRigidbody_ && !d->attachedRigidbody_) return true;
          if (!FixturesOverlap(f, child, g, proxy.childIndex)) return true;
          scanned_.push_back(std::less<>()(c, d) ? TriggerPair{c, d} : TriggerPair{d, c});
          return true;
        });
      }
    }
  }
  auto order = [](const TriggerPair& x, const TriggerPair& y) {
    std::less<> less;
    return x.a != y.a ? less(x.a, y.a) : less(x.b, y.b);
  };
  std::sort(scanned_.begin(), scanned_.end(), order);
  scanned_.erase(std::unique(scanned_.begin(), scanned_.end()), scanned_.end());
}

void PhysicsWorld2D::DispatchTriggers() {
  events_.clear();
  events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
  pendingExits_.clear();
  auto order = [](const TriggerPair& x, const TriggerPair& y) {
    std::less<> less;
    return x.a != y.a ? less(x.a, y.a) : less(x.b, y.b);
  };
  // touching_ and scanned_ are both sorted: merging them gives the exits, then the enters,
  // then the stays (one pass per phase, so the order needs no sorting buffer).
  for (TriggerPhase phase : {TriggerPhase::Exit, TriggerPhase::Enter, TriggerPhase::Stay}) {
    size_t i = 0;
    size_t j = 0;
    while (i < touching_.size() || j < scanned_.size()) {
      if (j == scanned_.size() || (i < touching_.size() && order(touching_[i], scanned_[j]))) {
        if (phase == TriggerPhase::Exit) events_.push_back({phase, touching_[i].a, touching_[i].b});
        ++i;
      } else if (i == touching_.size() || order(scanned_[j], touching_[i])) {
        if (phase == TriggerPhase::Enter) events_.push_back({phase, scanned_[j].a, scanned_[j].b});
        ++j;
      } else {
        if (phase == TriggerPhase::Stay) events_.push_back({phase, scanned_[j].a, scanned_[j].b});
        ++i;
        ++j;
      }
    }
  }
  touching_.swap(scanned_);
  // Hooks may switch colliders off (their exits wait for the next step) but cannot free them
  // before the end of the frame, so every collider named here is still alive.
  for (size_t k = 0; k < events_.size(); ++k) {
    const TriggerEvent e = events_[k];
    DeliverTo(*e.a, *e.b, e.phase);
    DeliverTo(*e.b, *e.a, e.phase);
  }
}

void PhysicsWorld2D::DeliverTo(Collider2D& self, Collider2D& other, TriggerPhase phase) {
  auto callHooks = [&](SceneNode& node) {
    for (size_t i = 0; i < node.Scripts().size(); ++i) {
      Script* s = node.Scripts()[i].get();
      if (!s->IsActiveAndEnabled()) continue;
      switch (phase) {
        case TriggerPhase::Enter:
          s->OnTriggerEnter2D(other);
          break;
        case TriggerPhase::Stay:
          s->OnTriggerStay2D(other);
          break;
        case TriggerPhase::Exit:
          s->OnTriggerExit2D(other);
          break;
      }
    }
  };
  SceneNode& node = self.Node();
  callHooks(node);
  if (Rigidbody2D* rb = self.attachedRigidbody_; rb && &rb->Node() != &node) callHooks(rb->Node());
}

void PhysicsWorld2D::DropTriggerPairs(Collider2D& collider) {
  for (size_t i = 0; i < touching_.size();) {
    if (touching_[i].a == &collider || touching_[i].b == &collider) {
      pendingExits_.push_back({TriggerPhase::Exit, touching_[i].a, touching_[i].b});
      touching_.erase(touching_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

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

namespace {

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

// ---------------------------------------------------------------------------------------------
// Debug drawing

void PhysicsWorld2D::AddDebugLine(Vec2 from, Vec2 to, Color color) {
  if (Time::FrameCount() != debugFrame_) {
    debugLines_.clear();
    debugFrame_ = Time::FrameCount();
  }
  debugLines_.push_back({from, to, color});
}

std::span<const DebugLine> PhysicsWorld2D::DebugLines() const {
  if (Time::FrameCount() != debugFrame_) return {};
  return debugLines_;
}

void PhysicsWorld2D::AppendColliderOutlines(std::vector<DebugLine>& out, Color solidColor,
                                            Color triggerColor) const {
  thread_local std::vector<Vec2> segments;
  for (const Collider2D* c : colliders_) {
    if (c->fixtures_.empty()) continue;
    segments.clear();
    c->AppendWorldOutline(segments);
    const Color color = c->isTrigger_ ? triggerColor : solidColor;
    for (size_t i = 0; i + 1 < segments.size(); i += 2) {
      out.push_back({segments[i], segments[i + 1], color});
    }
  }
}

}  // namespace rampart
