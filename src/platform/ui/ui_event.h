// UiEvent: the list of callbacks a control calls (a button's onClick, a slider's
// onValueChanged). Listeners may add or remove listeners, or destroy the control, while they
// run; a listener that throws is logged and the others still run.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace rampart {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls every listener in the order they were added.
  void Invoke(Args... args) const {
    // A copy, so listeners that change the list (or end the control) do not pull the
    // storage from under the running call. Events are rare; the copy does not matter.
    std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
      try {
        l(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("UI event listener failed: ") + e.what());
      } catch (...) {
        Log::Error("UI event listener failed");
      }
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace rampart
