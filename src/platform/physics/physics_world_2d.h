// PhysicsWorld2D: the 2D physics of one scene, on Box2D. A SceneSystem, made on first use
// (scene.GetOrAddSystem<PhysicsWorld2D>()). It keeps Box2D bodies and fixtures in step with the
// scene's colliders and rigid bodies, answers ray, line and circle queries against a 32-bit
// layer mask, steps the simulation once per fixed step and then tells scripts about trigger
// contacts.
//
// Syncing: before every query and every step, bodies follow nodes that were moved (tracked
// through the nodes' transform observer, so only moved nodes cost anything) and changed
// colliders are rebuilt.
//
// Queries hit triggers (unless SetQueriesHitTriggers(false)) and report a collider that
// contains the start of a cast at distance 0. They consider only colliders whose node's layer
// is in the mask; other colliders do not block them. Hits at the same distance come in the
// order their colliders joined the world (pieces of one collider in their own order), so the
// answers never depend on how a search structure happens to be built.
//
// Query index: the queries are answered from a side-view index (SideViewIndex: each layer's
// pieces sorted along x), which gives exactly the answers of the same queries through Box2D's
// broad phase (the same shape tests on the same pieces, the same Box2D boxes deciding which
// pieces a query meets) in a fraction of the time when everything stands along one line.
// UseSideViewIndex(false) answers through Box2D's tree instead (the differential tests compare
// the two). Box2D keeps the dynamics and the trigger contacts.
//
// Triggers: after each step every trigger collider is tested for overlap with the colliders
// near it; a pair counts when at least one of the two rides on a simulated Rigidbody2D (of any
// type) and they are not on the same body. OnTriggerEnter2D / Stay2D / Exit2D then reach the
// active scripts of both nodes (and of the body's node when the collider sits on a parent's
// body). A collider switched off or destroyed while touching sends Exit to the other side.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/scene_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/physics/side_view_index.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2Vec2;

namespace rampart {

namespace physics_detail {
struct CastSetup;
struct CastPiece;
}  // namespace physics_detail

class Rigidbody2D;
class Scene;
class SceneNode;

/// A coloured line segment in world space for debug drawing.
struct DebugLine {
  Vec2 from;
  Vec2 to;
  Color color;
};

/// One query as the world received it (see PhysicsWorld2D::RecordQueries).
struct QueryRecord {
  enum class Kind : uint8_t { Ray, RayAll, Line, OverlapCircle, CircleCast };
  Kind kind = Kind::Ray;
  Vec2 origin;
  Vec2 direction;         ///< unit direction (zero for overlaps)
  float distance = 0.0f;  ///< length actually cast
  float radius = 0.0f;
  LayerMask mask;
  bool hit = false;
};

class PhysicsWorld2D final : public SceneSystem {
 public:
  /// Queries never reach further than this (an "unlimited" cast is this long).
  static constexpr float kMaxCastDistance = 1e5f;
  /// Nodes farther from the origin than this take no part in physics (with a warning).
  static constexpr float kMaxCoordinate = 1e6f;

  explicit PhysicsWorld2D(Scene& scene);
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  /// Syncs, steps Box2D by `dt`, writes moving bodies back into their nodes, then sends the
  /// trigger hooks.
  void FixedStep(float dt) override;
  void OnNodeDestroyed(SceneNode& node) override;

  /// Brings bodies and fixtures up to date with the scene (done before every query and step).
  void Sync();

