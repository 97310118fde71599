// The game's command line: every option the executable understands, parsed into one record.
// Parsing never exits the process; the caller prints `error` or `HelpText()` and decides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/pixel.h"

namespace rampart {

/// The window sizes --window accepts (screen points); a larger one is refused, as is one larger
/// than the display when there is one (WindowFitError).
inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 200;
inline constexpr int kMaxWindowSide = 8192;

struct CommandLine {
  bool headless = false;
  int frames = -1;  ///< frames to run before exiting; -1 runs until the window closes
  std::string screenshot;
  int level = -1;  ///< battle level to open directly (1-based); -1: the normal start
  bool autoplay = false;
  /// Play the whole campaign by itself (--campaign), buying in the shop unless --no-shop.
  bool campaign = false;
  bool noShop = false;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string savePath;
  std::string language;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  /// Who draws the window: "auto", "gl" or "software".
  std::string renderer = "auto";
  /// --window was given: the window mode is the command line's, not the saved setting's.
  bool windowGiven = false;
  bool developer = false;
  std::string scene;
  /// A panel of the main menu to open at once (for screenshots and tests): "map", "settings"…
  std::string panel;
  bool version = false;
  bool help = false;
  /// Save transfer instead of a game: the file to export the save to, or to import it from.
  std::string exportSave;
  std::string importSave;

  std::string error;  ///< set when the arguments could not be understood
  bool Ok() const { return error.empty(); }

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string HelpText();
};

/// Why a window of `width` × `height` points does not fit on a display of `display` points;
/// empty when it fits (or the display's size is unknown: 0).
std::string WindowFitError(int width, int height, PixelSize display);

}  // namespace rampart
