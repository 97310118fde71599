// The desktop ad client's settings, authored in data/ads/desktop.json: whether rewarded videos
// are offered, and how many seconds the rewarded-video card runs before its reward is earned.
#pragma once

#include <string_view>

namespace rampart {

class Resources;

struct DesktopAdSettings {
  /// The settings' resource path below the data folder.
  static constexpr std::string_view kResourcePath = "ads/desktop";
  /// The card's length is kept within these seconds.
  static constexpr float kMinCardSeconds = 1.0f;
  static constexpr float kMaxCardSeconds = 30.0f;

  /// "rewardedVideos": rewarded videos are offered.
  bool rewardedVideos = true;
  /// "cardSeconds": the card's length in seconds of real time.
  float cardSeconds = 5.0f;
};

/// The settings in `text`: a member that is missing keeps its default; one of the wrong type,
/// out of range or malformed text is warned about and keeps its default too.
DesktopAdSettings ParseDesktopAdSettings(std::string_view text);
/// The settings file of `data`; the defaults, with a warning, when it is missing.
DesktopAdSettings LoadDesktopAdSettings(const Resources& data);

}  // namespace rampart
