/*
 * Decides whether an address may go to the system browser and passes it on if so. The checks run
 * from the whole text inwards: length and characters first, then the scheme, then the host and
 * port. The first failure stops them and supplies the reason that OpenWebAddress logs.
 */
#include "platform/engine/web_address.h"

#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/engine/url_opener.h"

namespace rampart {
namespace {

constexpr std::string_view kScheme = "https://";

// Returns false so that a check can fail and give its reason in one statement. `why` is written on
// refusal alone; success leaves it untouched.
bool Refuse(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return false;
}

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

// The host and optional ":port" between the scheme and the first '/', '?' or '#'.
bool IsSafeAuthority(std::string_view authority, std::string* why) {
  if (authority.empty()) return Refuse(why, "it names no host");
  // Without a colon this is npos, and substr then yields the whole authority as the host. For
  // "host:8443" the host is "host" and the port "8443".
  const size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.front() == '-' || host.front() == '.') {
    return Refuse(why, "its host name is malformed");
  }
  for (char c : host) {
    // '@' would put a user name before the real host ("https://trusted@elsewhere").
    if (!IsHostCharacter(c)) return Refuse(why, "its host name has a character hosts never have");
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view port = authority.substr(colon + 1);
  // A trailing colon, as in "host:", leaves an empty port and is refused here.
  if (port.empty() || port.size() > 5) return Refuse(why, "its port is malformed");
  for (char c : port) {
    if (c < '0' || c > '9') return Refuse(why, "its port is malformed");
  }
  return true;
}

// The address as it may appear in the log: cut short, anything unprintable shown as '?'.
std::string Printable(std::string_view address) {
  std::string out(address.substr(0, 80));
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) c = '?';
  }
  return out;
}

}  // namespace

bool IsSafeWebAddress(std::string_view address, std::string* why) {
  if (address.empty()) return Refuse(why, "it is empty");
  if (address.size() > kMaxWebAddressLength) return Refuse(why, "it is too long");
  if (address.front() == '-') return Refuse(why, "it starts with '-'");
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) {
      return Refuse(why, "it holds a space, a control character or a non-ASCII character");
    }
  }
  if (!address.starts_with(kScheme)) return Refuse(why, "it is not an https address");
  // The prefix test above guarantees enough length for this cut. With no '/', '?' or '#' in the
  // rest, all of it is the authority.
  std::string_view rest = address.substr(kScheme.size());
  return IsSafeAuthority(rest.substr(0, rest.find_first_of("/?#")), why);
}

bool OpenWebAddress(std::string_view address) {
  std::string why;
  if (!IsSafeWebAddress(address, &why)) {
    Log::Warning("Not opening the web address \"" + Printable(address) + "\": " + why);
    return false;
  }
  if (!Services::Urls().Open(std::string(address))) {
    // Printable is not needed here: an address that got this far holds visible ASCII and is within
    // the length limit.
    Log::Warning("The system could not open " + std::string(address));
    return false;
  }
  return true;
}

}  // namespace rampart
