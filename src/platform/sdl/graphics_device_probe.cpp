/*
 * Guesses from device nodes and one environment variable whether OpenGL has hardware behind it;
 * the probing version is built for desktop Linux, while elsewhere the answer is a plain yes.
 */
#include "platform/sdl/graphics_device_probe.h"

#include <cstdlib>
#include <string>
#include <system_error>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#define RAMPART_PROBE_DEVICE_NODES 1
#endif

namespace rampart {

#if defined(RAMPART_PROBE_DEVICE_NODES)
namespace {

bool Usable(const std::filesystem::path& node) {
  return ::access(node.c_str(), R_OK | W_OK) == 0;
}

bool DriNodeUsable(const std::filesystem::path& dri) {
  std::error_code ec;
  // A missing folder sets ec, which skips the loop and gives false; increment(ec) likewise ends
  // the loop on a read error.
  std::filesystem::directory_iterator it(dri, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if ((name.starts_with("renderD") || name.starts_with("card")) && Usable(it->path())) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool GraphicsDeviceFound(const std::filesystem::path& devices, std::string_view alwaysSoftware) {
  // Any non-empty value but "0" counts as a request for software, "false" included, and outweighs
  // the nodes.
  if (!alwaysSoftware.empty() && alwaysSoftware != "0") return false;
  if (DriNodeUsable(devices / "dri")) return true;
  for (const char* node : {"nvidiactl", "nvidia0", "dxg"}) {
    if (Usable(devices / node)) return true;
  }
  return false;
}
#else
bool GraphicsDeviceFound(const std::filesystem::path&, std::string_view) {
  return true;
}
#endif

bool GraphicsDeviceFound() {
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  return GraphicsDeviceFound("/dev", software != nullptr ? software : "");
}

}  // namespace rampart
