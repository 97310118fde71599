// The battle's way to ask for a full-screen advertisement without depending on the
// advertisement manager: the manager registers itself as the current source while it exists,
// and the battle's endings ask whichever source is registered (none: the request is skipped).
#pragma once

namespace rampart {

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  virtual void ShowInterstitial() = 0;

  /// The registered source, or null.
  static InterstitialAds* Current() { return current_; }
  /// Registers `source` (null to clear). The advertisement manager calls this when it is
  /// created and clears it when it goes away.
  static void SetCurrent(InterstitialAds* source) { current_ = source; }

 private:
  static inline InterstitialAds* current_ = nullptr;
};

}  // namespace rampart
