// Per-frame drawing, input and battle frames must not allocate once buffers have grown: these
// tests count global operator new calls while steady frames run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "battle/ui_ui.h"
#include "content/battle_menus_builder.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/unit_arena.h"
#include "defence/the_fortrest.h"
#include "platform/base/random.h"
#include "platform/core/routine.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/ui/text.h"
#include "support/allocation_counter.h"
#include "support/pilot_screen.h"
#include "support/save_file_probe.h"
#include "units/smart_enemy_grounded.h"

using rampart::heap::allocations;

namespace rampart {
namespace {

using heap::AllocationCounter;

// A HUD-like frame: bars, labels with changing numbers, a sprite and a bent strip.
void DrawHudFrame(RenderBackend& r, int frame, TextureId tex) {
  static const char* const kCounts[] = {"Coins 10", "Coins 11", "Coins 12"};
  r.BeginFrame(Color::Black());
  r.FillRect({10, 10, 200, 20}, Color::Hex(0x333333));
  r.FillRect({10, 10, 120.0f + frame % 7, 20}, Color::Green());
  r.DrawRectOutline({10, 10, 200, 20}, Color::White(), 2);
  r.DrawText("1250/2000 with a label long enough to leave small-string storage", 110, 20, 14,
             Color::White(), TextAlign::Center);
  r.DrawText(kCounts[frame % 3], 10, 40, 16, Color{1, 1, 0, 0.5f + 0.01f * (frame % 10)});
  TextureQuad q;
  q.texture = tex;
  q.dest = {50, 60, 32, 32};
  q.rotation = static_cast<float>(frame);
  r.DrawQuad(q);
  const Vertex strip[4] = {
      {{0, 100}, {0, 0}}, {{40, 98}, {1, 0}}, {{40, 120}, {1, 1}}, {{0, 122}, {0, 1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  r.DrawTriangles(tex, strip, idx);
  r.DrawLine({0, 0}, {100, 100}, Color::Red(), 4);
  r.EndFrame();
}

TextureId Texture() {
  const uint32_t px[4] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};
  return TextureRegistry::Global().Create(2, 2, px);
}

TEST(SteadyFrameAllocationTest, RecordingBackendFramesDoNotAllocate) {
  RecordingRenderBackend recorder;
  TextureId tex = Texture();
  for (int i = 0; i < 5; ++i)
    DrawHudFrame(recorder, i, tex);
  AllocationCounter counter;
  for (int i = 5; i < 100; ++i)
    DrawHudFrame(recorder, i, tex);
  EXPECT_EQ(counter.Count(), 0);
}

TEST(SteadyFrameAllocationTest, SdlFramesWithCachedTextDoNotAllocate) {
  std::string error;
  auto backend = SdlRenderBackend::CreateOffscreen(320, 200, error);
  ASSERT_NE(backend, nullptr) << error;
  TextureId tex = Texture();
  for (int i = 0; i < 5; ++i)
    DrawHudFrame(*backend, i, tex);
  AllocationCounter counter;
  for (int i = 5; i < 100; ++i)
    DrawHudFrame(*backend, i, tex);
  EXPECT_EQ(counter.Count(), 0);
}

TEST(SteadyFrameAllocationTest, InputFramesDoNotAllocate) {
  ScriptedInputBackend script;
  Input::Reset();
  Input::Update(script);
  AllocationCounter counter;
  for (int i = 0; i < 100; ++i) {
    Input::Update(script);
    (void)Input::GetKeyDown(Key::R);
    (void)Input::MousePosition();
  }
  EXPECT_EQ(counter.Count(), 0);
}

// A routine started again and again, as a fortress shakes at every hit: once its frame has
// been kept, starting it takes nothing from the heap.
class Shaker : public Script {
 public:
  Routine Shake(float seconds) {
    for (float t = 0.0f; t < seconds; t += Time::DeltaTime())
      co_await NextFrame();
  }
  void Hit() {
    StopRoutine(shaking_);
    shaking_ = StartRoutine(Shake(0.05f), "Shake");
  }

 private:
  RoutineHandle shaking_;
};

TEST(SteadyFrameAllocationTest, RestartedRoutinesDoNotAllocate) {
  Loop loop;
  loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Test");
  Shaker* shaker = loop.Scenes().ActiveScene()->CreateNode("wall").AddScript<Shaker>();
  for (int frame = 0; frame < 20; ++frame) {
    shaker->Hit();
    loop.Step();
  }
  AllocationCounter counter;
  for (int frame = 0; frame < 200; ++frame) {
    if (frame % 3 != 2) shaker->Hit();  // cut short or run out, both
    loop.Step();
  }
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_GT(shaker->RunningRoutineCount() + RoutineFramePool::Kept(), 0);
}

std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

// A fight at the wall with the progress kept in an SQLite file: goblins strike the player's
// fortress every frame (hits, numbers, sounds, shakes, bars that show and fade) while the HUD
// shows the saved coins, read every frame. None of it allocates once the fight is going, and
// none of the reads reaches the file.
class SteadyBattleFrameTest : public BattleTest {
 protected:
  SteadyBattleFrameTest() {
    Services::SetData(std::make_unique<Resources>(DataDir()));
    Random::Seed(5);
    loop.SetHooks(&screen);
  }

  testing::PilotScreen screen;
  testing::ScopedSaveFile save;
};

TEST_F(SteadyBattleFrameTest, AFightAtTheWallWithASaveFileDoesNotAllocate) {
  save.Store().SetInt(GlobalValue::kCoinsKey, 321);
  TheFortrest* wall = nullptr;
  Load([&](Scene& s) {
    AddUnitArena(s, 80.0f);
    FortressData data = FortressDataFor(HEALTH_CHARACTER::PLAYER);
    data.levels.resize(1);
    data.levels[0].maxHealth = 900000.0f;  // stands through the test
    wall = &AddFortress(s, HEALTH_CHARACTER::PLAYER, kPlayerFortressX, data);
    AddBattleMenus(s);
    const TemplateRef goblin = EnemyRoster::Find("Goblin");
    ASSERT_NE(goblin, nullptr);
    for (int i = 0; i < 12; ++i) {
      s.Clone(*goblin,
              {kPlayerFortressX + 3.0f + 0.2f * static_cast<float>(i), kGroundY + 0.05f, 0},
              Quat{});
    }
  });
  loop.Step();
  GameManager::Instance->StartGame();
  loop.Step(1200);  // the walk to the wall, the first strikes, every buffer at its size
  const float health = wall->currentHealth;

  const std::int64_t locks = testing::FullDiskVfs::Locks();
  AllocationCounter counter;
  loop.Step(300);
  EXPECT_EQ(counter.Count(), 0);
  // The coins on the HUD come from memory: no frame reached the save file.
  EXPECT_EQ(testing::FullDiskVfs::Locks(), locks);
  EXPECT_LT(wall->currentHealth, health) << "the goblins were not striking the wall";
  UI_UI* hud = MenuManager::Instance ? MenuManager::Instance->HudControl() : nullptr;
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->coinTxt.Get(), nullptr);
  EXPECT_EQ(hud->coinTxt->text, "321");
  EXPECT_TRUE(save.Store().IsPersistent());
}

}  // namespace
}  // namespace rampart
