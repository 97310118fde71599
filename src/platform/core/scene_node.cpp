/*
 * Keeps a node's place in the tree, its local transform and its activity, and derives world values
 * from them. Transform setters store local values and mark the whole subtree dirty; world getters
 * recompute through the parent chain on the next read. Activity works the other way: it is pushed
 * down the tree at once, and the scene is told when the node's effective state flips. Scripts are
 * owned here but announced to the scene, which runs them.
 */
#include "platform/core/scene_node.h"

#include <algorithm>
#include <atomic>

#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {
std::atomic<uint64_t> g_nextNodeId{1};

// A zero divisor gives 0 instead of infinity or NaN, so a parent flattened on one axis still
// yields finite local values: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

// Ids come from one atomic counter starting at 1, shared by the nodes of all scenes.
SceneNode::SceneNode(Scene& scene, std::string name)
    : scene_(&scene),
      id_(g_nextNodeId++),
      name_(std::move(name)),
      life_(std::make_shared<SceneNode*>(this)) {}

// The shared life_ cell is nulled before the scripts go, so whoever holds the cell sees the node
// as gone even while script destructors run.
SceneNode::~SceneNode() {
  *life_ = nullptr;
  scripts_.clear();
}

void SceneNode::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("Layer " + std::to_string(layer) + " of node '" + name_ +
                 "' is outside 0 … 31; kept " + std::to_string(layer_));
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  // The physics world files colliders by layer; it learns of the change like of a move.
  if (observer_) observer_(observerContext_, *this);
}

// The scene hears of a change only if the effective state flips. Switching on a child of an
// inactive parent sets activeSelf_ but calls nothing; the child wakes when the parent does.
void SceneNode::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInScene_ : true;
  bool wasActive = activeInScene_;
  RefreshActive(parentActive);
  if (activeInScene_ == wasActive) return;
  if (activeInScene_) {
    scene_->OnNodeActivated(*this);
  } else {
    scene_->OnNodeDeactivated(*this);
  }
}

// Updates flags only. The caller compares the state before and after and makes one scene call for
// the top node of the change.
void SceneNode::RefreshActive(bool parentActive) {
  activeInScene_ = activeSelf_ && parentActive;
  for (SceneNode* child : children_)
    child->RefreshActive(activeInScene_);
}

