// Saving what a backend has drawn as a PNG file (the F12 screenshot and --screenshot).
#pragma once

#include <string>

#include "platform/render/render_backend.h"

namespace rampart {

/// Reads the backend's pixels (call it after drawing and before EndFrame) and writes them to
/// path as PNG. False, with a warning in the log, when the backend keeps no pixels or the file
/// cannot be written.
bool SaveScreenshot(RenderBackend& backend, const std::string& path);

}  // namespace rampart
