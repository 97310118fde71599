/*
 * Serves rewarded videos with an on-screen card and only logs banner, interstitial and plain video
 * requests. showReward hangs two callbacks on the card that turn its finish and its close into
 * client events, while card_ marks the video in progress.
 */
#include "frontend/desktop_ad_client.h"

#include <utility>

#include "platform/base/log.h"

namespace rampart {

DesktopAdClient::DesktopAdClient(DesktopAdSettings settings, DesktopAdScreens screens)
    : settings_(settings), screens_(std::move(screens)) {}

DesktopAdClient::~DesktopAdClient() {
  if (DesktopVideoCard* card = card_.Get()) {
    // Both callbacks capture this client's raw pointer, so a card that outlives the client must
    // lose them here.
    card->onFinished = nullptr;
    card->onClosed = nullptr;
  }
}

bool DesktopAdClient::isRewardAdReady(std::string_view /*scenarioID*/) {
  return settings_.rewardedVideos && screens_.showVideoCard && !card_;
}

void DesktopAdClient::showReward(std::string_view /*param*/) {
  Log::Info(TAG + " : showReward ");
  DesktopVideoCard* card =
      isRewardAdReady("") ? screens_.showVideoCard(settings_.cardSeconds) : nullptr;
  if (!card) {
    Log::Info(TAG + " : no rewarded video to show");
    Report(TAG, "onRewardedVideoAdClosed", onRewardAdCloseEvent(), "");
    return;
  }
  card_ = card;
  card->onFinished = [this] { Report(TAG, "onReward", onRewardEvent(), ""); };
  card->onClosed = [this] {
    // Emptied before the report, so a listener that asks for another video during the close event
    // is not refused because of this card.
    card_ = nullptr;
    Report(TAG, "onRewardedVideoAdClosed", onRewardAdCloseEvent(), "");
  };
  Report(TAG, "onRewardedVideoAdShow", onRewardAdShowEvent(), "");
}

void DesktopAdClient::showBanner(std::string_view) {
  NoAdOnDesktop("showBanner", "banners");
}
void DesktopAdClient::hideBanner(std::string_view) {
  NoAdOnDesktop("hideBanner", "banners");
}
void DesktopAdClient::showInter(std::string_view) {
  NoAdOnDesktop("showInter", "interstitials");
}
void DesktopAdClient::showVideo(std::string_view) {
  NoAdOnDesktop("showVideo", "plain videos");
}

void DesktopAdClient::NoAdOnDesktop(std::string_view command, std::string_view what) {
  Log::Info(TAG + " : " + std::string(command) + " : no " + std::string(what) + " on desktop");
}

void DesktopAdClient::openPolicy() {
  Log::Info(TAG + " : openPolicy ");
  // The first test keeps an unset callback from being called, since calling an empty std::function
  // throws.
  if (!screens_.showPolicy || !screens_.showPolicy()) {
    Log::Warning(TAG + " : the privacy text cannot be shown now");
  }
}

}  // namespace rampart
