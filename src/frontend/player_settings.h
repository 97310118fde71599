// PlayerSettings: the player's own settings, kept in the settings store beside the progress and
// applied the moment they change: the music and effects volumes, full screen, the language of
// the texts, the text size and the colour-blind-safe palette. Every setter stores the value and
// applies it at once; ApplyAll applies what the store holds (at start-up, and after a full
// reset wiped the store). A value that is missing reads as its default; one out of range is
// brought into range.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rampart {

class PlayerSettings {
 public:
  // Store keys.
  static constexpr const char* kMusicVolumeKey = "SettingsMusicVolume";
  static constexpr const char* kEffectsVolumeKey = "SettingsEffectsVolume";
  static constexpr const char* kFullScreenKey = "SettingsFullScreen";
  static constexpr const char* kLanguageKey = "SettingsLanguage";
  static constexpr const char* kTextSizeKey = "SettingsTextSize";
  static constexpr const char* kColourBlindKey = "SettingsColourBlind";

  /// The text sizes offered, in per cent of the authored sizes.
  static constexpr std::array<int, 3> kTextSizes{100, 125, 150};

  /// Music volume, 0 … 1 (default 1): scales the game's own music volume.
  static float MusicVolume();
  static void MusicVolume(float volume);
  /// Effects volume, 0 … 1 (default 1): scales every sound effect.
  static float EffectsVolume();
  static void EffectsVolume(float volume);

  /// Full screen (default off). Setting it asks the window to switch at once (through the
  /// handler the app installs; without one, as in headless runs, it is only stored).
  static bool FullScreen();
  static void FullScreen(bool fullScreen);
  /// What switches the window between full screen (true) and window; empty removes it.
  static void SetFullScreenHandler(std::function<void(bool)> handler);
  /// Stores a change of the window's mode made outside the panel (F11, Alt+Enter) without
  /// asking the window again; nothing when it is what the save already says.
  static void NoteFullScreen(bool fullScreen);

  /// The translation column chosen ("text_ar"), or empty for the system language's rule
  /// (the default).
  static std::string Language();
  /// Stores the column and rebuilds the translation table in it at once (an unknown column
  /// falls back to the system language's rule with a warning). The labels already shown are
  /// refilled by whoever shows them (RefreshLocalizedLabels).
  static void Language(std::string_view column);

  /// Text size in per cent, one of kTextSizes (default 100).
  static int TextSize();
  /// Stores the nearest offered size and applies it to every label at once.
  static void TextSize(int percent);
  /// The offered size nearest to `percent`.
  static int NearestTextSize(int percent);

  /// The colour-blind-safe palette (default off).
  static bool ColourBlind();
  static void ColourBlind(bool on);
  /// The palette in use now, without a store read (what per-frame code asks).
  static bool ColourBlindInUse() { return colourBlind_; }
  /// Grows by one each time the palette in use changes, so looks can tell when to repaint.
  static uint32_t PaletteRevision() { return paletteRevision_; }

  /// Applies the stored volumes, text size and palette. The window's mode is set as the window
  /// opens, and the language by the localization manager when it loads its table.
  static void ApplyAll();

 private:
  static void UsePalette(bool on);

  static inline std::function<void(bool)> fullScreenHandler_;
  static inline bool colourBlind_ = false;
  static inline uint32_t paletteRevision_ = 0;
};

}  // namespace rampart
