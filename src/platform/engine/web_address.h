// Checks for web addresses that come from data files before they go to the system browser.
// The system's opener (xdg-open behind SDL_OpenURL) also opens files and custom schemes and
// reads a leading '-' as an option, so only plain https addresses pass: the scheme "https://"
// in lower case, a host name of letters, digits, '-' and '.' (with an optional port), no user
// name before the host, only visible ASCII characters (no spaces or control characters) and
// at most kMaxWebAddressLength bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rampart {

inline constexpr size_t kMaxWebAddressLength = 512;

/// True when `address` is a safe https address; otherwise false with the reason in `why`.
bool IsSafeWebAddress(std::string_view address, std::string* why = nullptr);

/// Checks `address` and hands it to the installed UrlOpener (Services::Urls()). A refused or
/// failed address is logged as a warning and false is returned; nothing is opened then.
bool OpenWebAddress(std::string_view address);

}  // namespace rampart
