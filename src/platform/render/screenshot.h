// Saving what a backend has drawn as a PNG file (the F12 screenshot and --screenshot).
#pragma once

#include <ctime>
#include <string>

#include "platform/render/render_backend.h"

namespace rampart {

/// Reads the backend's pixels (call it after drawing and before EndFrame) and writes them to
/// path as PNG. False, with a warning in the log, when the backend keeps no pixels or the file
/// cannot be written.
bool SaveScreenshot(RenderBackend& backend, const std::string& path);

/// A free file name in `folder` for a screenshot taken at the local time `when`:
/// "rampart-2026-12-30_14-05-09.png", or with "-2", "-3" … before the extension when that name
/// is taken already (two shots in one second). The folder is given without a trailing slash.
std::string ScreenshotPath(const std::string& folder, const std::tm& when);

}  // namespace rampart
