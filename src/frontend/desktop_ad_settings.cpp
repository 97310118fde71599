/*
 * Builds the settings from a JSON resource, falling back to defaults. LoadDesktopAdSettings
 * fetches the text and passes it to ParseDesktopAdSettings, which starts from a default record and
 * replaces its members one at a time, so a bad value in one leaves the other as read.
 */
#include "frontend/desktop_ad_settings.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"

namespace rampart {

DesktopAdSettings ParseDesktopAdSettings(std::string_view text) {
  DesktopAdSettings settings;
  const std::optional<json_util::Json> doc = json_util::Parse(text, "the desktop ad settings");
  if (!doc) return settings;
  if (!doc->is_object()) {
    Log::Warning("Desktop ads: the settings are not a JSON object; using the defaults");
    return settings;
  }
  // The current default is passed as the fallback, so the values stay defined in one place, the
  // struct.
  settings.rewardedVideos = json_util::GetBool(*doc, "rewardedVideos", settings.rewardedVideos);
  const float seconds = json_util::GetFloat(*doc, "cardSeconds", settings.cardSeconds);
  // Both bounds are allowed: 30 is taken, while 31 warns and leaves 5. A NaN fails these
  // comparisons and takes the warning branch too.
  if (seconds >= DesktopAdSettings::kMinCardSeconds &&
      seconds <= DesktopAdSettings::kMaxCardSeconds) {
    settings.cardSeconds = seconds;
  } else {
    Log::Warning("Desktop ads: \"cardSeconds\" " + std::to_string(seconds) + " is outside " +
                 std::to_string(DesktopAdSettings::kMinCardSeconds) + " ... " +
                 std::to_string(DesktopAdSettings::kMaxCardSeconds) + "; using " +
                 std::to_string(settings.cardSeconds));
  }
  return settings;
}

DesktopAdSettings LoadDesktopAdSettings(const Resources& data) {
  const std::optional<std::string> text = data.LoadText(DesktopAdSettings::kResourcePath);
  if (!text) {
    Log::Warning("Desktop ads: no settings file \"" +
                 std::string(DesktopAdSettings::kResourcePath) + "\"; using the defaults");
    return {};
  }
  return ParseDesktopAdSettings(*text);
}

}  // namespace rampart
