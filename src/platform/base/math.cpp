/*
 * Implements the longer vector, quaternion and scalar helpers. Euler builds a rotation from
 * AngleAxis and the quaternion product, and EulerAngles reverses it. Inputs to acos and asin are
 * clamped, because rounding just past ±1 would give NaN.
 */
#include "platform/base/math.h"

namespace rampart {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float denom = std::sqrt(a.SqrLength() * b.SqrLength());
  if (denom < 1e-15f) return 0.0f;
  float c = math::Clamp(Dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

// The axis may have any length but must not be zero if the result is to be a unit quaternion.
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The product applies the right operand's rotation first, then the left's.
Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  // v' = q v q*, expanded.
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Euler(Vec3 d) {
  // Z first, then X, then Y: q = qY * qX * qZ.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

namespace {
float Wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // Without this, −0.0001 would come out as 359.9999 instead of 0.
  if (r >= 359.9995f) r = 0.0f;
  return r;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler() for the Y·X·Z order.
  float sinX = 2.0f * (w * x - y * z);
  sinX = math::Clamp(sinX, -1.0f, 1.0f);
  float ex;
  float ey;
  float ez;
  // Near ±90° of pitch, yaw and roll turn about the same axis, so the whole turn is reported as
  // yaw and roll is 0.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

namespace math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^−x, which stays stable for large time steps.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; the default infinite maxSpeed leaves it unchanged.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

float DeltaAngle(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  // From 350 to 10 the difference −340 becomes 20; exactly −180 becomes 180.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

int SaturatingTruncate(double value) {
  // NaN fails both range tests below, and converting it or an out-of-range value to int is
  // undefined.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace math
}  // namespace rampart
