/*
 * Compares the status a unit calls for with the one on show every frame, and changes tint, overlay
 * and animation speed only when they differ; in between it merely steps the overlay's frames.
 * Overlay sprites are fetched from the registry on first need and kept per status. Start has to
 * record the body's own colour before any tint, because each tint is multiplied onto that stored
 * colour.
 */
#include "content/unit_status_look.h"

#include <cmath>
#include <string>

#include "content/art/art_catalog.h"
#include "platform/anim/animator.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "units/enemy.h"

namespace rampart {
namespace {

// The names are keys: they select the tint in the art catalog and the sprite group under
// "Status/", so they must change together with the art.
const char* StatusName(UnitStatusLook::Status status) {
  switch (status) {
    case UnitStatusLook::Status::Frozen:
      return "Frozen";
    case UnitStatusLook::Status::Burning:
      return "Burning";
    case UnitStatusLook::Status::Poisoned:
      return "Poisoned";
    case UnitStatusLook::Status::Shocked:
      return "Shocked";
    case UnitStatusLook::Status::None:
      break;
  }
  return "";
}

}  // namespace

void UnitStatusLook::Start() {
  unit_ = Node().GetScript<Enemy>();
  anim_ = Node().GetScript<Animator>();
  // Without a body picture here colourTaken_ stays false, and Show then leaves the colour alone
  // rather than tint from the default white.
  if (SpriteRenderer* picture = body.Get()) {
    bodyColour_ = picture->color;
    colourTaken_ = true;
  }
  if (SpriteRenderer* cover = overlay.Get()) cover->Node().SetActive(false);
}

// The order sets the priority: death first, then the effect slot, then the poison flag. A burning
// unit whose "isPoisoning" is set shows fire, and turns to the poison look once the burning ends.
UnitStatusLook::Status UnitStatusLook::Wanted() const {
  const Enemy* unit = unit_.Get();
  if (!unit) return Status::None;
  const ENEMYEFFECT effect = unit->EnemyEffect();
  if (unit->enemyState == ENEMYSTATE::DEATH)
    return effect == ENEMYEFFECT::BURNING ? Status::Burning : Status::None;
  const Animator* anim = anim_.Get();
  if (effect == ENEMYEFFECT::FREEZE) return Status::Frozen;
  if (effect == ENEMYEFFECT::BURNING) return Status::Burning;
  if (effect == ENEMYEFFECT::SHOKING) return Status::Shocked;
  if (effect == ENEMYEFFECT::POISON ||
      (anim && anim->HasParameter("isPoisoning") && anim->GetBool("isPoisoning")))
    return Status::Poisoned;
  return Status::None;
}

void UnitStatusLook::LateUpdate() {
  const Status wanted = Wanted();
  if (wanted != shown_) Show(wanted);
  if (shown_ == Status::None) return;

  // Animate the overlay in game time.
  SpriteRenderer* cover = overlay.Get();
  const std::vector<Sprite>& frames = frames_[static_cast<size_t>(shown_)];
  if (!cover || frames.empty()) return;
  overlayTime_ += Time::DeltaTime();
  // At 8 frames per second, 0.4 s gives floor(3.2) = 3; with four frames, 0.5 s gives 4 % 4 = 0
  // and the loop starts again.
  const size_t index = static_cast<size_t>(std::floor(overlayTime_ * overlayFps)) % frames.size();
  cover->sprite = frames[index];
}

void UnitStatusLook::Show(Status status) {
  shown_ = status;
  overlayTime_ = 0.0f;
  if (SpriteRenderer* picture = body.Get(); picture && colourTaken_)
    picture->color = Multiply(bodyColour_, ArtCatalog::StatusTint(StatusName(status)));

  if (SpriteRenderer* cover = overlay.Get()) {
    const std::vector<Sprite>& frames = Frames(status);
    const bool visible = status != Status::None && !frames.empty();
    // Set before the overlay becomes visible, so the previous status's sprite does not flash up.
    if (visible) cover->sprite = frames[0];
    cover->Node().SetActive(visible);
  }

  // A frozen unit's animation stands still; thawing lets it go on.
  const bool freeze = status == Status::Frozen;
  // Speed is touched only on entering or leaving Frozen; going from burning to poison leaves it as
  // it is.
  if (Animator* anim = anim_.Get(); anim && freeze != pausedAnimation_) {
    anim->SetSpeed(freeze ? 0.0f : 1.0f);
    pausedAnimation_ = freeze;
  }
}

// Collects sprites numbered from 0 up to the first gap, so with 0, 1 and 3 published only two are
// used. A group without numbers falls back to the single sprite of that name. The status value
// indexes the arrays, so a new status needs a larger array.
const std::vector<Sprite>& UnitStatusLook::Frames(Status status) {
  const size_t slot = static_cast<size_t>(status);
  std::vector<Sprite>& frames = frames_[slot];
  if (!frames.empty() || status == Status::None) return frames;
  // Looked up when first needed (the art may be published after the unit was made), and again
  // only once the registry has changed.
  const SpriteRegistry& registry = SpriteRegistry::Global();
  if (searchedAt_[slot] == registry.Count()) return frames;
  searchedAt_[slot] = registry.Count();
  const std::string group = std::string("Status/") + StatusName(status);
  for (int i = 0;; ++i) {
    const Sprite* sprite = registry.Find(group + "/" + std::to_string(i));
    if (!sprite) break;
    frames.push_back(*sprite);
  }
  if (frames.empty()) {
    if (const Sprite* single = registry.Find(group)) frames.push_back(*single);
  }
  return frames;
}

// Show also restores the animation speed and hides the overlay; a unit disabled while frozen would
// otherwise return standing still.
void UnitStatusLook::OnDisable() {
  // A pooled or re-used unit comes back in its own colours.
  if (shown_ != Status::None) Show(Status::None);
}

}  // namespace rampart
