/*
 * Reads the menu's two link addresses from JSON, with defaults to fall back on. A text that cannot
 * be used as a whole returns all the defaults, while a bad member costs only its own link: a
 * number for facebookLink empties that one and leaves twitterLink to be read normally.
 */
#include "frontend/social_links.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/engine/web_address.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// The member `key` over `fallback`: left out keeps the fallback, anything unusable is dropped.
std::string ReadLink(const json_util::Json& doc, std::string_view key, const std::string& fallback,
                     std::string_view what) {
  const json_util::Json* member = json_util::Find(doc, key);
  // An explicit null counts as left out and keeps the default, unlike an unusable value, which
  // returns an empty link.
  if (member == nullptr || member->is_null()) return fallback;
  const std::string where = std::string(what) + " \"" + std::string(key) + "\"";
  if (!member->is_string()) {
    Log::Warning(where + " is not a text; its button is hidden");
    return {};
  }
  const std::string address = json_util::AsString(*member, "", where);
  // Filled by the check with the reason for a refusal, for the warning below.
  std::string why;
  if (!IsSafeWebAddress(address, &why)) {
    Log::Warning(where + " is unusable (" + why + "); its button is hidden");
    return {};
  }
  return address;
}

}  // namespace

SocialLinks ParseSocialLinks(std::string_view text, const SocialLinks& defaults,
                             std::string_view what) {
  std::optional<json_util::Json> doc = json_util::Parse(text, what);
  // No text could be parsed, so there is no member to judge and the defaults stand.
  if (!doc) return defaults;
  if (!doc->is_object()) {
    Log::Warning(std::string(what) + " is not an object; the default links are kept");
    return defaults;
  }
  SocialLinks links;
  links.facebookLink = ReadLink(*doc, "facebookLink", defaults.facebookLink, what);
  links.twitterLink = ReadLink(*doc, "twitterLink", defaults.twitterLink, what);
  return links;
}

SocialLinks LoadSocialLinks(const Resources& resources, const SocialLinks& defaults) {
  std::optional<std::string> text = resources.LoadText(kSocialLinksPath);
  if (!text) {
    Log::Info("No " + std::string(kSocialLinksPath) + " in the data folder; default links");
    return defaults;
  }
  return ParseSocialLinks(*text, defaults);
}

}  // namespace rampart
