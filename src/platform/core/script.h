// Script: the base of every behaviour attached to a SceneNode (game scripts and engine
// components alike).
//
// Lifecycle contract
// ------------------
// Hooks, in the order the engine calls them, and how often:
//   Awake()            once, when the script first sits on a node that is active in the scene:
//                      at once inside AddScript, at once inside SetActive(true), or when a clone
//                      or a scene being loaded is released (after its whole tree is built).
//   OnEnable()         right after Awake, and again every time the script becomes active and
//                      enabled (node switched on, or SetEnabled(true)).
//   Start()            once, before the script's first Update: in the "first frame" phase of the
//                      next frame after it became active and enabled (never in the same pass
//                      that created it).
//   FixedUpdate()      every physics step (0.02 s of scaled time; none while the time scale is
//                      0, several per frame when it is raised). Runs before the physics world
//                      steps; trigger hooks follow the step.
//   OnTriggerEnter2D / OnTriggerStay2D / OnTriggerExit2D
//                      after a physics step, for contacts of a trigger collider on this node.
//   Update()           every frame while active and enabled, after Start.
//   LateUpdate()       every frame after every Update and after routines waiting on time.
//   OnGUI()            every frame during drawing, for immediate-mode labels.
//   OnDisable()        when the script stops being active and enabled (node switched off,
//                      SetEnabled(false), destruction of an active node).
//   OnDestroy()        once, at the end of the frame in which the node was destroyed, or when
//                      its scene unloads; only for scripts that were awakened.
//
// One frame: input → physics steps (FixedUpdate, world step, trigger hooks) → Start of new
// scripts → Update → timed calls and routines waiting on seconds/frames → LateUpdate →
// drawing and OnGUI → end-of-frame routines → deferred destruction and scene loads.
//
// What a hook may change, and when it takes effect:
//   - Creating nodes, adding scripts and cloning templates take effect at once (Awake and
//     OnEnable run inside the call); the new scripts join the every-frame passes from the next
//     frame, after their Start.
//   - SetActive and SetEnabled take effect at once (OnEnable / OnDisable inside the call); a
//     script switched off during a pass is skipped for the rest of that pass.
//   - Destroy marks the node; it stays usable until the end of the frame, then is removed.
//   - Scene loads requested during a frame happen at its end.
//   - Switching a node off or destroying it stops its scripts' routines; timed calls
//     (Invoke) go on while it is off and end with its destruction or a cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/routine.h"

namespace rampart {

class SceneNode;
class Scene;
class Collider2D;

class Script {
 public:
  /// The every-frame hooks, as bits: a script is visited by a frame pass only for the hooks its
  /// class overrides (see HooksOf).
  enum Hook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kOnGuiHook = 8,
    kAllHooks = 15,
  };
  /// The every-frame hooks class T overrides, found at compile time.
  template <class T>
  static constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Script::*)()>) hooks |= kFixedUpdateHook;
    if (!std::is_same_v<decltype(&T::Update), void (Script::*)()>) hooks |= kUpdateHook;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Script::*)()>) hooks |= kLateUpdateHook;
    if (!std::is_same_v<decltype(&T::OnGUI), void (Script::*)()>) hooks |= kOnGuiHook;
    return hooks;
  }

  Script();
  virtual ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  SceneNode& Node() const { return *node_; }
  Scene& GetScene() const;
  bool Enabled() const { return enabled_; }
  /// Switches the script on or off without touching its node (OnEnable / OnDisable).
  void SetEnabled(bool enabled);
  /// Node active in the scene, script enabled and awakened, not destroyed.
  bool IsActiveAndEnabled() const { return activeAndEnabled_; }
  bool IsDestroyed() const { return destroyed_; }

  // Routines (see routine.h).
  /// Starts a routine; refused with a warning when the node is not active in the scene.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  int RunningRoutineCount() const;

  // Named operations, reached by timed calls, animation events and SendMessage.
  void RegisterOperation(std::string name, std::function<void()> operation);
  /// Runs the named operation; false if this script has none of that name.
  bool CallOperation(std::string_view name);
  bool HasOperation(std::string_view name) const;

  // Timed calls of a named operation in scaled time.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  /// A shared cell that reads null once the script is gone (see ScriptRef).
  const std::shared_ptr<Script*>& LifeCell() const { return life_; }

 private:
  friend class SceneNode;
  friend class Scene;

  SceneNode* node_ = nullptr;
  uint64_t order_ = 0;         // creation order in its scene: the order of every frame pass
  uint8_t hooks_ = kAllHooks;  // the every-frame hooks the class has (HooksOf)
  bool listed_ = false;        // in its scene's hook lists (started, active and enabled)
  std::vector<std::pair<std::string, std::function<void()>>> operations_;
  std::shared_ptr<Script*> life_;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool activeAndEnabled_ = false;
  bool destroyed_ = false;
  bool held_ = false;
};

/// A handle to a script that may be destroyed: Get() is null once it is.
template <class T>
class ScriptRef {
 public:
  ScriptRef() = default;
  ScriptRef(T* script) : cell_(script ? script->LifeCell() : nullptr) {}  // NOLINT
  T* Get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ScriptRef& o) const { return Get() == o.Get(); }

 private:
  std::shared_ptr<Script*> cell_;
};

}  // namespace rampart
