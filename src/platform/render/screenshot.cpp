#include "platform/render/screenshot.h"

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

}  // namespace rampart
