// SdlUrlOpener: opens web addresses in the system browser through SDL_OpenURL. It trusts the
// caller to have checked the address (OpenWebAddress does) but refuses anything that is not a
// safe https address all the same, since SDL hands the text to the system's opener as it is.
#pragma once

#include "platform/engine/url_opener.h"

namespace rampart {

class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& address) override;
};

}  // namespace rampart
