/*
 * Plays the Java side from a script: answers and failures are set beforehand, and what callers do
 * is recorded for later inspection. The bridge, its proxies and its objects hold the same state
 * through shared pointers, so a failure set on the bridge also reaches objects made earlier. Each
 * operation is recorded first, then checked against the failures, and only then carried out. Calls
 * in the other direction go through the list of live listeners that proxies keep up to date.
 */
#include "platform/bridge/scripted_java_bridge.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rampart {

// Shared by the bridge and everything it made, so objects and proxies stay safe to use (and
// to destroy) in any order.
struct ScriptedJavaBridge::State {
  // The std::less<> comparison lets find take a string_view without building a string first.
  std::map<std::string, bool, std::less<>> answers;
  std::map<std::string, std::string, std::less<>> failures;
  // Empty means that no blanket failure is set.
  std::string failEverything;
  std::vector<Call> calls;
  std::vector<std::string> classes;
  std::vector<std::string> interfaces;
  /// Live proxies' listeners, oldest first.
  std::vector<std::pair<const JavaProxy*, JavaCallListener*>> listeners;

  /// Throws the failure set for `name`, or the blanket one.
  void ThrowIfFailing(std::string_view name) const {
    // The blanket failure is tested first, so its message hides one set for the single name.
    if (!failEverything.empty()) throw JavaBridgeError(failEverything);
    const auto it = failures.find(name);
    if (it != failures.end()) throw JavaBridgeError(it->second);
  }
};

namespace {

using State = ScriptedJavaBridge::State;

// Signs its listener up in the shared list when built and removes it when destroyed, using its own
// address as the key. Callbacks therefore reach only listeners whose proxy still exists.
class ScriptedProxy final : public JavaProxy {
 public:
  ScriptedProxy(std::shared_ptr<State> state, JavaCallListener& listener)
      : state_(std::move(state)) {
    state_->listeners.emplace_back(this, &listener);
  }
  ~ScriptedProxy() override {
    auto& list = state_->listeners;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const auto& entry) { return entry.first == this; }),
               list.end());
  }

 private:
  std::shared_ptr<State> state_;
};

class ScriptedObject final : public JavaObject {
 public:
  ScriptedObject(std::shared_ptr<State> state, std::string className)
      : state_(std::move(state)), className_(std::move(className)) {}

  void Call(std::string_view method) override { Record(method, std::nullopt); }
  void Call(std::string_view method, std::string_view argument) override {
    Record(method, std::string(argument));
  }
  bool CallBool(std::string_view method) override {
    // Record throws when a failure is set for the method, so the answer is read only for calls
    // that succeed.
    Record(method, std::nullopt);
    return Answer(method);
  }
  bool CallBool(std::string_view method, std::string_view argument) override {
    Record(method, std::string(argument));
    return Answer(method);
  }

 private:
  // Recorded first, so a failed call is seen in the list too.
  void Record(std::string_view method, std::optional<std::string> argument) {
    state_->calls.push_back({className_, std::string(method), std::move(argument)});
    state_->ThrowIfFailing(method);
  }
  bool Answer(std::string_view method) const {
    const auto it = state_->answers.find(method);
    // A method without a scripted answer gives false.
    return it != state_->answers.end() && it->second;
  }

  std::shared_ptr<State> state_;
  std::string className_;
};

}  // namespace

ScriptedJavaBridge::ScriptedJavaBridge() : state_(std::make_shared<State>()) {}

ScriptedJavaBridge::~ScriptedJavaBridge() = default;

std::unique_ptr<JavaProxy> ScriptedJavaBridge::CreateProxy(std::string_view interfaceName,
                                                           JavaCallListener& listener) {
  // Noted before the failure check, so the list also holds interfaces whose proxy was refused.
  state_->interfaces.emplace_back(interfaceName);
  state_->ThrowIfFailing(interfaceName);
  return std::make_unique<ScriptedProxy>(state_, listener);
}

std::unique_ptr<JavaObject> ScriptedJavaBridge::NewObject(std::string_view className,
                                                          const JavaProxy& /*argument*/) {
  // As with proxies, a refused class still appears in MadeClasses.
  state_->classes.emplace_back(className);
  state_->ThrowIfFailing(className);
  return std::make_unique<ScriptedObject>(state_, std::string(className));
}

void ScriptedJavaBridge::SetAnswer(std::string_view method, bool answer) {
  state_->answers[std::string(method)] = answer;
}

// Methods, classes and interfaces share this one table of names. An entry fails every matching use
// until it is cleared, even if its message is empty.
void ScriptedJavaBridge::SetFailure(std::string_view name, std::string message) {
  state_->failures[std::string(name)] = std::move(message);
}

void ScriptedJavaBridge::ClearFailure(std::string_view name) {
  const auto it = state_->failures.find(name);
  if (it != state_->failures.end()) state_->failures.erase(it);
}

// An empty message switches the blanket failure off again; failures set by name stay in force.
void ScriptedJavaBridge::FailEverything(std::string message) {
  state_->failEverything = std::move(message);
}

// This is the live list, not a copy: later calls show up in it, and its growth can invalidate
// references to single entries.
const std::vector<ScriptedJavaBridge::Call>& ScriptedJavaBridge::Calls() const {
  return state_->calls;
}

int ScriptedJavaBridge::CallCount(std::string_view method) const {
  return static_cast<int>(std::count_if(state_->calls.begin(), state_->calls.end(),
                                        [&](const Call& c) { return c.method == method; }));
}

// Forgets only the recorded calls; answers, failures and the lists of classes and interfaces
// remain.
void ScriptedJavaBridge::ClearCalls() {
  state_->calls.clear();
}

const std::vector<std::string>& ScriptedJavaBridge::MadeClasses() const {
  return state_->classes;
}

const std::vector<std::string>& ScriptedJavaBridge::ImplementedInterfaces() const {
  return state_->interfaces;
}

// Delivers the call to the newest proxy still alive, on the calling thread. With proxies made in
// the order A, B it reaches B's listener, and A's once B is destroyed; with none left it returns
// false.
bool ScriptedJavaBridge::CallBack(std::string_view method, std::optional<std::string> argument) {
  if (state_->listeners.empty()) return false;
  state_->listeners.back().second->OnJavaCall(method, argument);
  return true;
}

}  // namespace rampart
