/*
 * Keeps the process-wide backends in one function-local record that the accessors and setters
 * share. Store, audio and data have a plain pointer that is read and an owning pointer that may be
 * empty, so borrowed and owned backends are used alike. Their accessors fill an empty slot through
 * the owning setter on first use, while the renderer stays null until one is set.
 */
#include "platform/engine/services.h"

#include "platform/audio/audio_backend.h"
#include "platform/engine/url_opener.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/render/render_backend.h"
#include "platform/resources/resources.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

struct Installed {
  SettingsStore* store = nullptr;
  std::unique_ptr<SettingsStore> ownedStore;
  Resources* data = nullptr;
  std::unique_ptr<Resources> ownedData;
  RenderBackend* renderer = nullptr;
  AudioBackend* audio = nullptr;
  std::unique_ptr<AudioBackend> ownedAudio;
  std::unique_ptr<UrlOpener> urls;
  bool developer = false;
};

// Built on the first call, so it is ready however early another file's static initialiser asks for
// a service.
Installed& State() {
  static Installed installed;
  return installed;
}

}  // namespace

SettingsStore& Services::Store() {
  Installed& s = State();
  if (!s.store) SetStore(std::make_unique<MemorySettingsStore>());
  return *s.store;
}

void Services::SetStore(SettingsStore* store) {
  State().store = store;
  State().ownedStore.reset();
}

void Services::SetStore(std::unique_ptr<SettingsStore> store) {
  Installed& s = State();
  // Take the address before the move, which leaves `store` empty.
  s.store = store.get();
  s.ownedStore = std::move(store);
}

Resources& Services::Data() {
  Installed& s = State();
  if (!s.data) SetData(std::make_unique<Resources>(Resources::Locate({}).path));
  return *s.data;
}

void Services::SetData(Resources* resources) {
  State().data = resources;
  State().ownedData.reset();
}

void Services::SetData(std::unique_ptr<Resources> resources) {
  Installed& s = State();
  s.data = resources.get();
  s.ownedData = std::move(resources);
}

RenderBackend* Services::Renderer() {
  return State().renderer;
}
void Services::SetRenderer(RenderBackend* renderer) {
  State().renderer = renderer;
}

AudioBackend& Services::Audio() {
  Installed& s = State();
  if (!s.audio) SetAudio(std::make_unique<RecordingAudioBackend>());
  return *s.audio;
}

void Services::SetAudio(AudioBackend* audio) {
  State().audio = audio;
  State().ownedAudio.reset();
}

void Services::SetAudio(std::unique_ptr<AudioBackend> audio) {
  Installed& s = State();
  s.audio = audio.get();
  s.ownedAudio = std::move(audio);
}

UrlOpener& Services::Urls() {
  Installed& s = State();
  if (!s.urls) s.urls = std::make_unique<RecordingUrlOpener>();
  return *s.urls;
}

void Services::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
  State().urls = std::move(opener);
}

bool Services::DeveloperMode() {
  return State().developer;
}
void Services::SetDeveloperMode(bool on) {
  State().developer = on;
}

// Owned backends are destroyed, borrowed ones merely forgotten, and developer mode goes back to
// off. References obtained earlier from owned backends dangle afterwards.
void Services::Reset() {
  State() = Installed{};
}

ScopedTestServices::ScopedTestServices() {
  Services::Reset();
  Services::SetStore(std::make_unique<MemorySettingsStore>());
  Services::SetAudio(std::make_unique<RecordingAudioBackend>());
}

// Clears whatever the test installed as well; services that were in place before the constructor
// ran are not brought back.
ScopedTestServices::~ScopedTestServices() {
  Services::Reset();
}

}  // namespace rampart
