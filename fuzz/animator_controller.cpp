// Animator controllers from any text: what parses is prepared (every index it resolved points
// into the controller), then played by an animator on a node while every parameter is set,
// every state entered and time runs, so that a controller that prepares cleanly also plays.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

// With a count of 0 no index is inside, so an index into an empty list fails.
bool Inside(int index, size_t count) {
  return index >= 0 && static_cast<size_t>(index) < count;
}

// transitionsByState runs parallel to states, one list per state, so the two sizes must agree.
void CheckPrepared(const AnimatorController& c) {
  if (!c.prepared || c.states.empty() || !Inside(c.defaultStateIndex, c.states.size()) ||
      c.transitionsByState.size() != c.states.size())
    std::abort();
  for (const AnimatorState& s : c.states) {
    // -1 is accepted as a state without a clip; any other value must point into clips.
    if (s.clipIndex != -1 && !Inside(s.clipIndex, c.clips.size())) std::abort();
  }
  for (const AnimatorTransition& t : c.transitions) {
    if (!Inside(t.toIndex, c.states.size())) std::abort();
    // A transition's source may be -1, but its target, checked above, has no such exception.
    if (t.fromIndex != -1 && !Inside(t.fromIndex, c.states.size())) std::abort();
    for (const AnimatorCondition& condition : t.conditions) {
      if (!Inside(condition.parameterIndex, c.parameters.size())) std::abort();
    }
  }
  // These lists, like those per state below, hold positions in transitions, not in states.
  for (const int t : c.anyStateTransitions) {
    if (!Inside(t, c.transitions.size())) std::abort();
  }
  for (const std::vector<int>& list : c.transitionsByState) {
    for (const int t : list) {
      if (!Inside(t, c.transitions.size())) std::abort();
    }
  }
}

void Play(Loop& loop, const std::shared_ptr<const AnimatorController>& controller) {
  Scene& scene = *loop.Scenes().ActiveScene();
  SceneNode& node = scene.CreateNode("unit");
  auto* animator = node.AddScript<Animator>(controller);
  loop.Step(1);
  for (const AnimatorParameter& p : controller->parameters) {
    animator->SetTrigger(p.name);
    // All four setters run for every parameter by name, whatever its type, so calls that do not
    // fit the type are exercised too. The bool is the opposite of its default, to move conditions
    // away from their starting state.
    animator->SetBool(p.name, !p.defaultBool);
    animator->SetFloat(p.name, p.defaultFloat + 1.0f);
    animator->SetInteger(p.name, p.defaultInt + 1);
    animator->Advance(0.25f);
  }
  // Playing each state by name also enters those that no transition reaches. Four steps of 0.4
  // then give each 1.6 seconds.
  for (const AnimatorState& s : controller->states) {
    animator->Play(s.name);
    for (int step = 0; step < 4; ++step)
      animator->Advance(0.4f);
    (void)animator->NormalizedTime();
    (void)animator->CurrentSprite();
  }
  for (const AnimationClip& clip : controller->clips)
    (void)animator->GetClipLength(clip.name);
  // The loop and its scene outlive this input, so the node has to go, or every input would leave
  // another one behind.
  scene.Destroy(node);
  loop.Step(1);
}

}  // namespace
}  // namespace rampart

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  // Made on the first call and never deleted, one loop serves all inputs. Its empty scene is
  // loaded here because Play dereferences the active scene without a check.
  static Loop* loop = [] {
    auto* made = new Loop();
    made->Scenes().Register({"Fuzz", 0, {[](Scene&) {}}});
    made->Scenes().LoadSceneNow("Fuzz");
    return made;
  }();
  const std::shared_ptr<const AnimatorController> controller =
      ParseAnimatorController(fuzz::Text(data, size), "fuzz controller");
  if (!controller) return 0;
  // The indices are checked before playing, so a bad one is reported here and not as a stray
  // access later.
  CheckPrepared(*controller);
  Play(*loop, controller);
  return 0;
}
