// Scene: owns its nodes in creation order and runs the phases of a frame over their scripts.
// Structural changes made during a pass follow the rules written in script.h: new scripts join
// the passes from the next frame, destruction is deferred to the end of the frame.
//
// Each every-frame hook (FixedUpdate, Update, LateUpdate, OnGUI) has a list of the scripts
// that have it and are started, active and enabled, kept in creation order as scripts are
// switched on and off; a frame pass walks only that list, so switched-off nodes cost nothing.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/scene_system.h"

namespace rampart {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }

  /// A new active node at the origin, under `parent` or at the root.
  SceneNode& CreateNode(std::string name, SceneNode* parent = nullptr);
  /// Clones a template at a world position and rotation, optionally under a parent.
  SceneNode& Clone(const NodeTemplate& tmpl, Vec3 position = {}, Quat rotation = {},
                   SceneNode* parent = nullptr);
  /// Clones with the template's own placement kept, under `parent` (local values).
  SceneNode& CloneUnder(const NodeTemplate& tmpl, SceneNode* parent);
  void Destroy(SceneNode& node, float delay = 0.0f);

  const std::vector<std::unique_ptr<SceneNode>>& Nodes() const { return nodes_; }
  std::vector<SceneNode*> RootNodes() const;
  /// First node of that name, active ones only unless asked.
  SceneNode* FindNode(std::string_view name, bool includeInactive = false) const;
  /// Every node with that tag that is active in the scene.
  std::vector<SceneNode*> FindNodesWithTag(std::string_view tag) const;

  /// Scripts of type T (or implementing interface T) in creation order; by default only those
  /// on nodes active in the scene.
  template <class T>
  std::vector<T*> FindScripts(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Script* s : scripts_) {
      if (!s || s->destroyed_) continue;
      if (!includeInactive && !s->node_->ActiveInScene()) continue;
      if (auto* t = dynamic_cast<T*>(s)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindScript(bool includeInactive = false) const {
    for (Script* s : scripts_) {
      if (!s || s->destroyed_) continue;
      if (!includeInactive && !s->node_->ActiveInScene()) continue;
      if (auto* t = dynamic_cast<T*>(s)) return t;
    }
    return nullptr;
  }

  template <class T>
  T* GetSystem() const {
    for (const auto& [type, system] : systems_) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    }
    return nullptr;
  }
  template <class T, class... Args>
  T& GetOrAddSystem(Args&&... args) {
    if (T* existing = GetSystem<T>()) return *existing;
    auto system = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *system;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
    return ref;
  }

  RoutineScheduler& Routines() { return routines_; }

  /// The scripts the frame pass of `hook` (one Script::Hook bit) walks now: only those that
  /// have it and are started, active and enabled. Switched-off nodes are not in it at all.
  size_t ScriptsInPass(Script::Hook hook) const;

  // Lifecycle hold: while held, new scripts wait for Release to be awakened (templates being
  // built, a scene being loaded in the background).
  void HoldLifecycle() { ++holdDepth_; }
  void ReleaseLifecycle();
  bool LifecycleHeld() const { return holdDepth_ > 0; }

  // Frame phases, called by the loop in this order.
  void RunFixedStep(float fixedDelta);
  void RunStarts();
  void RunUpdate();
  void RunTimedCallsAndRoutines();
  void RunLateUpdate();
  void RunRender();
  void RunOnGUI();
  void RunEndOfFrame();
  void RunDestroys();

  /// Moves a root node and its subtree (scripts, routines, timed calls) into `target`.
  void TransferTree(SceneNode& root, Scene& target);
  /// Every root node marked to survive scene loads.
  std::vector<SceneNode*> PersistentRoots() const;

  // Used by Script and SceneNode.
  void AddTimedCall(Script* owner, std::string_view name, float delay, float interval);
  void CancelTimedCalls(Script* owner, std::string_view name, bool all);
  bool HasTimedCall(const Script* owner, std::string_view name) const;
  void OnScriptAttached(Script& script);
  void OnNodeActivated(SceneNode& node);
  void OnNodeDeactivated(SceneNode& node);
  void EnableScript(Script& script);
  void DisableScript(Script& script, bool stopRoutines);

 private:
  struct TimedCall {
    Script* owner;
    std::string name;
    double at;
    float interval;  // <= 0: once
    bool cancelled = false;
  };
  struct DelayedDestroy {
    NodeRef node;
    double at;
  };

  // The started, active and enabled scripts that have one every-frame hook, in creation
  // order; `cursors` are the positions of the passes walking it now, kept in step as scripts
  // join and leave in the middle of a pass.
  struct HookList {
    std::vector<Script*> scripts;
    std::vector<ptrdiff_t*> cursors;
    void Insert(Script& script);
    void Remove(Script& script);
  };
  static constexpr size_t kHookCount = 4;

  void AwakenNode(SceneNode& node);
  void DestroyNow(SceneNode& node);
  void Unregister(SceneNode& node);
  /// Puts a started, active and enabled script into the lists of its hooks (once).
  void JoinHookLists(Script& script);
  void LeaveHookLists(Script& script);
  template <class Call>
  void RunHook(size_t hook, Call call);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<SceneNode>> nodes_;
  std::vector<Script*> scripts_;  // creation order; null entries are compacted away
  std::vector<Script*> startQueue_;
  std::vector<SceneNode*> heldNodes_;
  std::vector<TimedCall> timedCalls_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<SceneNode*> destroyQueue_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
  std::array<HookList, kHookCount> hookLists_;
  std::vector<Script*> starting_;  // the start queue being run (kept for its capacity)
  RoutineScheduler routines_;
  uint64_t nextOrder_ = 1;
  int holdDepth_ = 0;
  bool tearingDown_ = false;
};

}  // namespace rampart
