/*
 * A routine started on each activation polls the node's particles and ends the effect.
 */
#include "units/auto_disable_particle_system_helper.h"

#include "platform/core/scene_node.h"
#include "platform/render/particle_system.h"

namespace rampart {

void AutoDisableParticleSystemHelper::OnEnable() {
  StartRoutine(CheckIfAlive(), "CheckIfAlive");
}

Routine AutoDisableParticleSystemHelper::CheckIfAlive() {
  // Waiting before the first test gives particles time to appear. If the last dies at 0.6 s, the
  // effect ends at about 1.0 s.
  do {
    co_await Wait(0.5f);
  } while (ParticleSystem::AnyAliveInChildren(Node()));
  if (OnlyDeactivate) {
    Node().SetActive(false);
  } else {
    Node().Destroy();
  }
}

}  // namespace rampart
