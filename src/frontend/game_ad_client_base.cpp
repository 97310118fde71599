/*
 * Logs each advertising callback first, then builds the arguments and raises the event only when
 * somebody has subscribed.
 */
#include "frontend/game_ad_client_base.h"

#include "platform/base/log.h"

namespace rampart {

void GameAdClientBase::Report(const std::string& tag, std::string_view callback, GameAdEvent& event,
                              const std::string& param) {
  Log::Info(tag + ":" + std::string(callback));
  if (event.HasSubscribers()) event.Raise(*this, GameAdEventArgs(param));
}

}  // namespace rampart
