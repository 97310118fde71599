// The shop on the headless loop with the recording renderer: a memory store and recording audio,
// the game's data folder, a sound manager with known clips, game settings with the wall's price,
// and the shop built under a canvas as the main menu holds it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "content/shop_builder.h"
#include "defence/game_mode.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/resources/resources.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "support/render_harness.h"

namespace rampart {

class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
  }
  ~ShopTest() override {
    harness.reset();
    GlobalValue::ResetRunValues();
  }

  /// A fresh loop drawing into a screen of `size`.
  void UseScreen(PixelSize size) {
    harness.reset();
    harness = std::make_unique<testing::RenderHarness>(size);
  }

  /// The sound manager, game settings with the wall's `price` (none when `price` < 0) and the
  /// shop, then the first frame.
  ShopUi& Open(int price = 1000) {
    Scene& s = harness->GetScene();
    auto* sound = s.CreateNode("SoundManager").AddScript<SoundManager>();
    sound->soundUpgrade = upgradeClip;
    sound->soundNotEnoughCoin = notEnoughClip;
    sound->soundClick = clickClip;
    if (price >= 0) s.CreateNode("GameMode").AddScript<GameMode>()->upgradeFortressPrice = price;
    SceneNode& menu = s.CreateNode("MenuUI");
    menu.AddScript<Canvas>();
    ui = BuildShop(menu);
    Step();
    return ui;
  }

  void Step(int frames = 1) { harness->Step(frames); }
  Scene& scene() { return harness->GetScene(); }
  SettingsStore& store() { return Services::Store(); }

  /// How often `clip` was played as an effect so far.
  int Played(const AudioClip& clip) const {
    int n = 0;
    for (const AudioEvent& e : static_cast<RecordingAudioBackend&>(Services::Audio()).Events())
      n += e.call == AudioCall::OneShot && e.clipId == clip.Id();
    return n;
  }

  ScopedTestServices services;
  LogCapture log;
  std::unique_ptr<testing::RenderHarness> harness = std::make_unique<testing::RenderHarness>();
  AudioClip upgradeClip{"upgrade", std::vector<float>(441, 0.25f)};
  AudioClip notEnoughClip{"notEnough", std::vector<float>(441, 0.25f)};
  AudioClip clickClip{"click", std::vector<float>(441, 0.25f)};
  ShopUi ui;
};

}  // namespace rampart
