// PhysicsWorld2D's life, registration of colliders and bodies, syncing nodes into Box2D
// (with the fixture builders, one per piece kind), stepping and debug lines. Queries and
// trigger contacts live in physics_world_2d_queries.cpp and physics_world_2d_triggers.cpp.
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world_2d_internal.h"
#include "platform/physics/polygon_tools.h"
#include "platform/physics/rigidbody_2d.h"

namespace rampart {
namespace {

using physics_detail::B;
using physics_detail::InRange;
using physics_detail::V;

// Shared by all fixtures built here. Box2D mixes the friction of two touching fixtures as the root
// of their product, so a pair of these gives sqrt(0.4 * 0.4) = 0.4.
constexpr float kFriction = 0.4f;

/// The piece's points (a negative count reads as none).
std::span<const Vec2> PointsOf(const ShapePiece& piece) {
  // Without the clamp a count of -1 would turn into the largest size_t and the span would run far
  // past the points.
  return {piece.points, static_cast<size_t>(std::max(piece.count, 0))};
}

bool AllInRange(std::span<const Vec2> points) {
  return std::all_of(points.begin(), points.end(), InRange);
}

// One fixture builder per piece kind. Each refuses a piece Box2D cannot take (out of range,
// degenerate or too small: null) and otherwise adds it to the body with the settings in `def`.

b2Fixture* AddPolygonFixture(b2Body& body, b2FixtureDef def, const ShapePiece& piece) {
  const std::span<const Vec2> points = PointsOf(piece);
  // The copy loop below has no bound of its own, so a piece with more than kMaxVertices points
  // must be turned away here, before the fixed array is filled.
  if (!AllInRange(points) || !polygon::IsUsableConvex(points)) return nullptr;
  b2Vec2 vertices[polygon::kMaxVertices];
  for (int i = 0; i < piece.count; ++i)
    vertices[i] = B(piece.points[i]);
  b2PolygonShape shape;
  shape.Set(vertices, piece.count);
  // Pointing at a local shape is fine because CreateFixture clones it; def is this function's own
  // copy, so the caller's definition never holds the pointer.
  def.shape = &shape;
  return body.CreateFixture(&def);
}

b2Fixture* AddCircleFixture(b2Body& body, b2FixtureDef def, const ShapePiece& piece) {
  // The finite test catches a NaN radius, which both comparisons would let through. A radius of
  // 0.0005 is refused, 0.001 is the smallest size meant to pass.
  if (!AllInRange(PointsOf(piece)) || !std::isfinite(piece.radius) || piece.radius < 1e-3f ||
      piece.radius > PhysicsWorld2D::kMaxCoordinate) {
    return nullptr;
  }
  b2CircleShape shape;
  shape.m_p = B(piece.points[0]);
  shape.m_radius = piece.radius;
  def.shape = &shape;
  return body.CreateFixture(&def);
}

b2Fixture* AddEdgeFixture(b2Body& body, b2FixtureDef def, const ShapePiece& piece) {
  if (!AllInRange(PointsOf(piece)) ||
      Vec2::Distance(piece.points[0], piece.points[1]) < polygon::kMinEdge) {
    return nullptr;
  }
  b2EdgeShape shape;
  // Two-sided means that bodies collide with the edge from either side, whichever order its two
  // points come in.
  shape.SetTwoSided(B(piece.points[0]), B(piece.points[1]));
  def.shape = &shape;
  return body.CreateFixture(&def);
}

b2Fixture* AddFixture(b2Body& body, const b2FixtureDef& def, const ShapePiece& piece) {
  switch (piece.kind) {
    case ShapePiece::Kind::Polygon:
      return AddPolygonFixture(body, def, piece);
    case ShapePiece::Kind::Circle:
      return AddCircleFixture(body, def, piece);
    case ShapePiece::Kind::Edge:
      return AddEdgeFixture(body, def, piece);
  }
  // Reached only when kind holds a value outside the enumerators; BuildFixtures then counts the
  // piece as skipped.
  return nullptr;
}

}  // namespace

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

// Finds the node's binding or makes one and starts observing the node. The map owns bindings
// through unique_ptr, so their addresses survive a rehash; the observer context and moved_ both
// hold raw pointers to them. A new binding starts at the node's current version, so only later
// moves count as changes.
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

// A binding lives as long as its node has a registered collider or a body here. Before it is
// freed, the raw pointers to it in moved_ and in the node's observer must go, or the next move or
// Sync would use freed memory. Callers must not touch the binding after this call.
void PhysicsWorld2D::ReleaseBindingIfUnused(NodeBinding& binding) {
  if (!binding.colliders.empty() || binding.body) return;
  if (binding.staticBody) world_->DestroyBody(binding.staticBody);
  if (binding.queued) std::erase(moved_, &binding);
  binding.node->SetTransformObserver(nullptr, nullptr);
  bindings_.erase(binding.node);
}

void PhysicsWorld2D::OnNodeMoved(void* context, SceneNode& /*node*/) {
  auto* binding = static_cast<NodeBinding*>(context);
  // Moves are only queued here and the work waits for Sync, so ten moves between two syncs cost
  // one entry and one SyncNode.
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
  // The sequence number grows with each registration and goes into the index keys of the
  // collider's pieces. No fixture exists yet: MarkDirty below leaves building to the next Sync.
  collider.sequence_ = nextSequence_++;
  colliders_.push_back(&collider);
  BindingFor(collider.Node()).colliders.push_back(&collider);
  MarkDirty(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
  if (!collider.registered_) return;
  DropTriggerPairs(collider);
  // Must run before the binding can be released, because it looks the binding up to drop a static
  // body that has become empty.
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
  // The flag mirrors membership of dirty_, which keeps the list free of duplicates and lets
  // RemoveCollider skip the search when it is clear.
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
  // A body that is out of range is still created, but parked at the origin and disabled, so that
  // rb.body_ is valid and SyncNode can place and enable it once the node comes back.
  def.position = inRange ? B(pose.position) : b2Vec2(0.0f, 0.0f);
  def.angle = std::isfinite(pose.angle) ? pose.angle : 0.0f;
  def.linearVelocity = B(rb.velocity_);
  // Rigidbody2D keeps degrees per second and Box2D wants radians, so 180 becomes about 3.14.
  // RemoveBody converts the other way.
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.enabled = rb.simulated_ && inRange;
  // RefreshIndexAfterStep reads this pointer to get from a Box2D body back to its Rigidbody2D.
  // Static bodies made by StaticBodyFor leave it unset.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.residual_ = Residual(map, pose);
  // The angle the node already shows. WriteBack turns the node only by the difference from it.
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
  // DestroyFixtures erases the collider from attached_, so the loop takes the last element until
  // none is left instead of iterating over a shrinking list. Marked dirty, the colliders find
  // another body or a static one at the next Sync.
  while (!rb.attached_.empty()) {
    Collider2D* c = rb.attached_.back();
    DestroyFixtures(*c);  // also takes it off attached_
    MarkDirty(*c);
  }
  // Comes after the fixtures are gone, since DestroyBody would free any that remained and leave
  // the colliders with dangling fixture pointers.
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
    // Copied because RemoveCollider edits the binding's own list and may free the binding with its
    // last collider. The body pointer is read up front for the same reason.
    std::vector<Collider2D*> colliders = binding->colliders;
    Rigidbody2D* body = binding->body;
    for (Collider2D* c : colliders)
      RemoveCollider(*c);
    if (body) RemoveBody(*body);
  }
  SendExitsOwedBy(node);
}

// ---------------------------------------------------------------------------------------------
// Syncing nodes and fixtures

void PhysicsWorld2D::Sync() {
  if (moved_.empty() && dirty_.empty()) return;
  // Nodes come first because SyncNode marks colliders dirty, and those are then rebuilt in the
  // second loop. Both loops go by index and clear the flag before the work, so an entry queued
  // again meanwhile is appended and handled in the same pass.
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
    // Reads the flag from the node's previous sync, so a node that stays far out does not warn
    // again on every move.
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
  // Stands before the version test so that a changed layer is refiled even when the transform
  // turns out to be the same.
  RefreshIndexLayers(binding);
  const uint32_t version = node.TransformVersion();
  // This also ends the echo of WriteBack: its writes queue the node through the observer, but it
  // records the new version, so the body is not reset from its own result.
  if (version == binding.syncedVersion) return;
  binding.syncedVersion = version;
  const Affine2 map = NodeAffine(node);
  // Angle and residual depend only on the two columns. A node that merely slides from (1, 0) to
  // (2, 0) reuses them and takes just the new position below.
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
      // Keeps WriteBack from applying the script's rotation to the node a second time.
      rb->writtenAngle_ = pose.angle;
      if (rb->simulated_ && !rb->body_->IsEnabled()) rb->body_->SetEnabled(true);
      // A sleeping body moved by a script must fall from its new place.
      if (rb->body_->GetType() != b2_staticBody) rb->body_->SetAwake(true);
    }
    // Near allows 1e-5 per entry, so rounding noise from a rotation does not force a rebuild,
    // while a scale going from 1 to 2 does.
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
        // Other colliders of this node may sit on a Rigidbody2D, whose own residual is checked
        // above.
        if (c->body_ == binding.staticBody) MarkDirty(*c);
      }
    }
  } else if (binding.outOfRange && inRange) {
    for (Collider2D* c : binding.colliders)
      MarkDirty(*c);
  }
  // Set only now, because the PlaceBody calls and the test above need the previous value.
  binding.outOfRange = !inRange;
  // The placed bodies' pieces have new Box2D boxes.
  if (Rigidbody2D* rb = binding.body; rb && rb->body_) RefreshQueryIndex(*rb);
  if (binding.staticBody) {
    for (Collider2D* c : binding.colliders) {
      if (c->body_ == binding.staticBody) RefreshIndex(*c);
    }
  }

  // Colliders riding on a parent's body are rebuilt when they moved relative to it.
  for (Collider2D* c : binding.colliders) {
    Rigidbody2D* rb = c->attachedRigidbody_;
    if (!rb || &rb->Node() == &node || c->dirty_) continue;
    const Pose2 bodyPose = RigidPart(NodeAffine(rb->Node()));
    // When parent and child move together the relative map stays the same: a parent shifted by (3,
    // 0) leaves a child at local (1, 0) where it was on the body, and nothing is rebuilt. The body
    // pose is taken from its node, so it does not matter whether that node has been synced yet.
    if (!(bodyPose.InverseAffine() * map).Near(c->builtToBody_)) MarkDirty(*c);
  }
}

