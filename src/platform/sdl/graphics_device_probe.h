// Whether OpenGL here would run on a graphics device or on the processor. Without a device
// the GL driver is itself a software rasterizer (Mesa's llvmpipe): it maps a compiler of about
// 50 MB, spends several cores on every frame and keeps its own copy of every texture, so the
// window draws its frames itself instead (SdlWindow, RendererChoice::kAutomatic).
//
// The probe opens nothing: loading a GL driver to ask it costs what it would save. It looks for
// the device nodes a hardware GL driver needs.
#pragma once

#include <filesystem>
#include <string_view>

namespace rampart {

/// Linux: true when the device folder (normally "/dev") holds a graphics node this process may
/// open for reading and writing (dri/renderD*, dri/card*, nvidiactl, nvidia0, dxg) and
/// `alwaysSoftware` (the value of LIBGL_ALWAYS_SOFTWARE, empty when unset) is empty or "0".
/// Elsewhere always true: the platform's GL comes with its device.
bool GraphicsDeviceFound(const std::filesystem::path& devices, std::string_view alwaysSoftware);

/// GraphicsDeviceFound for this machine's "/dev" and environment.
bool GraphicsDeviceFound();

}  // namespace rampart
