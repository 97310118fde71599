#include "platform/render/screenshot.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"
#include "platform/render/png_writer.h"

namespace rampart {

bool SaveScreenshot(RenderBackend& backend, const std::string& path) {
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  if (!backend.ReadPixels(pixels, width, height)) {
    Log::Warning("Screenshot: this renderer keeps no pixels; nothing saved to " + path);
    return false;
  }
  if (!WritePng(path, width, height, pixels)) return false;
  Log::Info("Screenshot saved to " + path);
  return true;
}

std::string ScreenshotPath(const std::string& folder, const std::tm& when) {
  std::array<char, 32> stamp{};
  if (std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d_%H-%M-%S", &when) == 0) stamp = {};
  const std::string base = folder + "/rampart-" + stamp.data();
  std::string path = base + ".png";
  // Past this many shots in one second something is wrong with the folder; the last name is
  // then written over rather than searched for ever.
  constexpr int kMaxSuffix = 1000;
  std::error_code error;
  for (int n = 2; n <= kMaxSuffix && std::filesystem::exists(path, error); ++n) {
    path = base + "-" + std::to_string(n) + ".png";
  }
  return path;
}

}  // namespace rampart
