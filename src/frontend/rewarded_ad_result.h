// RewardedAdResult and its event: how the advertisement manager tells the buttons that asked
// for a rewarded video whether it earned its reward, and how much. Subscriptions are kept per
// subscriber: one subscriber holds at most one handler, so a button tapped twice before the
// result is still paid once.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rampart {

/// A handler of the rewarded video's outcome: (isSuccess, rewarded coins).
using RewardedAdResult = std::function<void(bool isSuccess, int rewarded)>;

class RewardedAdResultEvent {
 public:
  /// Subscribes `handler` for `owner`; an owner already subscribed has its handler replaced.
  void Subscribe(const void* owner, RewardedAdResult handler);
  /// Removes the handler of `owner`, if any.
  void Unsubscribe(const void* owner);
  bool HasSubscribers() const { return !handlers_.empty(); }
  int SubscriberCount() const { return static_cast<int>(handlers_.size()); }
  /// Calls every handler subscribed when the raise began that is still subscribed at its
  /// turn (handlers unsubscribe themselves as they run).
  void Raise(bool isSuccess, int rewarded) const;

 private:
  std::vector<std::pair<const void*, RewardedAdResult>> handlers_;
};

}  // namespace rampart
