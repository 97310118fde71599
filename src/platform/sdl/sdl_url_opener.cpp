/*
 * Checks a web address before handing it to the system's browser; true means SDL accepted the
 * request, not that a page appeared.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/engine/web_address.h"

namespace rampart {

bool SdlUrlOpener::Open(const std::string& address) {
  if (!IsSafeWebAddress(address)) return false;
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning(std::string("SDL could not open the browser: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace rampart
