/*
 * Forwards a script's requests to the scene of its node and keeps the table of named operations
 * itself. Routines and timed calls are held by the scene, with the script's pointer passed as the
 * key to count, stop or cancel them. The node pointer stays null until the script is attached, so
 * apart from GetScene each forwarding call tests it first.
 */
#include "platform/core/script.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"

namespace rampart {

// The cell is shared with every ScriptRef, so it can outlive the script; the destructor nulls its
// content, and all handles then read null.
Script::Script() : life_(std::make_shared<Script*>(this)) {}

Script::~Script() {
  *life_ = nullptr;
}

// Needs an attached node, so it cannot be used from a constructor: AddScript attaches only after
// construction.
Scene& Script::GetScene() const {
  return node_->GetScene();
}

void Script::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before the node test, so a choice made before attachment is kept.
  enabled_ = enabled;
  if (!node_) return;
  if (enabled) {
    node_->GetScene().EnableScript(*this);
  } else {
    node_->GetScene().DisableScript(*this, false);
  }
}

RoutineHandle Script::StartRoutine(Routine routine, std::string_view name) {
  if (!node_ || !node_->ActiveInScene() || destroyed_) {
    Log::Warning("A routine cannot start on node '" + (node_ ? node_->Name() : std::string("?")) +
                 "' because it is not active in the scene");
    // The routine was taken by value, so a refused one is discarded here.
    return {};
  }
  return node_->GetScene().Routines().Start(this, std::move(routine), name);
}

void Script::StopRoutine(RoutineHandle handle) {
  if (node_) node_->GetScene().Routines().Stop(handle);
}

void Script::StopRoutine(std::string_view name) {
  if (node_) node_->GetScene().Routines().Stop(this, name);
}

void Script::StopAllRoutines() {
  if (node_) node_->GetScene().Routines().StopAll(this);
}

int Script::RunningRoutineCount() const {
  return node_ ? node_->GetScene().Routines().CountFor(this) : 0;
}

void Script::RegisterOperation(std::string name, std::function<void()> operation) {
  for (auto& [existing, op] : operations_) {
    if (existing == name) {
      // Names stay unique: registering one again replaces its operation in place.
      op = std::move(operation);
      return;
    }
  }
  operations_.emplace_back(std::move(name), std::move(operation));
}

bool Script::CallOperation(std::string_view name) {
  for (auto& [existing, op] : operations_) {
    if (existing == name) {
      // An empty function still counts as found, so the result is true although nothing ran.
      if (op) op();
      return true;
    }
  }
  return false;
}

bool Script::HasOperation(std::string_view name) const {
  return std::any_of(operations_.begin(), operations_.end(),
                     [&](const auto& entry) { return entry.first == name; });
}

void Script::Invoke(std::string_view name, float delay) {
  // Interval 0 means a single call, which is why InvokeRepeating refuses it.
  if (node_) node_->GetScene().AddTimedCall(this, name, delay, 0.0f);
}

void Script::InvokeRepeating(std::string_view name, float delay, float interval) {
  if (interval <= 0.0f) {
    Log::Warning("InvokeRepeating of '" + std::string(name) + "' needs an interval above 0");
    return;
  }
  if (node_) node_->GetScene().AddTimedCall(this, name, delay, interval);
}

void Script::CancelInvoke() {
  if (node_) node_->GetScene().CancelTimedCalls(this, {}, true);
}

void Script::CancelInvoke(std::string_view name) {
  if (node_) node_->GetScene().CancelTimedCalls(this, name, false);
}

bool Script::IsInvoking(std::string_view name) const {
  return node_ && node_->GetScene().HasTimedCall(this, name);
}

}  // namespace rampart
