// SaveNotice: tells the player, once, when their progress stops being saved (a full disk, a
// save file that cannot be written), when saving works again, and when a damaged save was
// replaced by its latest backup. It watches the settings
// store's latest notice and shows each new one for a few seconds as a banner across the screen,
// drawn in the immediate-mode pass over whatever scene is open. One exists per game: it is made
// with the first scene and kept across loads.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/script.h"
#include "platform/store/settings_store.h"

namespace rampart {

class RenderBackend;
class Scene;

class SaveNotice : public Script {
 public:
  /// The notice of the game; null when none exists.
  static inline SaveNotice* Instance = nullptr;

  /// Seconds of real time a banner stays up (it also shows while the game is paused).
  float showSeconds = 6.0f;

  /// Becomes Instance; the node survives scene loads.
  void Awake() override;
  void OnDestroy() override;
  /// Picks up a new notice of the store and counts down the one on show.
  void Update() override;
  /// Draws the banner on show.
  void OnGUI() override;

  /// The text on show now; empty when no banner is up.
  const std::string& ShownText() const { return text_; }
  /// What the player reads for a notice (looked up in the translation table).
  static std::string TextFor(SettingsStore::NoticeKind kind);

  /// Adds the game's notice to `scene` unless one exists; returns it, or null when it existed.
  static SaveNotice* AddTo(Scene& scene);

 private:
  /// The font size, up to `wanted`, at which the text on show fits in `width` pixels.
  int FittedFontSize(RenderBackend& renderer, int wanted, float width);

  uint32_t seenSerial_ = 0;
  std::string fittedText_;
  float fittedWidth_ = 0.0f;
  int fittedWanted_ = 0;
  int fittedSize_ = 0;
  std::string text_;
  float shownFor_ = 0.0f;
};

}  // namespace rampart
