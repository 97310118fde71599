// ParticleSystem: a small burst emitter for hit sparks, blood, explosions and ice. Each Play
// throws burstCount particles from the node's position (within emitRadius) in a cone around
// `direction`; each lives for a random time in `lifetime`, flies at a random speed in `speed`,
// falls by `gravity`, slows by `drag`, and blends from its start to its end colour and size over
// its life. Particles live in world space, so a burst stays where it was made when the node moves.
// Simulation runs in scaled time (a paused game holds the particles still).
//
// The particles sit in a fixed pool of maxParticles sized when the system is switched on: a frame
// neither allocates nor frees. Emitting into a full pool drops the extra particles. The scene's
// RenderSystem draws every enabled system after the sprites and before the UI.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"
#include "platform/render/transform_2d.h"

namespace rampart {

class RenderBackend;
class Scene;

class ParticleSystem : public Script {
 public:
  ParticleSystem();

  /// Particles thrown by one Play.
  int burstCount = 12;
  /// Size of the particle pool; read when the system is switched on.
  int maxParticles = 32;
  /// Seconds a particle lives: uniform in [x, y].
  Vec2 lifetime{0.4f, 0.8f};
  /// Launch speed in units per second: uniform in [x, y].
  Vec2 speed{1.5f, 3.5f};
  /// Centre of the launch cone, degrees counter-clockwise from +x (90 is straight up).
  float direction = 90.0f;
  /// Full width of the launch cone in degrees (360: every way).
  float spread = 360.0f;
  /// Particles start uniformly inside a circle of this radius around the node.
  float emitRadius = 0.0f;
  /// Downward acceleration in units per second².
  float gravity = 0.0f;
  /// Fraction of the velocity lost per second (0: none).
  float drag = 0.0f;
  /// Colour at birth and at death, blended linearly over the life.
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// Diameter in world units at birth and at death.
  float startSize = 0.15f;
  float endSize = 0.05f;
  /// Extra length along the flight direction per unit per second of speed (0: round
  /// particles). Streaks for sparks.
  float velocityStretch = 0.0f;
  /// The picture; a soft round dot when none is set.
  Sprite sprite;
  /// Throw a burst each time the node becomes active (pooled effects replay on reuse).
  bool playOnEnable = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Throws one burst of burstCount particles.
  void Play();
  /// Throws `count` particles (as many as the pool has room for).
  void Emit(int count);
  /// Advances every particle by `seconds` and retires the ones whose life is over.
  void Simulate(float seconds);
  /// Retires every particle at once.
  void Clear() { count_ = 0; }
  /// Live particles of this system alone.
  int AliveCount() const { return count_; }
  bool IsAlive() const { return count_ > 0; }
  /// Pool size in use (maxParticles as read when switched on).
  int Capacity() const { return static_cast<int>(pool_.size()); }
  /// Position, colour and size of live particle `i` (0 ≤ i < AliveCount()).
  Vec2 ParticlePosition(int i) const { return pool_[static_cast<size_t>(i)].position; }
  Color ParticleColor(int i) const;
  float ParticleSize(int i) const;

  /// Draws the live particles with the world-to-screen map, skipping those outside `view`
  /// (screen pixels). Returns how many were drawn.
  int Draw(RenderBackend& backend, const Transform2D& worldToScreen, const Rect& view) const;
  /// Draws every enabled system of `scene` whose node layer is in `cullingMask`.
  static int DrawAll(const Scene& scene, RenderBackend& backend, const Transform2D& worldToScreen,
                     const Rect& view, uint32_t cullingMask);
  /// Systems that are active and enabled, in no particular order.
  static const std::vector<ParticleSystem*>& EnabledSystems();

  /// True when `node` or an active node below it has a system with live particles.
  static bool AnyAliveInChildren(const SceneNode& node);

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
  };

  const Sprite& DrawnSprite() const;
  void ResizePool();

  std::vector<Particle> pool_;
  int count_ = 0;
  RandomGenerator random_;
};

}  // namespace rampart
