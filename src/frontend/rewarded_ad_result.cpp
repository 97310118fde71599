/*
 * Keeps handlers in subscription order, each paired with its owner's address, which is only
 * compared and never dereferenced.
 */
#include "frontend/rewarded_ad_result.h"

#include <algorithm>

namespace rampart {

void RewardedAdResultEvent::Subscribe(const void* owner, RewardedAdResult handler) {
  // An empty handler is ignored and leaves the owner's earlier one in place.
  if (!handler) return;
  for (auto& entry : handlers_) {
    if (entry.first == owner) {
      entry.second = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(owner, std::move(handler));
}

void RewardedAdResultEvent::Unsubscribe(const void* owner) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [&](const auto& entry) { return entry.first == owner; }),
                  handlers_.end());
}

void RewardedAdResultEvent::Raise(bool isSuccess, int rewarded) const {
  // Handlers may change handlers_ while it is being raised, so the loop walks a copy. If A's
  // handler unsubscribes B, B is skipped.
  const auto snapshot = handlers_;
  for (const auto& [owner, handler] : snapshot) {
    const bool still =
        std::any_of(handlers_.begin(), handlers_.end(),
                    [owner = owner](const auto& entry) { return entry.first == owner; });
    if (still) handler(isSuccess, rewarded);
  }
}

}  // namespace rampart