SceneNode* SceneNode::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks one name per level: "a/b" looks for "a" among the children, then "b" among the children of
// "a". The first match at a level is final, with no backtracking to a sibling of the same name. An
// empty path gives null, not this node.
SceneNode* SceneNode::FindChild(std::string_view path) const {
  const SceneNode* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneNode* next = nullptr;
    for (SceneNode* child : current->children_) {
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneNode*>(current);
}

// Depth first, so a match deep under an earlier child wins over a later direct child.
SceneNode* SceneNode::FindDescendant(std::string_view name) const {
  for (SceneNode* child : children_) {
    if (child->name_ == name) return child;
    if (SceneNode* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool SceneNode::IsDescendantOf(const SceneNode& ancestor) const {
  for (const SceneNode* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsDescendantOf(*this))) {
    Log::Warning("Node '" + name_ + "' cannot become a child of itself or of its own child");
    return;
  }
  if (parent && parent->scene_ != scene_) {
    Log::Warning("Node '" + name_ + "' cannot be parented to a node of another scene");
    return;
  }
  // World values must be read while the old parent is still linked; after relinking they would be
  // computed from the new one.
  Vec3 worldPos = Position();
  Quat worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Without keepWorld the local values stay as they are, so the node moves with its new parent's
  // frame.
  if (keepWorld) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      localRotation_ = parent_->Rotation().Inverse() * worldRot;
      localScale_ = SafeDivide(worldScale, parent_->LossyScale());
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
    localEuler_ = localRotation_.EulerAngles();
  }
  MarkTransformDirty();
  // Activity is settled last, so scripts woken or put to sleep by the move see the new parent and
  // transform.
  bool wasActive = activeInScene_;
  RefreshActive(parent_ ? parent_->activeInScene_ : true);
  if (activeInScene_ != wasActive) {
    if (activeInScene_) {
      scene_->OnNodeActivated(*this);
    } else {
      scene_->OnNodeDeactivated(*this);
    }
  }
}

// Does not stop at nodes already dirty: each change raises the version and calls the observer
// throughout the subtree.
void SceneNode::MarkTransformDirty() {
  ++transformVersion_;
  worldDirty_ = true;
  if (observer_) observer_(observerContext_, *this);
  for (SceneNode* child : children_)
    child->MarkTransformDirty();
}

// Stopping at a clean node is valid because a change to an ancestor marks all its descendants
// dirty. The parent is brought up to date first, since its cached values are read directly.
void SceneNode::UpdateWorld() const {
  if (!worldDirty_) return;
  if (parent_) {
    parent_->UpdateWorld();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
    // With an unrotated parent at x = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
    worldPosition_ = parent_->worldPosition_ +
                     parent_->worldRotation_ * Vec3::Scale(parent_->worldScale_, localPosition_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
  }
  worldDirty_ = false;
}

void SceneNode::SetLocalPosition(Vec3 p) {
  if (!math::IsFinite(p)) {
    Log::Warning("Node '" + name_ + "' refused a position that is not finite");
    return;
  }
  localPosition_ = p;
  MarkTransformDirty();
}

// Keeps the angles exactly as given, so 370 degrees reads back as 370; SetLocalRotation derives
// them from the quaternion instead.
void SceneNode::SetLocalEulerAngles(Vec3 degrees) {
  if (!math::IsFinite(degrees)) return;
  localEuler_ = degrees;
  localRotation_ = Quat::Euler(degrees);
  MarkTransformDirty();
}

void SceneNode::SetLocalRotation(Quat q) {
  localRotation_ = q;
  localEuler_ = q.EulerAngles();
  MarkTransformDirty();
}

void SceneNode::SetLocalScale(Vec3 s) {
  if (!math::IsFinite(s)) return;
  localScale_ = s;
  MarkTransformDirty();
}

Vec3 SceneNode::Position() const {
  UpdateWorld();
  return worldPosition_;
}

void SceneNode::SetPosition(Vec3 p) {
  if (!math::IsFinite(p)) {
    Log::Warning("Node '" + name_ + "' refused a position that is not finite");
    return;
  }
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkTransformDirty();
}

Quat SceneNode::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void SceneNode::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vec3 SceneNode::LossyScale() const {
  UpdateWorld();
  return worldScale_;
}

Vec3 SceneNode::TransformPoint(Vec3 local) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * Vec3::Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: position, rotation, then scale. World x 12 under a node
// at 10 with scale 2 gives 1. On an axis of zero scale the result is 0.
Vec3 SceneNode::InverseTransformPoint(Vec3 world) const {
  UpdateWorld();
  return SafeDivide(worldRotation_.Inverse() * (world - worldPosition_), worldScale_);
}

// The script gets its node and its owner before the scene hears of it, since the scene reaches the
// node through the script.
void SceneNode::Attach(std::unique_ptr<Script> script) {
  script->node_ = this;
  Script& ref = *script;
  scripts_.push_back(std::move(script));
  scene_->OnScriptAttached(ref);
}

bool SceneNode::SendMessage(std::string_view operation) {
  bool any = false;
  // Indexed, with the size read again each round, because an operation may attach a script and
  // reallocate the list; such a script gets the message too.
  for (size_t i = 0; i < scripts_.size(); ++i) {
    if (scripts_[i]->CallOperation(operation)) any = true;
  }
  return any;
}

void SceneNode::Destroy(float delay) {
  scene_->Destroy(*this, delay);
}

// Sets a mark that is acted on at the next scene switch, where whole trees are moved by their
// root; hence the refusal for nodes with a parent.
void SceneNode::KeepAcrossLoads() {
  if (parent_) {
    Log::Warning("Only root nodes can be kept across scene loads; '" + name_ + "' has a parent");
    return;
  }
  persistent_ = true;
}

}  // namespace rampart
