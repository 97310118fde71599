/*
 * Turns the argument list into one CommandLine record, or into the first error met. Parse walks
 * the arguments once, taking a value from the following argument where an option needs one, and
 * stops as soon as error is set. Rules that involve several options are checked after the walk, so
 * the order in which they were typed does not matter. WindowFitError is a separate step for the
 * caller, since it needs the display's size.
 */
#include "content/command_line.h"

#include <charconv>
#include <limits>

namespace rampart {
namespace {

// Accepts a whole number from lo to hi and nothing around it: from_chars stops at the first
// character that does not fit, so "12abc" fails the end-pointer test, and empty text or a leading
// space or plus sign fails as well. On failure out keeps its old value.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  long long value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < lo || value > hi)
    return false;
  out = value;
  return true;
}

// WIDTHxHEIGHT within the window's bounds; the reason when it is not.
std::string ParseWindow(const std::string& text, int& w, int& h) {
  const std::string what = "--window needs WIDTHxHEIGHT from " + std::to_string(kMinWindowWidth) +
                           "x" + std::to_string(kMinWindowHeight) + " to " +
                           std::to_string(kMaxWindowSide) + "x" + std::to_string(kMaxWindowSide) +
                           ", not '" + text + "'";
  // "1280x720" splits at index 4 into "1280" and "720". Only the first x splits, so in "640x480x2"
  // the second part is "480x2", which ParseInt refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return what;
  long long width = 0;
  long long height = 0;
  // Read wide first, so that a size too large is told apart from one that is not a size.
  if (!ParseInt(text.substr(0, x), 0, std::numeric_limits<int>::max(), width) ||
      !ParseInt(text.substr(x + 1), 0, std::numeric_limits<int>::max(), height))
    return what;
  // The lower bounds are tested first, so 9000x100 gets the general message and not the one about
  // the largest side.
  if (width < kMinWindowWidth || height < kMinWindowHeight) return what;
  if (width > kMaxWindowSide || height > kMaxWindowSide) {
    return "--window is at most " + std::to_string(kMaxWindowSide) + " on a side, not '" + text +
           "'";
  }
  // Written only after the checks have passed, so a refused size leaves the caller's defaults in
  // place. An empty return means success.
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return {};
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size() && cl.Ok(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. Whatever follows is taken, even text that starts with dashes: "--data --dev" names a
    // folder "--dev". At the end of the list it sets the error and returns an empty string, which
    // is why the callers test Ok() before judging the value; otherwise their own message would
    // replace this one.
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= args.size()) {
        cl.error = a + " needs " + what;
        return {};
      }
      return args[++i];
    };
    long long n = 0;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      std::string v = value("a number of frames");
      if (cl.Ok() && !ParseInt(v, 0, std::numeric_limits<int>::max(), n))
        cl.error = "--frames needs a whole number of 0 or more, not '" + v + "'";
      cl.frames = static_cast<int>(n);
    } else if (a == "--screenshot") {
      cl.screenshot = value("a PNG file name");
    } else if (a == "--level") {
      std::string v = value("a level number");
      if (cl.Ok() && !ParseInt(v, 1, 9999, n))
        cl.error = "--level needs a level number from 1, not '" + v + "'";
      cl.level = static_cast<int>(n);
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--campaign") {
      cl.campaign = true;
    } else if (a == "--no-shop") {
      cl.noShop = true;
    } else if (a == "--seed") {
      std::string v = value("a number");
      // Read as unsigned and not through ParseInt, whose signed type could not hold the upper half
      // of the 64-bit seeds. A minus sign is refused here. Seed 0 is a real seed, told apart from
      // no seed by the optional.
      unsigned long long s = 0;
      auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      if (cl.Ok() && (ec != std::errc() || ptr != v.data() + v.size()))
        cl.error = "--seed needs a whole number, not '" + v + "'";
      cl.seed = s;
    } else if (a == "--data") {
      cl.dataDir = value("a folder");
    } else if (a == "--save") {
      cl.savePath = value("a file name");
    } else if (a == "--lang") {
      cl.language = value("a language name such as English or German");
    } else if (a == "--window") {
      std::string v = value("a size such as 1280x720");
      // ParseWindow returns an empty string for a good size, so assigning its result leaves the
      // record Ok.
      if (cl.Ok()) cl.error = ParseWindow(v, cl.windowWidth, cl.windowHeight);
      cl.windowGiven = true;
    } else if (a == "--fullscreen") {
      cl.fullscreen = true;
    } else if (a == "--renderer") {
      std::string v = value("auto, gl or software");
      if (cl.Ok() && v != "auto" && v != "gl" && v != "software")
        cl.error = "--renderer needs auto, gl or software, not '" + v + "'";
      cl.renderer = v;
    } else if (a == "--dev") {
      cl.developer = true;
    } else if (a == "--scene") {
      cl.scene = value("a scene name");
    } else if (a == "--panel") {
      cl.panel = value("a panel name such as map or settings");
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--export-save") {
      cl.exportSave = value("a file to write the save to");
    } else if (a == "--import-save") {
      cl.importSave = value("a save file to import");
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else {
      // Reached by any word that no branch above took as an option or a value, a bare file name
      // included.
      cl.error = "unknown option '" + a + "' (see --help)";
    }
  }
  // An absent --level leaves -1 and a given one is at least 1, so the test for more than 0 means
  // that the option was used.
  if (cl.Ok() && cl.campaign && (cl.autoplay || cl.level > 0 || !cl.scene.empty()))
    cl.error =
        "--campaign plays every level from the menu; it takes no --autoplay, --level or "
        "--scene";
  if (cl.Ok() && cl.noShop && !cl.campaign) cl.error = "--no-shop needs --campaign";
  if (cl.Ok() && !cl.exportSave.empty() && !cl.importSave.empty())
    cl.error = "--export-save and --import-save cannot be used together";
  // Autoplay needs a battle to play, so without --level it opens level 1.
  if (cl.Ok() && cl.autoplay && cl.level < 0) cl.level = 1;
  return cl;
}

