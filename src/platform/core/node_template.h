// NodeTemplate: a named recipe that builds a node tree. Cloning a template creates a root
// node, runs the recipe on it with the lifecycle held, places the root, and then releases the
// lifecycle (Awake and OnEnable of every script of the tree, in creation order). Each template
// has a stable integer identity that pools and the registry key on.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rampart {

class SceneNode;

class NodeTemplate {
 public:
  using Recipe = std::function<void(SceneNode& root)>;

  /// `activeOnClone` is the clone root's own active flag after cloning.
  NodeTemplate(std::string name, Recipe recipe, bool activeOnClone = true);

  int Id() const { return id_; }
  const std::string& Name() const { return name_; }
  bool ActiveOnClone() const { return activeOnClone_; }
  void Build(SceneNode& root) const;

 private:
  int id_;
  std::string name_;
  Recipe recipe_;
  bool activeOnClone_;
};

using TemplateRef = std::shared_ptr<const NodeTemplate>;

/// Shorthand for a shared template.
TemplateRef MakeTemplate(std::string name, NodeTemplate::Recipe recipe, bool activeOnClone = true);

}  // namespace rampart
