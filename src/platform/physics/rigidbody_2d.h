// Rigidbody2D: puts the node under the physics simulation. Dynamic bodies fall with gravity and
// are pushed by forces and collisions, and write their pose back into the node after every step;
// kinematic bodies move only by their velocity; static bodies stay put. A node moved by a script
// carries its body along (it is teleported to the node before the next step or query). The
// colliders of the node and of its children without a body of their own ride on this body.
//
// Angles are degrees (angular velocity in degrees per second); forces are in world units.
// Values that are not finite or out of range are refused with a warning and the old one kept.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/physics/physics_math.h"

class b2Body;

namespace rampart {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Script {
 public:
  static constexpr float kMaxSpeed = 1e5f;
  static constexpr float kMaxForce = 1e9f;

  explicit Rigidbody2D(RigidbodyType2D bodyType = RigidbodyType2D::Dynamic);
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  /// true: kinematic; false: dynamic.
  void SetKinematic(bool kinematic);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise positive.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Mass of the whole body (not derived from the collider sizes); default 1.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// A body that is not simulated takes no part in the world: no motion, no contacts, and its
  /// colliders are not found by queries.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  /// World position of the body (the node's position until the body exists).
  Vec2 Position() const;

  /// A force (or impulse) through the centre of mass, in world axes.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// A force (or impulse) given in the body's own axes, as the body is rotated now.
  void AddRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// A torque (or angular impulse); degrees as everywhere (counter-clockwise positive).
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;

  /// The Box2D body while the script is on (benchmarks and tests).
  b2Body* Box2DBody() const { return body_; }

 private:
  friend class PhysicsWorld2D;

  void ApplyMass();

  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  Affine2 residual_;        // node map = body pose · residual at the last sync
  float writtenAngle_ = 0;  // body angle last adopted by the node (radians)

  RigidbodyType2D bodyType_;
  Vec2 velocity_;
  float angularVelocity_ = 0.0f;  // degrees per second
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
};

}  // namespace rampart
