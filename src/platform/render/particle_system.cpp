/*
 * Emits, moves and draws short-lived particles held in a pool whose first count_ entries are the
 * live ones. Emit appends behind them, Simulate ages them and fills gaps from the end, and Draw
 * turns each visible one into a textured quad. OnEnable and OnDisable keep a process-wide list of
 * enabled systems, which DrawAll walks for one scene and camera mask. ResizePool has to run before
 * Emit, since a pool of size 0 has no room.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/art_kit.h"
#include "platform/render/painted_set.h"
#include "platform/render/render_backend.h"

namespace rampart {
namespace {

// Largest pool a system may ask for; a bigger number is an authoring slip, not a wish.
constexpr int kMaxPool = 4096;

// Holds plain pointers that DrawAll dereferences, so a system must leave the list through
// OnDisable before it is destroyed.
std::vector<ParticleSystem*>& EnabledList() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

// Each system draws from its own generator so that effects never shift the game's random stream.
uint64_t NextSeed() {
  // The seed depends only on how many systems were constructed before, so the same order of
  // construction gives the same streams in every run.
  static uint64_t counter = 0;
  return 0x9A27C1E5ull + 0x9E3779B97F4A7C15ull * ++counter;
}

// Painted on first use, and again when the texture registry has been cleared since.
const Sprite& DefaultDot() {
  static PaintedSet<Sprite> dot;
  return dot.Get([] { return artkit::Register("fx/particle_dot", artkit::SoftDot(32)); },
                 [](const Sprite& s) { return s.texture; });
}

float SafeRange(RandomGenerator& random, Vec2 range) {
  return random.Range(range.x, range.y);
}

Color Blend(Color p, Color q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
          p.a + (q.a - p.a) * t};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

void ParticleSystem::Awake() {
  ResizePool();
}

void ParticleSystem::OnEnable() {
  // A system added to a live node wakes before its fields are set; take the size now.
  ResizePool();
  EnabledList().push_back(this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  auto& systems = EnabledList();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
  // Live particles are dropped but the pool keeps its memory, so a system switched on again starts
  // empty.
  count_ = 0;
}

void ParticleSystem::Update() {
  Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
  Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = Node().Position();
  const int room = Capacity() - count_;
  // With a capacity of 32 and 25 alive, a burst of 12 throws 7; a negative count throws none.
  const int n = std::min(std::max(count, 0), room);
  for (int i = 0; i < n; ++i) {
    Particle& p = pool_[static_cast<size_t>(count_++)];
    // Direction 90 and spread 60 give angles between 60 and 120 degrees.
    const float angle = (direction + random_.Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
    const float v = SafeRange(random_, speed);
    const Vec2 offset = emitRadius > 0.0f ? random_.InsideUnitCircle() * emitRadius : Vec2{};
    p.position = Vec2{origin.x, origin.y} + offset;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * v;
    p.age = 0.0f;
    p.life = SafeRange(random_, lifetime);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN returns here too, along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  // Drag 2 over a 0.1 s step keeps 0.8 of the velocity; the floor at 0 stops a long step from
  // reversing the flight.
  const float damping = drag > 0.0f ? std::max(0.0f, 1.0f - drag * seconds) : 1.0f;
  int i = 0;
  while (i < count_) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += seconds;
    // A life that is over, or not a number, retires the particle: the last one takes its slot.
    if (!(p.age < p.life)) {
      // The index stays put because the particle moved in here has not been stepped yet. Particle
      // order, and with it draw order, changes when one retires.
      p = pool_[static_cast<size_t>(--count_)];
      continue;
    }
    // Velocity changes first and the position then uses the new value; the drag also damps the
    // gravity just added.
    p.velocity.y -= gravity * seconds;
    p.velocity = p.velocity * damping;
    p.position = p.position + p.velocity * seconds;
    ++i;
  }
}

Color ParticleSystem::ParticleColor(int i) const {
  const Particle& p = pool_[static_cast<size_t>(i)];
  return Blend(startColor, endColor, std::clamp(p.age / p.life, 0.0f, 1.0f));
}

float ParticleSystem::ParticleSize(int i) const {
  const Particle& p = pool_[static_cast<size_t>(i)];
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return startSize + (endSize - startSize) * t;
}

void ParticleSystem::ResizePool() {
  const size_t wanted = static_cast<size_t>(std::clamp(maxParticles, 0, kMaxPool));
  if (pool_.size() != wanted) pool_.resize(wanted);
  // A smaller pool cuts off the particles at its end, so count_ must follow or later loops would
  // read past the pool.
  count_ = std::min(count_, static_cast<int>(wanted));
}

const Sprite& ParticleSystem::DrawnSprite() const {
  return sprite.IsValid() ? sprite : DefaultDot();
}

int ParticleSystem::Draw(RenderBackend& backend, const Transform2D& worldToScreen,
                         const Rect& view) const {
  const Sprite& pic = DrawnSprite();
  if (!pic.IsValid()) return 0;
  // Screen pixels per world unit; the camera's map is a uniform scale with y flipped.
  const float pixelsPerUnit = std::sqrt(std::fabs(worldToScreen.Determinant()));
  // A particle's size is its height on screen; the width follows the picture, so a 32 × 16 source
  // is drawn twice as wide as high.
  const float aspect = pic.rect.height > 0.0f ? pic.rect.width / pic.rect.height : 1.0f;
  int drawn = 0;
  for (int i = 0; i < count_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const Color tint = ParticleColor(i);
    // The negated test also skips a NaN alpha, which 0 / 0 yields for a particle of zero life
    // drawn before its first step.
    if (!(tint.a > 0.0f)) continue;
    const float size = ParticleSize(i) * pixelsPerUnit;
    if (!(size > 0.0f)) continue;
    float width = size * aspect;
    float rotation = 0.0f;
    if (velocityStretch > 0.0f) {
      const float v = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y);
      // A stretch of 0.1 at speed 3 adds 0.3 world units, which is 30 pixels at 100 pixels per
      // unit.
      width += velocityStretch * v * pixelsPerUnit;
      // The angle is measured after mapping to the screen, so the flipped y axis is already in it.
      const Vec2 onScreen = worldToScreen.ApplyVector(p.velocity);
      rotation = std::atan2(onScreen.y, onScreen.x) * kRad2Deg;
    }
    const Vec2 centre = worldToScreen.Apply(p.position);
    const float reach = std::max(width, size) * 0.5f;
    if (centre.x + reach < view.x || centre.x - reach > view.x + view.width ||
        centre.y + reach < view.y || centre.y - reach > view.y + view.height)
      continue;
    TextureQuad quad;
    quad.texture = pic.texture;
    quad.source = pic.rect;
    quad.dest = {centre.x - width * 0.5f, centre.y - size * 0.5f, width, size};
    quad.rotation = rotation;
    quad.tint = tint;
    backend.DrawQuad(quad);
    ++drawn;
  }
  return drawn;
}

int ParticleSystem::DrawAll(const Scene& scene, RenderBackend& backend,
                            const Transform2D& worldToScreen, const Rect& view,
                            uint32_t cullingMask) {
  int drawn = 0;
  for (const ParticleSystem* s : EnabledList()) {
    // The list is shared by all scenes, so each call has to pick out its own.
    if (&s->GetScene() != &scene || s->count_ == 0) continue;
    if (((cullingMask >> s->Node().Layer()) & 1u) == 0) continue;
    drawn += s->Draw(backend, worldToScreen, view);
  }
  return drawn;
}

const std::vector<ParticleSystem*>& ParticleSystem::EnabledSystems() {
  return EnabledList();
}

bool ParticleSystem::AnyAliveInChildren(const SceneNode& node) {
  // An inactive node ends the search for its whole subtree, whatever its children hold.
  if (!node.ActiveInScene()) return false;
  for (const auto& script : node.Scripts()) {
    const auto* system = dynamic_cast<const ParticleSystem*>(script.get());
    if (system && system->IsActiveAndEnabled() && system->IsAlive()) return true;
  }
  for (const SceneNode* child : node.Children()) {
    if (AnyAliveInChildren(*child)) return true;
  }
  return false;
}

}  // namespace rampart
