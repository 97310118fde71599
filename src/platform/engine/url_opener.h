// UrlOpener: the seam through which the game hands a web address to the system browser. The
// app installs the SDL one in a windowed game; tests and headless runs keep the stand-in that
// only records what it was asked to open. Addresses reach it through OpenWebAddress (see
// web_address.h), which lets only safe https addresses through.
#pragma once

#include <string>
#include <vector>

namespace rampart {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Asks the system to open the address in its browser; false when it could not.
  virtual bool Open(const std::string& address) = 0;
};

/// Opens nothing: remembers every address it was given (tests, headless runs).
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace rampart
