// The addresses of the main menu's two social buttons, configured in the data folder:
//
//   data/menu/links.json   { "facebookLink": "https://…", "twitterLink": "https://…" }
//
// A member left out keeps its default (no first address; the second is a social network's
// home page). A member given but empty, of the wrong type, or not a safe https address (see
// web_address.h) is dropped with a warning, and its button is then hidden. A missing or
// malformed file keeps the defaults.
#pragma once

#include <string>
#include <string_view>

namespace rampart {

class Resources;

/// Resource path of the links file.
inline constexpr std::string_view kSocialLinksPath = "menu/links";

struct SocialLinks {
  std::string facebookLink;
  std::string twitterLink;
};

/// The links from JSON text over `defaults`; `what` names the text in warnings.
SocialLinks ParseSocialLinks(std::string_view text, const SocialLinks& defaults,
                             std::string_view what = "menu/links");
/// The links from the data folder over `defaults`.
SocialLinks LoadSocialLinks(const Resources& resources, const SocialLinks& defaults);

}  // namespace rampart
