/*
 * Owns the nodes of one scene and takes their scripts from Awake to OnDestroy. A script is
 * awakened and enabled once its node is active and no hold is open; its Start comes from a queue,
 * and only then does it enter the sorted hook lists that the frame passes walk. Destroy merely
 * marks and queues a tree, and RunDestroys frees it at the end of the frame. The script lists and
 * queues here do not own, so they drop their pointers before the nodes go.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/base/log.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

// The bit of each hook list, by list index.
constexpr std::array<uint8_t, 4> kHookBits = {Script::kFixedUpdateHook, Script::kUpdateHook,
                                              Script::kLateUpdateHook, Script::kOnGuiHook};
// Indexes into kHookBits and hookLists_; the order must match the bits above.
constexpr size_t kFixedUpdateList = 0;
constexpr size_t kUpdateList = 1;
constexpr size_t kLateUpdateList = 2;
constexpr size_t kOnGuiList = 3;

template <class Fn>
void WalkTree(SceneNode& node, Fn&& fn) {
  fn(node);
  // Index loop: a hook may add children while we walk.
  for (int i = 0; i < node.ChildCount(); ++i)
    WalkTree(*node.Child(i), fn);
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {
  for (HookList& list : hookLists_)
    list.cursors.reserve(4);
}

// Works in rounds over the whole scene: routines stop first, then come the OnDisable hooks, then
// the OnDestroy hooks, while the nodes are still in memory. Each flag is set before its hook, so
// the hook is not run twice.
Scene::~Scene() {
  tearingDown_ = true;
  for (Script* s : scripts_) {
    if (s) routines_.StopAll(s);
  }
  for (Script* s : scripts_) {
    if (s && s->activeAndEnabled_) {
      s->activeAndEnabled_ = false;
      s->OnDisable();
    }
  }
  for (Script* s : scripts_) {
    if (s && s->awakened_ && !s->destroyed_) {
      s->destroyed_ = true;
      s->OnDestroy();
    }
  }
  for (auto& [type, system] : systems_) {
    for (auto& node : nodes_)
      system->OnNodeDestroyed(*node);
  }
  scripts_.clear();
  nodes_.clear();
  systems_.clear();
}

SceneNode& Scene::CreateNode(std::string name, SceneNode* parent) {
  auto node = std::make_unique<SceneNode>(*this, std::move(name));
  SceneNode& ref = *node;
  nodes_.push_back(std::move(node));
  if (parent) {
    if (&parent->GetScene() != this) {
      Log::Warning("CreateNode: the parent belongs to another scene; created at the root");
    } else {
      ref.parent_ = parent;
      parent->children_.push_back(&ref);
      ref.RefreshActive(parent->activeInScene_);
    }
  }
  return ref;
}

// The hold keeps Awake from running until the tree is built, parented and placed. Switching an
// inactive clone off before the release means its scripts are not awakened until the root is
// activated.
SceneNode& Scene::Clone(const NodeTemplate& tmpl, Vec3 position, Quat rotation, SceneNode* parent) {
  HoldLifecycle();
  SceneNode& root = CreateNode(tmpl.Name());
  root.templateId_ = tmpl.Id();
  tmpl.Build(root);
  if (parent) root.SetParent(parent, false);
  root.SetPosition(position);
  root.SetRotation(rotation);
  if (!tmpl.ActiveOnClone()) root.SetActive(false);
  ReleaseLifecycle();
  return root;
}

SceneNode& Scene::CloneUnder(const NodeTemplate& tmpl, SceneNode* parent) {
  HoldLifecycle();
  SceneNode& root = CreateNode(tmpl.Name());
  root.templateId_ = tmpl.Id();
  tmpl.Build(root);
  if (parent) root.SetParent(parent, false);
  if (!tmpl.ActiveOnClone()) root.SetActive(false);
  ReleaseLifecycle();
  return root;
}

void Scene::ReleaseLifecycle() {
  if (holdDepth_ == 0) return;
  // A clone made inside another clone's recipe only lowers the depth; the outermost release
  // awakens both trees.
  if (--holdDepth_ > 0) return;
  // Scripts attached during the hold are awakened now, in the order they were attached.
  std::vector<SceneNode*> held;
  // Taken out first, so a clone made by one of the Awake hooks fills a fresh list.
  held.swap(heldNodes_);
  // All flags drop before the first Awake, so that hook can already switch on scripts of the other
  // nodes.
  for (SceneNode* node : held) {
    for (size_t i = 0; i < node->scripts_.size(); ++i)
      node->scripts_[i]->held_ = false;
  }
  for (SceneNode* node : held) {
    if (node->pendingDestroy_) continue;
    AwakenNode(*node);
  }
}

void Scene::AwakenNode(SceneNode& node) {
  // Indexed and rechecked for each script, because an Awake may attach more scripts or switch the
  // node off.
  for (size_t i = 0; i < node.scripts_.size(); ++i) {
    Script& s = *node.scripts_[i];
    if (s.held_ || s.destroyed_ || !node.activeInScene_) continue;
    if (!s.awakened_) {
      s.awakened_ = true;
      s.Awake();
    }
    EnableScript(s);
  }
}

void Scene::OnScriptAttached(Script& script) {
  // Numbers only grow, which gives the hook lists a unique sort key in creation order.
  script.order_ = nextOrder_++;
  scripts_.push_back(&script);
  SceneNode& node = script.Node();
  if (holdDepth_ > 0) {
    script.held_ = true;
    // A node is listed once, at its first held script. Attaching A to n1, B to n2 and C to n1
    // awakens A, C, B.
    if (std::find(heldNodes_.begin(), heldNodes_.end(), &node) == heldNodes_.end()) {
      heldNodes_.push_back(&node);
    }
    return;
  }
  if (!node.activeInScene_) return;
  script.awakened_ = true;
  script.Awake();
  EnableScript(script);
}

// OnEnable comes last, when the script is already listed or queued, so a hook that switches itself
// off again undoes a complete state. startQueued_ keeps a script that is toggled before its Start
// from being queued twice.
void Scene::EnableScript(Script& s) {
  if (s.held_ || s.destroyed_ || !s.enabled_ || !s.awakened_ || s.activeAndEnabled_) return;
  if (!s.node_->activeInScene_) return;
  s.activeAndEnabled_ = true;
  if (s.started_) {
    JoinHookLists(s);
  } else if (!s.startQueued_) {
    s.startQueued_ = true;
    startQueue_.push_back(&s);
  }
  s.OnEnable();
}

void Scene::DisableScript(Script& s, bool stopRoutines) {
  if (stopRoutines) routines_.StopAll(&s);
  if (!s.activeAndEnabled_) return;
  s.activeAndEnabled_ = false;
  LeaveHookLists(s);
  s.OnDisable();
}

// With orders 1, 3, 5 and the cursor on 3 (index 1), inserting 2 lands at index 1 and moves the
// cursor to 2, still on 3; inserting 4 lands at index 2 and is visited next.
void Scene::HookList::Insert(Script& script) {
  const auto at =
      std::lower_bound(scripts.begin(), scripts.end(), script.order_,
                       [](const Script* listed, uint64_t order) { return listed->order_ < order; });
  const ptrdiff_t index = at - scripts.begin();
  scripts.insert(at, &script);
  // A pass already past this place does not reach the newcomer; one before it does.
  for (ptrdiff_t* cursor : cursors) {
    if (index <= *cursor) ++*cursor;
  }
}

// In 1, 3, 5 with the cursor on 3 (index 1), removing 3 sets it to 0 and the loop's increment then
// reaches 5. Removing the first script while standing on it gives -1, hence the signed type.
void Scene::HookList::Remove(Script& script) {
  const auto at =
      std::lower_bound(scripts.begin(), scripts.end(), script.order_,
                       [](const Script* listed, uint64_t order) { return listed->order_ < order; });
  if (at == scripts.end() || *at != &script) return;
  const ptrdiff_t index = at - scripts.begin();
  scripts.erase(at);
  // A pass standing on or past this place steps back with the scripts after it.
  for (ptrdiff_t* cursor : cursors) {
    if (index <= *cursor) --*cursor;
  }
}

// hooks_ must stay the same while a script is listed, since LeaveHookLists reads it again to find
// the lists to clean.
void Scene::JoinHookLists(Script& s) {
  if (s.listed_) return;
  s.listed_ = true;
  for (size_t h = 0; h < kHookCount; ++h) {
    if (s.hooks_ & kHookBits[h]) hookLists_[h].Insert(s);
  }
}

void Scene::LeaveHookLists(Script& s) {
  if (!s.listed_) return;
  s.listed_ = false;
  for (size_t h = 0; h < kHookCount; ++h) {
    if (s.hooks_ & kHookBits[h]) hookLists_[h].Remove(s);
  }
}

void Scene::OnNodeActivated(SceneNode& node) {
  WalkTree(node, [this](SceneNode& n) {
    if (n.activeInScene_) AwakenNode(n);
  });
}

// Stops routines but leaves timed calls pending, and those still come due on an inactive node.
void Scene::OnNodeDeactivated(SceneNode& node) {
  WalkTree(node, [this](SceneNode& n) {
    if (n.activeInScene_) return;
    for (size_t i = 0; i < n.scripts_.size(); ++i)
      DisableScript(*n.scripts_[i], true);
  });
}

// The whole tree is marked at once, so searches miss it from now on, but only its root is queued.
// A delayed node is not marked before its time: 2 s requested at 10 s falls due at 12 s.
void Scene::Destroy(SceneNode& node, float delay) {
  if (&node.GetScene() != this || node.pendingDestroy_) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({NodeRef(&node), Time::ElapsedTimePrecise() + delay});
    return;
  }
  WalkTree(node, [](SceneNode& n) { n.pendingDestroy_ = true; });
  destroyQueue_.push_back(&node);
}

std::vector<SceneNode*> Scene::RootNodes() const {
  std::vector<SceneNode*> roots;
  for (const auto& n : nodes_) {
    if (!n->parent_) roots.push_back(n.get());
  }
  return roots;
}

SceneNode* Scene::FindNode(std::string_view name, bool includeInactive) const {
  for (const auto& n : nodes_) {
    if (n->name_ == name && (includeInactive || n->activeInScene_) && !n->pendingDestroy_)
      return n.get();
  }
  return nullptr;
}

std::vector<SceneNode*> Scene::FindNodesWithTag(std::string_view tag) const {
  std::vector<SceneNode*> out;
  for (const auto& n : nodes_) {
    if (n->tag_ == tag && n->activeInScene_ && !n->pendingDestroy_) out.push_back(n.get());
  }
  return out;
}

size_t Scene::ScriptsInPass(Script::Hook hook) const {
  for (size_t h = 0; h < kHookCount; ++h) {
    if (kHookBits[h] == hook) return hookLists_[h].scripts.size();
  }
  return 0;
}

template <class Call>
void Scene::RunHook(size_t hook, Call call) {
  HookList& list = hookLists_[hook];
  // The cursor is moved by Insert and Remove when a hook switches scripts on or off: a script
  // switched off is skipped for the rest of the pass, one switched on later in creation order
  // is still visited. Scripts made during the pass start next frame, so they are not listed.
  ptrdiff_t cursor = 0;
  list.cursors.push_back(&cursor);
  for (; cursor < static_cast<ptrdiff_t>(list.scripts.size()); ++cursor)
    call(*list.scripts[static_cast<size_t>(cursor)]);
  list.cursors.pop_back();
}

void Scene::RunFixedStep(float fixedDelta) {
  RunHook(kFixedUpdateList, [](Script& s) { s.FixedUpdate(); });
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i].second->FixedStep(fixedDelta);
}

void Scene::RunStarts() {
  // The queue is swapped with a kept buffer, so starting scripts allocates nothing once both
  // have grown. Scripts queued by a Start wait for the next frame.
  starting_.clear();
  starting_.swap(startQueue_);
  for (size_t i = 0; i < starting_.size(); ++i) {
    Script* s = starting_[i];
    // RunDestroys and TransferTree leave nulls for scripts that went away while queued.
    if (!s) continue;
    s->startQueued_ = false;
    if (s->started_ || !s->activeAndEnabled_) continue;
    // Set before the call, so a Start that switches the script off and on joins the lists instead
    // of queueing a second Start.
    s->started_ = true;
    s->Start();
    // Started and still on: it joins the frame passes.
    if (s->activeAndEnabled_) JoinHookLists(*s);
  }
  starting_.clear();
  // Scripts that were switched off before their Start are queued again when re-enabled.
}

void Scene::RunUpdate() {
  RunHook(kUpdateList, [](Script& s) { s.Update(); });
}

void Scene::RunTimedCallsAndRoutines() {
  const double now = Time::ElapsedTimePrecise();
  const size_t count = timedCalls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (timedCalls_[i].cancelled || now < timedCalls_[i].at) continue;
    // Copied out, because the operation may add calls and move the vector's storage.
    Script* owner = timedCalls_[i].owner;
    std::string name = timedCalls_[i].name;
    // With at 1.0 and interval 0.5, a call made at 1.1 is next due at 1.5, but one made at 3.2 is
    // due again at 3.2, that is, in the next frame.
    if (timedCalls_[i].interval > 0.0f) {
      // One call per frame at most; a long frame does not replay the missed calls.
      timedCalls_[i].at = std::max(timedCalls_[i].at + timedCalls_[i].interval, now);
    } else {
      timedCalls_[i].cancelled = true;
    }
    if (!owner->CallOperation(name)) {
      Log::Warning("Timed call: node '" + owner->Node().Name() + "' has no operation '" + name +
                   "'");
    }
  }
  timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(),
                                   [](const TimedCall& c) { return c.cancelled; }),
                    timedCalls_.end());
  routines_.ResumeFrameWaits();
}

void Scene::RunLateUpdate() {
  RunHook(kLateUpdateList, [](Script& s) { s.LateUpdate(); });
}

void Scene::RunRender() {
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i].second->Render();
}

void Scene::RunOnGUI() {
  RunHook(kOnGuiList, [](Script& s) { s.OnGUI(); });
}

void Scene::RunEndOfFrame() {
  routines_.ResumeEndOfFrame();
}

void Scene::AddTimedCall(Script* owner, std::string_view name, float delay, float interval) {
  // An unknown name only warns; the call is queued anyway and looked up again when due.
  if (!owner->HasOperation(name)) {
    Log::Warning("Invoke: node '" + owner->Node().Name() + "' has no operation '" +
                 std::string(name) + "'");
  }
  timedCalls_.push_back(
      {owner, std::string(name), Time::ElapsedTimePrecise() + std::max(0.0f, delay), interval});
}

// Only flags the calls, since RunTimedCallsAndRoutines may be walking the vector; it erases them
// after its loop.
void Scene::CancelTimedCalls(Script* owner, std::string_view name, bool all) {
  for (TimedCall& c : timedCalls_) {
    if (c.owner == owner && (all || c.name == name)) c.cancelled = true;
  }
}

bool Scene::HasTimedCall(const Script* owner, std::string_view name) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(), [&](const TimedCall& c) {
    return c.owner == owner && !c.cancelled && (name.empty() || c.name == name);
  });
}

void Scene::RunDestroys() {
  const double now = Time::ElapsedTimePrecise();
  for (DelayedDestroy& d : delayedDestroys_) {
    if (now >= d.at) {
      if (SceneNode* n = d.node.Get()) Destroy(*n);
      d.node = NodeRef();
    }
  }
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return !d.node; }),
                         delayedDestroys_.end());
  if (destroyQueue_.empty()) return;
  // Nodes destroyed so far; they stay allocated until the queue is empty, so OnDestroy hooks can
  // still reach them.
  std::unordered_set<SceneNode*> doomed;
  // OnDestroy hooks may destroy more nodes; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<SceneNode*> batch;
    batch.swap(destroyQueue_);
    for (SceneNode* root : batch) {
      if (doomed.count(root)) continue;
      DestroyNow(*root);
      WalkTree(*root, [&](SceneNode& n) { doomed.insert(&n); });
      if (root->parent_) {
        auto& siblings = root->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
        root->parent_ = nullptr;
      }
    }
  }
  // Read through node_ while the nodes still exist; erasing them below frees their scripts too.
  for (Script*& s : scripts_) {
    if (s && doomed.count(s->node_)) s = nullptr;
  }
  for (Script*& s : startQueue_) {
    if (s && doomed.count(s->node_)) s = nullptr;
  }
  std::erase(scripts_, nullptr);
  nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(),
                              [&](const auto& n) { return doomed.count(n.get()) > 0; }),
               nodes_.end());
}

// Two walks, so the whole tree is switched off before the first OnDestroy.
void Scene::DestroyNow(SceneNode& root) {
  WalkTree(root, [this](SceneNode& n) {
    for (size_t i = 0; i < n.scripts_.size(); ++i) {
      Script& s = *n.scripts_[i];
      routines_.StopAll(&s);
      CancelTimedCalls(&s, {}, true);
      DisableScript(s, true);
    }
  });
  WalkTree(root, [this](SceneNode& n) {
    for (size_t i = 0; i < n.scripts_.size(); ++i) {
      Script& s = *n.scripts_[i];
      if (s.awakened_ && !s.destroyed_) {
        s.destroyed_ = true;
        s.OnDestroy();
      }
      // Also marks scripts that were never awakened, so nothing can awaken them afterwards.
      s.destroyed_ = true;
    }
    for (auto& [type, system] : systems_)
      system->OnNodeDestroyed(n);
  });
}

std::vector<SceneNode*> Scene::PersistentRoots() const {
  std::vector<SceneNode*> out;
  for (const auto& n : nodes_) {
    if (n->persistent_ && !n->parent_ && !n->pendingDestroy_) out.push_back(n.get());
  }
  return out;
}

// target must be another scene, because nodes are appended to its list while this one's is being
// walked. Slots are set to null during the walk and erased at the end, so no index shifts.
void Scene::TransferTree(SceneNode& root, Scene& target) {
  if (root.parent_) root.SetParent(nullptr, true);
  std::unordered_set<SceneNode*> moving;
  WalkTree(root, [&](SceneNode& n) { moving.insert(&n); });
  for (auto& [type, system] : systems_) {
    for (SceneNode* n : moving)
      system->OnNodeDestroyed(*n);
  }
  for (auto& node : nodes_) {
    if (!node || !moving.count(node.get())) continue;
    SceneNode* n = node.get();
    n->scene_ = &target;
    for (auto& s : n->scripts_) {
      std::replace(scripts_.begin(), scripts_.end(), s.get(), static_cast<Script*>(nullptr));
      std::replace(startQueue_.begin(), startQueue_.end(), s.get(), static_cast<Script*>(nullptr));
      // It joins the target after the target's own scripts, as if made there now.
      const bool listed = s->listed_;
      // Remove searches by order_, so the script leaves the old lists before it gets its new
      // number.
      LeaveHookLists(*s);
      s->order_ = target.nextOrder_++;
      if (listed) target.JoinHookLists(*s);
      target.scripts_.push_back(s.get());
      if (s->startQueued_) target.startQueue_.push_back(s.get());
      routines_.TransferTo(s.get(), target.routines_);
      for (TimedCall& c : timedCalls_) {
        if (c.owner == s.get() && !c.cancelled) {
          // The due time is copied unchanged, as both scenes read the same clock.
          target.timedCalls_.push_back(c);
          c.cancelled = true;
        }
      }
    }
    target.nodes_.push_back(std::move(node));
  }
  std::erase(scripts_, nullptr);
  std::erase_if(nodes_, [](const auto& n) { return !n; });
}

}  // namespace rampart
