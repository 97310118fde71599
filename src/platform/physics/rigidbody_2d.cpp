/*
 * Keeps the authored settings in the script's fields and passes them on to a Box2D body while
 * there is one. A setter with a range first refuses bad values, then stores the new one, then
 * updates the body, so settings may be made before the body exists. Velocity and position are read
 * from the body when possible, since the simulation changes them. OnEnable registers the script
 * with the scene's PhysicsWorld2D; OnDisable and the destructor take it out. Degrees become
 * radians only at the calls into Box2D.
 */
#include "platform/physics/rigidbody_2d.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Only logs; the caller still has to return before it stores anything.
bool Refuse(const char* what) {
  Log::Warning(std::string("Rigidbody2D: refused ") + what);
  return false;
}

bool FiniteWithin(float v, float limit) {
  return std::isfinite(v) && std::fabs(v) <= limit;
}

// Each axis is checked alone: (1e5, 1e5) passes a limit of 1e5 although its length is about
// 1.41e5.
bool FiniteWithin(Vec2 v, float limit) {
  return FiniteWithin(v.x, limit) && FiniteWithin(v.y, limit);
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyType2D bodyType) : bodyType_(bodyType) {}

Rigidbody2D::~Rigidbody2D() {
  if (body_ && world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToBox2D(type));
  // Box2D works the mass out from the shapes again when the type changes, so the authored mass has
  // to be put back.
  if (type == RigidbodyType2D::Dynamic) ApplyMass();
  if (world_) world_->RefreshQueryIndex(*this);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
  // False makes a static body dynamic as well; the earlier type is not remembered.
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vec2 Rigidbody2D::Velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!FiniteWithin(velocity, kMaxSpeed)) {
    Refuse("a velocity that is not finite or too large");
    return;
  }
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
  if (!body_) return angularVelocity_;
  return body_->GetAngularVelocity() * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!FiniteWithin(degreesPerSecond, kMaxSpeed)) {
    Refuse("an angular velocity that is not finite or too large");
    return;
  }
  angularVelocity_ = degreesPerSecond;
  // Box2D wants radians: 180 degrees per second is passed on as about 3.14.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!FiniteWithin(scale, 1e4f)) {
    Refuse("a gravity scale that is not finite or too large");
    return;
  }
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // Setting the scale does not wake a body in Box2D, and a sleeping one would hang on under its
    // old balance.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetMass(float mass) {
  // Zero must not get through: Box2D replaces a mass of zero or less with 1, which would then
  // differ from mass_.
  if (!std::isfinite(mass) || mass < 1e-6f || mass > 1e9f) {
    Refuse("a mass that is not finite and positive");
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_ && body_->IsEnabled() != simulated) {
    body_->SetEnabled(simulated);
    // Switched on, Box2D makes the shapes' proxies anew where the body stands now.
    if (world_) world_->RefreshQueryIndex(*this);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  if (!FiniteWithin(drag, 1e6f) || drag < 0.0f) {
    Refuse("a drag that is not finite and non-negative");
    return;
  }
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!FiniteWithin(drag, 1e6f) || drag < 0.0f) {
    Refuse("an angular drag that is not finite and non-negative");
    return;
  }
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::Position() const {
  if (!body_) return Node().Position().XY();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!FiniteWithin(force, kMaxForce)) {
    Refuse("a force that is not finite or too large");
    return;
  }
  // Without a body the force is dropped, not saved for later.
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes the velocity at once, by 2 for an impulse of 2 on mass 1, while a force
    // adds up until the next step. The true wakes a sleeping body.
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body_->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode2D mode) {
  if (!FiniteWithin(force, kMaxForce)) {
    Refuse("a force that is not finite or too large");
    return;
  }
  if (!body_) return;
  // The body's own axes as they are now; a rotation given to the node this frame is adopted
  // at the next sync.
  b2Vec2 world = body_->GetWorldVector({force.x, force.y});
  // AddForce also leaves out bodies that are not dynamic.
  AddForce({world.x, world.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!FiniteWithin(torque, kMaxForce)) {
    Refuse("a torque that is not finite or too large");
    return;
  }
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // Converted so that results read in degrees: an impulse of 180 on an inertia of 1 adds 180
    // degrees per second.
    body_->ApplyAngularImpulse(torque * kDeg2Rad, true);
  } else {
    body_->ApplyTorque(torque * kDeg2Rad, true);
  }
}

void Rigidbody2D::ApplyMass() {
  // For other body types mass_ just stays stored; SetBodyType calls here again once the body turns
  // dynamic.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from the shapes' areas; the body's authored mass wins and the rotational
  // inertia is scaled to match it.
  body_->ResetMassData();
  // Read after the reset, so a repeated call scales the shapes' own values and not its earlier
  // result.
  b2MassData data;
  body_->GetMassData(&data);
  const float shapeMass = data.mass;
  b2Vec2 center = data.center;
  // Box2D gives inertia about the body's origin, but only the part about the centre of mass scales
  // with mass. With shape mass 4, centre (2, 0) and I = 18 that part is 18 - 16 = 2. For mass_ = 1
  // it becomes 0.5, and moving back to the origin below gives 0.5 + 1 * 4 = 4.5.
  float inertiaAboutCenter = data.I - shapeMass * b2Dot(center, center);
  if (shapeMass > 0.0f && inertiaAboutCenter > 0.0f) {
    inertiaAboutCenter *= mass_ / shapeMass;
  } else {
    // With no mass or inertia from shapes there is no ratio to apply; a positive value still lets
    // torque turn the body.
    inertiaAboutCenter = mass_ * 0.1f;
  }
  data.mass = mass_;
  data.I = inertiaAboutCenter + mass_ * b2Dot(center, center);
  body_->SetMassData(&data);
}

void Rigidbody2D::OnEnable() {
  // The world is created on first use, so a scene needs no physics set up beforehand.
  world_ = &GetScene().GetOrAddSystem<PhysicsWorld2D>();
  world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_ && body_) world_->RemoveBody(*this);
}

}  // namespace rampart
