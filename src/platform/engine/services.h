// Services: the process-wide access point to the engine's outside-world backends. The app
// installs the real ones at start-up (SQLite store, SDL renderer and mixer); tests install
// memory and recording ones. Anything not installed answers with a harmless stand-in: a memory
// store, a silent recording audio output, no renderer. Backends are borrowed, not owned, unless
// handed over with the unique_ptr overloads.
#pragma once

#include <memory>

namespace rampart {

class SettingsStore;
class Resources;
class RenderBackend;
class AudioBackend;
class InputBackend;
class UrlOpener;

class Services {
 public:
  static SettingsStore& Store();
  static void SetStore(SettingsStore* store);
  static void SetStore(std::unique_ptr<SettingsStore> store);

  static Resources& Data();
  static void SetData(Resources* resources);
  static void SetData(std::unique_ptr<Resources> resources);

  /// Null when nothing draws (plain headless runs).
  static RenderBackend* Renderer();
  static void SetRenderer(RenderBackend* renderer);

  static AudioBackend& Audio();
  static void SetAudio(AudioBackend* audio);
  static void SetAudio(std::unique_ptr<AudioBackend> audio);

  /// The system browser's opener; the stand-in opens nothing and records the addresses.
  static UrlOpener& Urls();
  static void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

  /// True when the game was started with --dev (developer shortcuts and read-outs).
  static bool DeveloperMode();
  static void SetDeveloperMode(bool on);

  /// Drops every installed backend (the next access gets fresh stand-ins).
  static void Reset();
};

/// Installs memory and recording stand-ins for the lifetime of a test and removes them after.
class ScopedTestServices {
 public:
  ScopedTestServices();
  ~ScopedTestServices();
  ScopedTestServices(const ScopedTestServices&) = delete;
  ScopedTestServices& operator=(const ScopedTestServices&) = delete;
};

}  // namespace rampart
