/*
 * Keeps numbered handler lists for advertising events and the pointer to the shared client.
 * Subscribe, Unsubscribe and Raise meet on one mutex per event, which Raise holds only to copy or
 * search the list.
 */
#include "frontend/i_game_ad_client.h"

#include <algorithm>

namespace rampart {
namespace {
IGameAdClient* g_shared = nullptr;
}  // namespace

int GameAdEvent::Subscribe(Handler handler) {
  if (!handler) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  const int id = next_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void GameAdEvent::Unsubscribe(int subscription) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [&](const auto& entry) { return entry.first == subscription; }),
                  handlers_.end());
}

bool GameAdEvent::HasSubscribers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !handlers_.empty();
}

void GameAdEvent::Raise(IGameAdClient& sender, const GameAdEventArgs& args) const {
  // The copy lets handlers run with the mutex free; std::mutex is not recursive, so a handler that
  // unsubscribed under it would deadlock.
  std::vector<std::pair<int, Handler>> snapshot;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    snapshot = handlers_;
  }
  for (const auto& [id, handler] : snapshot) {
    bool still = false;
    {
      // Looks again before each call: when handler 1 removes handler 2, the copy still holds 2 but
      // it is skipped.
      std::lock_guard<std::mutex> lock(mutex_);
      still = std::any_of(handlers_.begin(), handlers_.end(),
                          [id = id](const auto& entry) { return entry.first == id; });
    }
    if (still) handler(sender, args);
  }
}

IGameAdClient* IGameAdClient::Shared() {
  return g_shared;
}

void IGameAdClient::SetShared(IGameAdClient* client) {
  g_shared = client;
}

}  // namespace rampart
