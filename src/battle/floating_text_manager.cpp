/*
 * Shows short labels over points of the battlefield. ShowText takes a node from the pool, puts it
 * under a UI parent, places it, fills in the text and only then activates it, which starts the
 * animation through OnEnable. After that LateUpdate keeps moving the node to its stored world
 * point, while the motion script changes only the label's height and the group's alpha, so neither
 * overwrites the other.
 */
#include "battle/floating_text_manager.h"

#include "battle/menu_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {

void FloatingText::SetText(std::string_view text, Color color, Vec2 worldPos, int fontSize) {
  if (Text* label = floatingText.Get()) {
    label->color = color;
    label->text.assign(text);
    label->fontSize = fontSize == -1 ? defaultFontSize : fontSize;
  }
  currentPos_ = worldPos;
  // A text object taken from the pool while still showing starts its animation again.
  if (auto* motion = Node().GetScript<FloatingTextMotion>(); motion && IsActiveAndEnabled()) {
    // An inactive node skips this, because OnEnable restarts the motion once ShowText activates
    // it.
    motion->Restart();
  }
}

void FloatingText::LateUpdate() {
  if (auto* rect = Node().GetScript<RectTransform>()) {
    rect->PlaceAtWorldPoint({currentPos_.x, currentPos_.y, 0.0f});
  }
}

void FloatingTextMotion::OnEnable() {
  Restart();
}

void FloatingTextMotion::Restart() {
  elapsed_ = 0.0f;
  // Applied at once so that the height and alpha left by the previous showing are gone before the
  // next Update.
  Apply();
}

void FloatingTextMotion::Update() {
  elapsed_ += Time::DeltaTime();
  if (elapsed_ >= duration) {
    Node().SetActive(false);
    return;
  }
  Apply();
}

void FloatingTextMotion::Apply() {
  // A duration of zero or less counts as finished, which also avoids dividing by zero.
  const float t = duration > 0.0f ? math::Clamp01(elapsed_ / duration) : 1.0f;
  // Ease out: quick at first, settling at the top.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  // With a rise of 60, half the duration gives 1 - 0.5 × 0.5 = 0.75, so the label is already 45
  // units up.
  if (RectTransform* rect = label.Get()) rect->anchoredPosition.y = rise * eased;
  if (CanvasGroup* fade = group.Get()) {
    // With fadeFrom 0.5, t = 0.75 gives alpha 1 - 0.25 / 0.5 = 0.5. A fadeFrom of 1 leaves no
    // span, and the text stays opaque instead of dividing by zero.
    const float span = 1.0f - fadeFrom;
    fade->alpha = t <= fadeFrom || span <= 0.0f ? 1.0f : 1.0f - (t - fadeFrom) / span;
  }
}

void FloatingTextManager::Awake() {
  Instance = this;
}

void FloatingTextManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

SceneNode* FloatingTextManager::TextParent() const {
  if (MenuManager::Instance) return &MenuManager::Instance->Node();
  // A scene without the battle menu (tools, tests): any canvas will hold the texts.
  if (auto* canvas = GetScene().FindScript<Canvas>()) return &canvas->Node();
  return nullptr;
}

void FloatingTextManager::ShowText(std::string_view message, Vec2 localOffset, Color textColor,
                                   Vec2 ownerPosition, int fontSize) {
  if (!FloatingText) {
    Log::Error("Need place FloatingText to GameManage object");
    return;
  }
  const Vec2 point = ownerPosition + localOffset;
  // The pool logs a template it never preloaded; the text is then not shown.
  SceneNode* node = SpawnSystemHelper::GetNextObject(*FloatingText, false);
  if (!node) return;
  SceneNode* parent = TextParent();
  if (!parent) {
    Log::Warning("FloatingTextManager: no battle menu or canvas to show the text in");
    return;
  }
  node->SetParent(parent, false);
  if (auto* rect = node->GetScript<RectTransform>()) {
    rect->PlaceAtWorldPoint({point.x, point.y, 0.0f});
  }
  // The qualified name is needed because the template member FloatingText hides the class of that
  // name in here.
  if (auto* text = node->GetScript<rampart::FloatingText>()) {
    text->SetText(message, textColor, point, fontSize);
  }
  node->SetActive(true);
}

void FloatingTextManager::ShowText(const FloatingTextParameter& para, Vec2 ownerPosition) {
  ShowText(para.message, para.localTextOffset, para.textColor, ownerPosition);
}

}  // namespace rampart