Rigidbody2D* PhysicsWorld2D::BodyFor(const SceneNode& node) const {
  // Starts at the node itself and walks up, so the nearest body wins. Null sends the collider to a
  // static body of its own node.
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
    // Silences repeated warnings and lets SyncNode notice the return into range.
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
  // May also destroy the node's static body if this was its last collider; StaticBodyFor below
  // then makes a new one from the current transform.
  DestroyFixtures(collider);
  if (!collider.registered_) return;
  SceneNode& node = collider.Node();
  Rigidbody2D* rb = BodyFor(node);
  b2Body* body = rb ? rb->body_ : StaticBodyFor(BindingFor(node));
  if (!body) return;
  const b2Transform xf = body->GetTransform();
  const Pose2 bodyPose{V(xf.p), xf.q.GetAngle()};
  // Maps the collider's local points to body space, scale and mirroring included. With the body at
  // (2, 0) unrotated and the node at (3, 0) with scale 2, the point (0.5, 0) is at (4, 0) in the
  // world and (2, 0) on the body.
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
    // A refused piece is only counted, so the collider still works with the pieces that remain.
    if (b2Fixture* fixture = AddFixture(*body, def, piece)) {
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
    // Box2D recomputes a body's mass whenever a fixture with density is added or removed, so
    // ApplyMass has to follow the fixture changes here and in DestroyFixtures.
    rb->ApplyMass();
  }
  IndexFixtures(collider);
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& collider) {
  // Goes first because the index entries hold pointers to the fixtures freed below.
  UnindexFixtures(collider);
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
  // A Rigidbody2D's body fails this test and stays, even with no fixtures left on it; RemoveBody
  // ends that one.
  if (binding && binding->staticBody == body) {
    world_->DestroyBody(body);
    binding->staticBody = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// The query index: every fixture is filed under its node's layer with the fat box of its proxy
// in Box2D's tree, which is renewed wherever Box2D moves or re-makes the proxy (a placed body,
// a step, a body switched on again).

namespace {

/// Where a fixture of a switched-off body is filed: a box that overlaps nothing.
constexpr IndexBox kNowhere{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

// Disabling a body removes its proxies from Box2D's tree, so there is no fat box to ask for and
// the empty box stands in.
IndexBox IndexBoxOf(const b2World& world, const b2Fixture* fixture) {
  return fixture->GetBody()->IsEnabled() ? physics_detail::FatBoxOf(world, fixture) : kNowhere;
}

}  // namespace

void PhysicsWorld2D::IndexFixtures(Collider2D& collider) {
  UnindexFixtures(collider);
  const int layer = collider.Node().Layer();
  collider.indexLayer_ = layer;
  for (size_t i = 0; i < collider.fixtures_.size(); ++i) {
    b2Fixture* f = collider.fixtures_[i];
    const IndexPiece piece{f, physics_detail::PieceKey(collider.sequence_, i), collider.isTrigger_};
    // Handles are pushed in fixture order, so handle i belongs to fixture i. RefreshIndex and
    // CheckQueryIndex rely on that pairing.
    collider.indexHandles_.push_back(index_.Add(layer, IndexBoxOf(*world_, f), piece));
  }
}

void PhysicsWorld2D::UnindexFixtures(Collider2D& collider) {
  for (SideViewIndex::Handle handle : collider.indexHandles_)
    index_.Remove(handle);
  collider.indexHandles_.clear();
}

void PhysicsWorld2D::RefreshIndex(Collider2D& collider) {
  for (size_t i = 0; i < collider.indexHandles_.size(); ++i)
    index_.Move(collider.indexHandles_[i], IndexBoxOf(*world_, collider.fixtures_[i]));
}

void PhysicsWorld2D::RefreshQueryIndex(Rigidbody2D& body) {
  for (Collider2D* c : body.attached_)
    RefreshIndex(*c);
}

void PhysicsWorld2D::RefreshIndexAfterStep() {
  // Every body the step may have moved (one that fell asleep in it too).
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    // A step does not move static bodies, and fixtures of disabled ones are already filed under
    // kNowhere.
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) RefreshQueryIndex(*rb);
  }
}

// Compares the index with the live fixtures and returns the differences as text, empty when they
// agree. It syncs first so that pending moves are not reported as stale.
std::string PhysicsWorld2D::CheckQueryIndex() {
  Sync();
  std::string problems;
  for (const Collider2D* c : colliders_) {
    const std::string& name = c->Node().Name();
    if (c->indexHandles_.size() != c->fixtures_.size()) problems += name + ": pieces missing; ";
    for (size_t i = 0; i < c->indexHandles_.size() && i < c->fixtures_.size(); ++i) {
      const SideViewIndex::Handle handle = c->indexHandles_[i];
      if (index_.Layer(handle) != c->Node().Layer())
        problems += name + ": filed under layer " + std::to_string(index_.Layer(handle)) + "; ";
      const IndexBox want = IndexBoxOf(*world_, c->fixtures_[i]);
      const IndexBox have = index_.Box(handle);
      // Exact equality is intended, since the stored box should be a copy of what IndexBoxOf
      // gives. The infinities of kNowhere compare equal too.
      if (!(have.minX == want.minX && have.minY == want.minY && have.maxX == want.maxX &&
            have.maxY == want.maxY)) {
        problems += name + ": a stale box; ";
      }
    }
  }
  size_t pieces = 0;
  for (const Collider2D* c : colliders_)
    pieces += c->fixtures_.size();
  // Catches entries whose collider is already gone, which the loop over colliders cannot see.
  if (static_cast<size_t>(index_.Size()) != pieces) problems += "pieces left in the index; ";
  return problems;
}

void PhysicsWorld2D::RefreshIndexLayers(NodeBinding& binding) {
  const int layer = binding.node->Layer();
  for (Collider2D* c : binding.colliders) {
    if (c->indexLayer_ == layer) continue;
    c->indexLayer_ = layer;
    for (SideViewIndex::Handle handle : c->indexHandles_)
      index_.SetLayer(handle, layer);
  }
}

// ---------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld2D::FixedStep(float dt) {
  // Negative, zero, non-finite and over-long steps leave the world untouched; exactly 1 s is still
  // accepted.
  if (!std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
    Log::Warning("PhysicsWorld2D: refused a step of " + std::to_string(dt) + " s");
    return;
  }
  const Vec2 gravity = Physics2D::Gravity();
  if (!(gravity == gravitySeen_)) {
    world_->SetGravity(B(gravity));
    gravitySeen_ = gravity;
    // Sleeping bodies are not simulated, so without this they would hang in place under the new
    // gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
      b->SetAwake(true);
  }
  Sync();
  // 8 velocity and 3 position iterations. Sync comes before so that the step starts from where
  // scripts put the nodes, and DispatchTriggers comes after WriteBack so that the nodes already
  // hold the results when it runs.
  world_->Step(dt, 8, 3);
  RefreshIndexAfterStep();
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
    // Box2D knows no depth, so the node keeps its z. An unchanged position is not written, which
    // spares the node a needless change.
    if (current.x != p.x || current.y != p.y) node.SetPosition({p.x, p.y, current.z});
    const float angle = body->GetAngle();
    // With 0.5 rad written last and the body now at 0.6, the node turns by 0.1 rad, about 5.73
    // degrees.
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
// Debug drawing

void PhysicsWorld2D::AddDebugLine(Vec2 from, Vec2 to, Color color) {
  // The first line of a new frame drops those of the frame before, so no separate clearing call is
  // needed.
  if (Time::FrameCount() != debugFrame_) {
    debugLines_.clear();
    debugFrame_ = Time::FrameCount();
  }
  debugLines_.push_back({from, to, color});
}

std::span<const DebugLine> PhysicsWorld2D::DebugLines() const {
  // Old lines stay stored until the next AddDebugLine, so a frame that has drawn none must answer
  // empty here.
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
    // Points come in pairs, one pair per segment. A leftover point is ignored: five points give
    // two lines.
    for (size_t i = 0; i + 1 < segments.size(); i += 2) {
      out.push_back({segments[i], segments[i + 1], color});
    }
  }
}

}  // namespace rampart
