// SceneNode: an object in a scene. It has a name, a tag, a layer (0–31), its own active flag,
// a parent and children, a transform (position, Euler rotation in degrees, scale; local to the
// parent) and the scripts attached to it. Nodes are created and owned by their Scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Scene;

class SceneNode {
 public:
  SceneNode(Scene& scene, std::string name);
  ~SceneNode();
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  // Identity.
  uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  /// Layers outside 0 … 31 are refused with a warning.
  void SetLayer(int layer);
  /// Identity of the template this node was cloned from (0 for hand-made nodes).
  int TemplateId() const { return templateId_; }
  Scene& GetScene() const { return *scene_; }

  // Activity.
  bool ActiveSelf() const { return activeSelf_; }
  /// Own flag and every parent's flag set.
  bool ActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Hierarchy.
  SceneNode* Parent() const { return parent_; }
  const std::vector<SceneNode*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneNode* Child(int index) const;
  /// Direct child by name, or a path of names separated by '/'.
  SceneNode* FindChild(std::string_view path) const;
  /// First node of that name anywhere below this one (depth first).
  SceneNode* FindDescendant(std::string_view name) const;
  /// Moves the node under `parent` (null: to the scene root). With keepWorld the world
  /// position, rotation and scale stay as they are; otherwise the local values are kept.
  void SetParent(SceneNode* parent, bool keepWorld = true);
  bool IsDescendantOf(const SceneNode& ancestor) const;

  // Transform.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 LossyScale() const;
  /// Moves by a world-space offset.
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
  Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
  /// Changes whenever this node's world transform may have changed.
  uint32_t TransformVersion() const { return transformVersion_; }
  /// Called whenever this node's world transform may have changed (own or a parent's move),
  /// and when its own layer changed. One observer per node; engine services that mirror nodes
  /// (the physics world) use it to track changed nodes without scanning. A null observer
  /// clears it.
  using TransformObserver = void (*)(void* context, SceneNode& node);
  void SetTransformObserver(TransformObserver observer, void* context) {
    observer_ = observer;
    observerContext_ = context;
  }

  // Scripts.
  template <class T, class... Args>
  T* AddScript(Args&&... args) {
    static_assert(std::is_base_of_v<Script, T>);
    auto script = std::make_unique<T>(std::forward<Args>(args)...);
    script->hooks_ = Script::HooksOf<T>();
    T* raw = script.get();
    Attach(std::move(script));
    return raw;
  }
  const std::vector<std::unique_ptr<Script>>& Scripts() const { return scripts_; }

  /// First script of type T (or implementing interface T) on this node.
  template <class T>
  T* GetScript() const {
    for (const auto& s : scripts_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetScripts() const {
    std::vector<T*> out;
    for (const auto& s : scripts_) {
      if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
    }
    return out;
  }
  /// This node first, then its children depth first; inactive nodes only on request.
  template <class T>
  T* GetScriptInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInScene_) return nullptr;
    if (T* t = GetScript<T>()) return t;
    for (SceneNode* child : children_) {
      if (T* t = child->GetScriptInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetScriptsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// This node, then its parents.
  template <class T>
  T* GetScriptInParent() const {
    for (const SceneNode* n = this; n; n = n->parent_) {
      if (T* t = n->GetScript<T>()) return t;
    }
    return nullptr;
  }

  /// Calls the named operation on every script of this node that has one; false if none had.
  bool SendMessage(std::string_view operation);

  /// Destroys the node and its children at the end of the frame (or after `delay` seconds).
  void Destroy(float delay = 0.0f);
  bool IsPendingDestroy() const { return pendingDestroy_; }
  /// Keeps this root node (and its children) when another scene is loaded.
  void KeepAcrossLoads();
  bool IsPersistent() const { return persistent_; }

  /// A shared cell that reads null once the node is gone (see NodeRef).
  const std::shared_ptr<SceneNode*>& LifeCell() const { return life_; }

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Script> script);
  void MarkTransformDirty();
  void UpdateWorld() const;
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInScene_) return;
    for (const auto& s : scripts_) {
      if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
    }
    for (SceneNode* child : children_)
      child->CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int templateId_ = 0;
  bool activeSelf_ = true;
  bool activeInScene_ = true;
  bool pendingDestroy_ = false;
  bool persistent_ = false;
  SceneNode* parent_ = nullptr;
  std::vector<SceneNode*> children_;
  std::vector<std::unique_ptr<Script>> scripts_;

  Vec3 localPosition_;
  Vec3 localEuler_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable bool worldDirty_ = true;
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1, 1, 1};
  uint32_t transformVersion_ = 0;
  TransformObserver observer_ = nullptr;
  void* observerContext_ = nullptr;

  std::shared_ptr<SceneNode*> life_;
};

/// A handle to a node that may be destroyed: Get() is null once it is.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(SceneNode* node) : cell_(node ? node->LifeCell() : nullptr) {}  // NOLINT
  SceneNode* Get() const { return cell_ ? *cell_ : nullptr; }
  SceneNode* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const NodeRef& o) const { return Get() == o.Get(); }

 private:
  std::shared_ptr<SceneNode*> cell_;
};

}  // namespace rampart