std::string WindowFitError(int width, int height, PixelSize display) {
  // With no known display size there is nothing to compare with, so any size passes.
  if (display.width <= 0 || display.height <= 0) return {};
  // Both sides must fit, and an equal size does: 1280x720 is refused on a 1024x768 display for its
  // width alone.
  if (width <= display.width && height <= display.height) return {};
  return "--window " + std::to_string(width) + "x" + std::to_string(height) +
         " is larger than the display (" + std::to_string(display.width) + "x" +
         std::to_string(display.height) + ")";
}

// The numbers in the text are typed by hand: 1280x720 repeats the defaults of windowWidth and
// windowHeight, and 8192 repeats kMaxWindowSide. A change to those, or a new option in Parse, has
// to be carried over here.
std::string CommandLine::HelpText() {
  return "Usage: rampart [options]\n"
         "\n"
         "  --headless         run without a window or sound (for tests and servers)\n"
         "  --frames N         run N frames, then exit\n"
         "  --screenshot FILE  write the last frame as a PNG (works without a display)\n"
         "  --level N          open battle level N directly\n"
         "  --autoplay         play the battle by itself and print one JSON result line\n"
         "  --campaign         play every level in order by itself, buying in the shop between\n"
         "                     battles, and print one JSON line per battle and a summary\n"
         "  --no-shop          with --campaign: never buy anything\n"
         "  --seed N           seed the random generator (same seed, same battle)\n"
         "  --data DIR         read the game's data from DIR\n"
         "  --save FILE        keep progress in FILE instead of the user folder\n"
         "  --lang NAME        the system language the game sees (English, ChineseSimplified, "
         "...)\n"
         "  --window WxH       window size in pixels (default 1280x720, at most 8192x8192 and\n"
         "                     the display's size)\n"
         "  --fullscreen       start in full screen (F11 or Alt+Enter toggles)\n"
         "  --renderer NAME    who draws the window: gl (OpenGL), software (the game itself,\n"
         "                     no GL at all) or auto (default: gl when a graphics device is\n"
         "                     found)\n"
         "  --dev              developer shortcuts and read-outs\n"
         "  --scene NAME       start in this scene (Flash, Menu, Playing, Tutorial, and the\n"
         "                     developer's sandbox, units, shop and map)\n"
         "  --panel NAME       open the menu on a panel (map, settings, shop, gift, policy, "
         "reset)\n"
         "  --export-save FILE write a copy of the save to FILE and exit\n"
         "  --import-save FILE check the save in FILE and make it the save (the previous one\n"
         "                     is kept beside it), then exit\n"
         "  --version          print the version and exit\n"
         "  --help             print this text and exit\n";
}

}  // namespace rampart