  // Queries. Directions need not be unit length; a zero direction or a zero distance only
  // tests the start point. Non-finite input answers nothing.
  /// Closest hit along the ray.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
  /// Every collider along the ray, nearest first, written into `results` (cleared first; its
  /// memory is reused). Answers the count.
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                 std::vector<RaycastHit2D>& results);
  /// Closest hit on the segment from start to end.
  RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask);
  /// Every collider overlapping the circle, in the order the broad phase finds them.
  int OverlapCircleAll(Vec2 point, float radius, LayerMask mask, std::vector<Collider2D*>& results);
  /// Every collider a circle touches while moving from origin along direction × distance,
  /// nearest first (distance 0 for those it overlaps at the start).
  int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                    std::vector<RaycastHit2D>& results);

  /// True (the default): queries are answered from the side-view index; false: through Box2D's
  /// broad phase. The answers are the same; the index is kept up to date either way.
  void UseSideViewIndex(bool use) { useIndex_ = use; }
  bool UsesSideViewIndex() const { return useIndex_; }
  /// Brings a rigid body's pieces in the query index up to date with Box2D (Rigidbody2D calls
  /// this when Box2D has re-made or moved its shapes outside a sync or step).
  void RefreshQueryIndex(Rigidbody2D& body);

  /// Syncs, then checks that every piece of every collider is filed in the query index under
  /// its node's layer with the box Box2D keeps for it now (tests). Empty when it is; otherwise
  /// what is wrong, naming the nodes.
  std::string CheckQueryIndex();

  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// Debug lines of the current frame (older ones are dropped when a new frame adds lines).
  void AddDebugLine(Vec2 from, Vec2 to, Color color);
  std::span<const DebugLine> DebugLines() const;
  /// The outline of every collider in the world as debug lines (triggers in `triggerColor`).
  void AppendColliderOutlines(std::vector<DebugLine>& out, Color solidColor,
                              Color triggerColor) const;

  /// While set, every query appends a record to `sink` (null stops recording).
  void RecordQueries(std::vector<QueryRecord>* sink) { recorder_ = sink; }

  b2World& Box2D() { return *world_; }
  Scene& GetScene() const { return scene_; }
  int ColliderCount() const { return static_cast<int>(colliders_.size()); }

  // Registration, called by Collider2D and Rigidbody2D as they are switched on and off (never
  // from inside Box2D's step). Each call is harmless when repeated.
  /// Takes a collider into the world; its fixtures are built at the next sync.
  void AddCollider(Collider2D& collider);
  /// Takes a collider out now, fixtures and all; trigger pairs it was in send Exit next step.
  void RemoveCollider(Collider2D& collider);
  /// Queues a registered collider's fixtures for rebuilding at the next sync (shape or body moved).
  void MarkDirty(Collider2D& collider);
  /// Makes the Box2D body at the node's pose; the node's and children's colliders join it at sync.
  void AddBody(Rigidbody2D& body);
  /// Destroys the Box2D body, keeping its velocity (m/s, °/s) for when it is added again.
  void RemoveBody(Rigidbody2D& body);

 private:
  struct NodeBinding {
    PhysicsWorld2D* world = nullptr;
    SceneNode* node = nullptr;
    std::vector<Collider2D*> colliders;  // registered colliders on this node
    Rigidbody2D* body = nullptr;         // registered rigid body on this node
    b2Body* staticBody = nullptr;        // carries this node's colliders that have no body
    Affine2 staticResidual;
    // The node's map at the last sync split into pose and residual: a node that only moved
    // (the common case) keeps its angle and residual without recomputing them.
    Affine2 lastMap;
    Pose2 lastPose;
    Affine2 lastResidual;
    bool hasLast = false;
    uint32_t syncedVersion = 0;
    bool queued = false;
    bool outOfRange = false;
  };
  struct TriggerPair {
    Collider2D* a;
    Collider2D* b;
    bool operator==(const TriggerPair&) const = default;
    /// By a, then b, in creation order (touching_ and scanned_ are kept in this order), so
    /// trigger hooks run in the same order in every run.
    bool operator<(const TriggerPair& other) const;
  };
  enum class TriggerPhase : uint8_t { Enter, Stay, Exit };
  struct TriggerEvent {
    TriggerPhase phase;
    Collider2D* a;
    Collider2D* b;
  };
  struct RayQuery;
  using CastSetup = physics_detail::CastSetup;
  using CastPiece = physics_detail::CastPiece;

  static void OnNodeMoved(void* context, SceneNode& node);
  NodeBinding& BindingFor(SceneNode& node);
  NodeBinding* FindBinding(const SceneNode& node) const;
  void ReleaseBindingIfUnused(NodeBinding& binding);
  void SyncNode(NodeBinding& binding);
  void BuildFixtures(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  Rigidbody2D* BodyFor(const SceneNode& node) const;
  b2Body* StaticBodyFor(NodeBinding& binding);
  bool PlaceBody(b2Body* body, const Pose2& pose, NodeBinding* warnFor);
  void WriteBack();

  void IndexFixtures(Collider2D& collider);
  void UnindexFixtures(Collider2D& collider);
  void RefreshIndex(Collider2D& collider);
  void RefreshIndexAfterStep();
  void RefreshIndexLayers(NodeBinding& binding);

  bool Accepts(const Collider2D* collider, LayerMask mask) const;
  /// The ordering key of a fixture (its collider's sequence, its place among the pieces).
  static uint64_t PieceKeyOf(const b2Fixture* fixture);
  // The casts through Box2D's broad phase and through the index; both fill `found` (closest
  // only: at most one piece) the same way.
  void CastRayBox2D(const CastSetup& cast, bool all, std::vector<CastPiece>& found);
  void CastRayIndex(const CastSetup& cast, bool all, std::vector<CastPiece>& found);
  void OverlapBox2D(b2Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found);
  void OverlapIndex(b2Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found);
  void CircleCastBox2D(const CastSetup& cast, float radius, std::vector<CastPiece>& found);
  void CircleCastIndex(const CastSetup& cast, float radius, std::vector<CastPiece>& found);
  RaycastHit2D ClosestHit(QueryRecord::Kind kind, Vec2 origin, Vec2 direction, float distance,
                          LayerMask mask);
  void Record(QueryRecord::Kind kind, Vec2 origin, Vec2 direction, float distance, float radius,
              LayerMask mask, bool hit);

  void FindTriggerPairs();
  void DispatchTriggers();
  void DeliverTo(Collider2D& self, Collider2D& other, TriggerPhase phase);
  void DropTriggerPairs(Collider2D& collider);
  void SendExitsOwedBy(const SceneNode& node);

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unordered_map<const SceneNode*, std::unique_ptr<NodeBinding>> bindings_;
  std::vector<NodeBinding*> moved_;
  std::vector<Collider2D*> dirty_;
  std::vector<Collider2D*> colliders_;  // registered, in registration order
  std::vector<ShapePiece> shapeScratch_;
  SideViewIndex index_;
  bool useIndex_ = true;
  uint64_t nextSequence_ = 1;
  std::vector<CastPiece> castScratch_;

  std::vector<TriggerPair> touching_;  // pairs overlapping after the last step (sorted)
  std::vector<TriggerPair> scanned_;   // pairs found by the current step
  std::vector<TriggerEvent> pendingExits_;
  std::vector<TriggerEvent> events_;

  std::vector<DebugLine> debugLines_;
  int debugFrame_ = -1;
  std::vector<QueryRecord>* recorder_ = nullptr;
  Vec2 gravitySeen_;
  bool queriesHitTriggers_ = true;
};

}  // namespace rampart
