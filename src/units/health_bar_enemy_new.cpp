/*
 * Shows, holds and fades a unit's health bar. UpdateValue() restores the remembered colours,
 * scales the fill and schedules HideBar() by name, which starts one fade for each picture;
 * Update() keeps the bar at the unit's position plus the offset. The colours must be remembered
 * before any alpha is changed, so Start() and UpdateValue() both call RememberColours() ahead of
 * their own colour writes.
 */
#include "units/health_bar_enemy_new.h"

#include <algorithm>

#include "frontend/vel_fade.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

Color Transparent(Color c) {
  c.a = 0.0f;
  return c;
}

}  // namespace

void HealthBarEnemyNew::Awake() {
  RegisterOperation("HideBar", [this] { HideBar(); });
}

void HealthBarEnemyNew::Start() {
  RememberColours();
  // A bar hit before its first frame already shows that hit; setting it up now would lose it.
  if (shown_) return;
  if (SceneNode* fill = healthBar.Get()) {
    const Vec3 s = fill->LocalScale();
    fill->SetLocalScale({1.0f, s.y, 0.0f});
  }
  if (SpriteRenderer* bg = backgroundImage.Get()) bg->color = Transparent(oriBGImage);
  if (SpriteRenderer* bar = barImage.Get()) bar->color = Transparent(oriBarImage);
}

void HealthBarEnemyNew::Update() {
  if (SceneNode* unit = target.Get()) Node().SetPosition(unit->Position() + offset);
}

void HealthBarEnemyNew::Init(SceneNode* _target, Vec3 _offset) {
  target = NodeRef(_target);
  offset = _offset;
  if (_target) Node().SetPosition(_target->Position() + offset);
}

void HealthBarEnemyNew::UpdateValue(float value) {
  // Ends a running fade and a pending HideBar, so neither can dim the bar this change is about to
  // show.
  StopAllRoutines();
  CancelInvoke();
  RememberColours();
  shown_ = true;
  if (SpriteRenderer* bg = backgroundImage.Get()) bg->color = oriBGImage;
  if (SpriteRenderer* bar = barImage.Get()) bar->color = oriBarImage;
  // Not a number counts as empty too, so a broken fraction never leaves a stray bar.
  const float fraction = value > 0.0f ? value : 0.0f;
  if (SceneNode* fill = healthBar.Get())
    fill->SetLocalScale({fraction, fill->LocalScale().y, 0.0f});
  if (fraction > 0.0f)
    Invoke("HideBar", showTime);
  else
    Node().SetActive(false);
}

void HealthBarEnemyNew::HideBar() {
  // A bar switched off at zero health has nothing left to fade, so no routine is started on it.
  if (!Node().ActiveInScene()) return;
  StartRoutine(VelFade::FadeSpriteRenderer(backgroundImage, hideSpeed, Transparent(oriBGImage)));
  StartRoutine(VelFade::FadeSpriteRenderer(barImage, hideSpeed, Transparent(oriBarImage)));
}

void HealthBarEnemyNew::RememberColours() {
  // Read once only: a second reading during or after a fade would store a transparent colour as
  // the original.
  if (coloursTaken_) return;
  coloursTaken_ = true;
  if (SpriteRenderer* bg = backgroundImage.Get()) oriBGImage = bg->color;
  if (SpriteRenderer* bar = barImage.Get()) oriBarImage = bar->color;
}

}  // namespace rampart
