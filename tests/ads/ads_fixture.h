// Advertisement tests on the headless loop: memory store, recording audio, the game's data
// folder with English texts, the recording renderer and scripted input (RenderHarness), and a
// scripted Java helper behind a real GameAndroidAdClient installed as the game's ad client (or,
// on request, the desktop client with the game's own screens). Open() loads a scene "Ads"
// holding the translation table, a sound manager with a click and a purchase clip, the
// advertisement manager and whatever the test adds, and runs its first frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "content/ads_setup.h"
#include "frontend/ads_manager.h"
#include "frontend/desktop_ad_client.h"
#include "frontend/game_android_ad_client.h"
#include "frontend/i_game_ad_client.h"
#include "frontend/localization_manager.h"
#include "platform/base/log.h"
#include "platform/base/system_language.h"
#include "platform/bridge/scripted_java_bridge.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "support/render_harness.h"

namespace rampart {

inline constexpr const char* kPurchasedClip = "purchased";
inline constexpr const char* kClickClip = "click";

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    SystemLanguage::SetOverride("English");
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
  }
  ~AdsTest() override {
    // Scenes go before the client their scripts subscribed to.
    harness.loop.Scenes().Shutdown();
    IGameAdClient::SetShared(nullptr);
    SystemLanguage::ClearOverride();
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
  }

  /// Installs `client` as the game's ad client for the managers made from now on.
  void Use(IGameAdClient& client) { IGameAdClient::SetShared(&client); }
  /// Makes a desktop client with the game's own screens and installs it.
  DesktopAdClient& UseDesktop(DesktopAdSettings settings = {}) {
    desktop = std::make_unique<DesktopAdClient>(settings, GameDesktopAdScreens());
    Use(*desktop);
    return *desktop;
  }

  /// Loads the scene "Ads": the translation table, the sound manager, the advertisement
  /// manager (in test mode when asked) and `extra`'s nodes; runs its first frame.
  AdsManager& Open(std::function<void(Scene&)> extra = {}, bool testMode = false) {
    if (!IGameAdClient::Shared()) Use(client);
    harness.loop.Scenes().Register(
        {"Ads", 1, {[extra, testMode](Scene& s) {
           s.CreateNode("LocalizationManager").AddScript<LocalizationManager>(true);
           auto* sound = s.CreateNode("SoundManager").AddScript<SoundManager>();
           sound->soundPurchased = AudioClip(kPurchasedClip, std::vector<float>(100, 0.1f));
           sound->soundClick = AudioClip(kClickClip, std::vector<float>(100, 0.1f));
           auto* ads = s.CreateNode("AdsManager").AddScript<AdsManager>();
           ads->isTesMode = testMode;
           if (extra) extra(s);
         }}});
    harness.loop.Scenes().LoadSceneNow("Ads");
    harness.Step(1);
    return *AdsManager::Instance;
  }

  /// Runs frames until `seconds` of scaled game time have passed.
  void RunFor(double seconds) {
    const double until = Time::ElapsedTimePrecise() + seconds - 1e-9;
    while (Time::ElapsedTimePrecise() < until)
      harness.Step(1);
  }
  /// Runs frames until `seconds` of real time have passed (the game may be paused).
  void RunForReal(double seconds) {
    const double until = Time::UnscaledElapsedTime() + seconds - 1e-6;
    while (Time::UnscaledElapsedTime() < until)
      harness.Step(1);
  }

  /// Taps the middle of a node's rectangle and runs the frame that handles the tap.
  void Tap(SceneNode& node) {
    harness.input.Click(node.GetScript<RectTransform>()->ScreenRect().Center());
    harness.Step(1);
  }

  /// True when some text drawn in the last frame contains `fragment`.
  bool Drawn(std::string_view fragment) const {
    const DrawList& frame = harness.Frame();
    for (const DrawCommand& c : frame.Commands()) {
      if (c.type == DrawType::Text && frame.Text(c).find(fragment) != std::string_view::npos) {
        return true;
      }
    }
    return false;
  }

  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }
  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  ScopedTestServices services;
  LogCapture log;
  ScriptedJavaBridge bridge;
  std::ostringstream console;
  GameAndroidAdClient client{bridge, console};
  std::unique_ptr<DesktopAdClient> desktop;
  testing::RenderHarness harness;
};

}  // namespace rampart
