#include "battle/tutorial.h"

#include "defence/arrow_projectile.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/canvas_group.h"

namespace rampart {

void Tutorial::Awake() {
  RegisterOperation("CheckFireOrNot", [this] { CheckFireOrNot(); });
  RegisterOperation("ShowTutorial", [this] { ShowTutorial(); });
}

void Tutorial::Start() {
  if (CanvasGroup* group = canvasG.Get()) group->alpha = 0.0f;
  // Both calls are scheduled before the first look, so that an arrow already flying cancels
  // them at once.
  InvokeRepeating("CheckFireOrNot", kCheckInterval, kCheckInterval);
  Invoke("ShowTutorial", delayShow);
  CheckFireOrNot();
}

void Tutorial::CheckFireOrNot() {
  // Pooled arrows wait on inactive nodes; only a shot arrow is on an active one.
  if (GetScene().FindScript<ArrowProjectile>() == nullptr) return;
  CancelInvoke("CheckFireOrNot");
  CancelInvoke("ShowTutorial");
  Node().SetActive(false);
}

void Tutorial::ShowTutorial() {
  if (CanvasGroup* group = canvasG.Get()) group->alpha = 1.0f;
}

}  // namespace rampart
