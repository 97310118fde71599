/*
 * Lays out a fixed level in one pass and leaves the running to two scripts. Each Update,
 * SandboxWalker turns its velocity into a displacement for Controller2D, then reads back the
 * controller's contact flags to stop its fall or turn round. PhysicsDebugDraw works in LateUpdate,
 * after the walker has added its probe line to the physics world, and passes the frame's lines to
 * the renderer.
 */
#include "content/sandbox_scene.h"

#include <vector>

#include "content/battle_layers.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "units/controller_2d.h"

namespace rampart {
namespace {

constexpr Color kOutlineColor = Color::Hex(0xE8E8E8);
constexpr Color kTriggerColor = Color::Hex(0x56C7F0);
constexpr Color kProbeUpColor = Color::Hex(0xF0D656);

/// Walks its facing way with gravity, turns at walls and jumps up through a one-way platform
/// found straight above it.
class SandboxWalker : public Script {
 public:
  float walkSpeed = 3.0f;
  float gravity = -20.0f;
  float jumpSpeed = 10.0f;
  // With jumpSpeed 10 and gravity −20 a jump rises about 10² / (2 · 20) = 2.5 units, so the probe
  // reaches as far as the jump does. Change these three together.
  float platformReach = 2.5f;

  void Start() override { controller_ = Node().GetScript<Controller2D>(); }

  void Update() override {
    if (!controller_) return;
    const float dt = Time::DeltaTime();
    velocity_.x = direction_ * walkSpeed;
    // Gravity is added even on the ground, so each Move presses down a little and can report the
    // floor again.
    velocity_.y += gravity * dt;
    // The below flag still comes from the last frame's Move. The jump replaces the gravity just
    // added.
    if (controller_->collisions.below && PlatformAbove()) velocity_.y = jumpSpeed;
    controller_->Move(velocity_ * dt, false, direction_ > 0.0f, true);
    const auto& col = controller_->collisions;
    // Without this reset, fall speed would pile up while standing and be released at the next
    // edge.
    if (col.above || col.below) velocity_.y = 0.0f;
    // Only a wall on the side being faced counts, so a contact left behind after a turn can't flip
    // the walker back.
    if ((direction_ > 0.0f && col.right) || (direction_ < 0.0f && col.left)) Turn();
  }

 private:
  bool PlatformAbove() {
    PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
    const Bounds2D box = Node().GetScript<BoxCollider2D>()->Bounds();
    const Vec2 top{box.center.x, box.Max().y};
    // Only the first collider hit matters: an untagged solid below a platform prevents the jump.
    RaycastHit2D hit = world.Raycast(top, Vec2::Up(), platformReach, controller_->collisionMask);
    world.AddDebugLine(top, top + Vec2::Up() * (hit ? hit.distance : platformReach), kProbeUpColor);
    return hit && hit.collider->CompareTag("Through");
  }

  void Turn() {
    direction_ = -direction_;
    // Units face left by a half turn about the vertical axis.
    Node().SetEulerAngles({0.0f, direction_ > 0.0f ? 0.0f : 180.0f, 0.0f});
  }

  Controller2D* controller_ = nullptr;
  Vec3 velocity_;
  float direction_ = 1.0f;
};

/// Hands the physics world's debug lines and the colliders' outlines to the render pass.
class PhysicsDebugDraw : public Script {
 public:
  void LateUpdate() override {
    PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
    RenderSystem& render = GetScene().GetOrAddSystem<RenderSystem>();
    lines_.clear();
    world.AppendColliderOutlines(lines_, kOutlineColor, kTriggerColor);
    for (const DebugLine& line : lines_)
      render.DrawDebugLine(line.from, line.to, line.color);
    for (const DebugLine& line : world.DebugLines()) {
      render.DrawDebugLine(line.from, line.to, line.color);
    }
  }

 private:
  std::vector<DebugLine> lines_;
};

SceneNode& Solid(Scene& scene, const char* name, Vec2 center, Vec2 size,
                 const char* tag = "Untagged") {
  SceneNode& node = scene.CreateNode(name);
  node.SetLayer(kLayerGround);
  node.SetTag(tag);
  node.SetPosition({center.x, center.y, 0.0f});
  node.AddScript<BoxCollider2D>(size);
  return node;
}

}  // namespace

void BuildSandboxScene(Scene& scene) {
  SceneNode& cameraNode = scene.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetPosition({0.0f, 3.0f, -10.0f});
  auto* camera = cameraNode.AddScript<Camera>();
  camera->orthographicSize = 7.5f;
  camera->backgroundColor = Color::Hex(0x1E2A38);
  cameraNode.AddScript<PhysicsDebugDraw>();

  Solid(scene, "ground", {0.0f, -0.5f}, {28.0f, 1.0f});
  Solid(scene, "wall left", {-12.5f, 2.0f}, {1.0f, 4.0f});
  Solid(scene, "wall right", {12.5f, 2.0f}, {1.0f, 4.0f});
  // A hill: 30° up from x = −9, a flat top, 30° down to x = −1.
  SceneNode& hill = scene.CreateNode("hill");
  hill.SetLayer(kLayerGround);
  // Each slope runs 3 units, so the top is at 3 · tan 30° = 1.7320508.
  hill.AddScript<PolygonCollider2D>(
      std::vector<Vec2>{{-9.0f, 0.0f}, {-1.0f, 0.0f}, {-4.0f, 1.7320508f}, {-6.0f, 1.7320508f}});
  // The underside is at 1.8 and the top at 2.0, within the walker's 2.5 jump. The tag is what
  // PlatformAbove looks for.
  Solid(scene, "platform", {6.0f, 1.9f}, {4.0f, 0.2f}, "Through");

  SceneNode& unit = scene.CreateNode("walker");
  unit.SetLayer(kLayerPlayer);
  // Half the 0.8 box, so its feet start on the ground's top at y = 0.
  unit.SetPosition({-11.0f, 0.4f, 0.0f});
  unit.AddScript<BoxCollider2D>(Vec2{0.8f, 0.8f});
  auto* controller = unit.AddScript<Controller2D>();
  controller->collisionMask = LayerMask::FromLayer(kLayerGround);
  controller->drawRays = true;
  unit.AddScript<SandboxWalker>();
}

}  // namespace rampart
