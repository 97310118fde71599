/*
 * Gives each template a process-wide number and runs its recipe on a root node when asked.
 */
#include "platform/core/node_template.h"

#include <atomic>

namespace rampart {
namespace {
// Atomic, so templates made on different threads get different ids.
std::atomic<int> g_nextTemplateId{1};
}

NodeTemplate::NodeTemplate(std::string name, Recipe recipe, bool activeOnClone)
    : id_(g_nextTemplateId++),
      name_(std::move(name)),
      recipe_(std::move(recipe)),
      activeOnClone_(activeOnClone) {}

void NodeTemplate::Build(SceneNode& root) const {
  if (recipe_) recipe_(root);
}

TemplateRef MakeTemplate(std::string name, NodeTemplate::Recipe recipe, bool activeOnClone) {
  return std::make_shared<NodeTemplate>(std::move(name), std::move(recipe), activeOnClone);
}

}  // namespace rampart
