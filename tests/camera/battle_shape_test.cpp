// The battle on windows of every shape (4:3, 16:9, 16:10, 21:9), as the game builds it and the
// recording renderer lays it out: the player's fortress and archer open in view, the archer
// clear of the summon buttons along the bottom; the HUD's pieces sit inside the screen at
// their edges without covering one another; and a window resized while the battle is paused
// leaves every control of the pause panel on screen and working.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "camera/shaped_battle_fixture.h"
#include "content/battle_menus_builder.h"
#include "content/playing_scene.h"
#include "defence/player_archer.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "support/screen_rects.h"

namespace rampart {
namespace {

using testing::Describe;
using testing::Inside;

// The HUD's visible pieces, by path below the battle canvas. Pieces of one group (a bar and
// the icon that caps it) are drawn over each other on purpose; no other two may touch.
struct HudPiece {
  const char* path;
  int group;
};
const HudPiece kHudPieces[] = {
    {"UI/PlayerFortress/Bar", 1},
    {"UI/PlayerFortress/Icon", 1},
    {"UI/EnemyFortress/Bar", 2},
    {"UI/EnemyFortress/Icon", 2},
    {"UI/LevelName", 3},
    {"UI/Wave/Bar", 4},
    {"UI/Wave/Icon", 4},
    {"UI/Coins", 5},
    {"UI/Mana", 6},
    {"UI/PauseButton", 7},
    {"UI/SpeedButtonSlot", 8},
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class BattleShapeTest : public ShapedBattleTest {
 protected:
  BattleShapeTest() {
    // Past the start banner: the HUD and the summon buttons are up.
    loop.RunUntil(
        [] {
          return GameManager::Instance &&
                 GameManager::Instance->State() == GameManager::GameState::Playing;
        },
        5.0);
    loop.Step(30);
  }

  Rect ScreenArea() const {
    const PixelSize s = screen.OutputSize();
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
  }
  bool OnScreen(const Rect& r) const {
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) return false;
    return Inside(r, ScreenArea());
  }
  SceneNode* Ui(std::string_view path) {
    SceneNode* root = scene().FindNode(kBattleUiNodeName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  Rect UiRect(std::string_view path) {
    SceneNode* node = Ui(path);
    EXPECT_NE(node, nullptr) << path;
    const RectTransform* rt = node ? node->GetScript<RectTransform>() : nullptr;
    return rt ? rt->ScreenRect() : Rect{};
  }
  /// Screen bounds of a node's own body: the colliders on it (pictures are not painted in
  /// tests, the bodies are the units' and the fortress's real size). Empty without one.
  Rect BodyOnScreen(const SceneNode& node) {
    const Camera* camera = Camera::MainIn(scene());
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Collider2D* collider : node.GetScripts<Collider2D>()) {
      const Bounds2D b = collider->Bounds();
      const Vec3 a = camera->WorldToScreenPoint({b.Min().x, b.Max().y, 0.0f});
      const Vec3 c = camera->WorldToScreenPoint({b.Max().x, b.Min().y, 0.0f});
      left = std::min(left, a.x);
      top = std::min(top, a.y);
      right = std::max(right, c.x);
      bottom = std::max(bottom, c.y);
    }
    if (right < left) return {};
    return {left, top, right - left, bottom - top};
  }
  /// The summon cards' row: the top edge of the highest card.
  float CardsTop() {
    float top = 1e9f;
    for (SceneNode* card : Ui(kCharacterContainerPath)->Children()) {
      if (!card->ActiveInScene()) continue;
      if (const RectTransform* rt = card->GetScript<RectTransform>()) {
        top = std::min(top, rt->ScreenRect().y);
      }
    }
    return top;
  }
};

TEST_P(BattleShapeTest, ThePlayersFortressAndArcherOpenInViewClearOfTheSummonButtons) {
  const SceneNode* fortress = scene().FindNode("PlayerFortress");
  ASSERT_NE(fortress, nullptr);
  const Rect wall = BodyOnScreen(*fortress);
  ASSERT_GT(wall.width, 0.0f) << "the fortress has a body";
  EXPECT_TRUE(OnScreen(wall)) << "fortress at " << Describe(wall);

  const Player_Archer* archer = scene().FindScript<Player_Archer>();
  ASSERT_NE(archer, nullptr);
  const Rect body = BodyOnScreen(archer->Node());
  ASSERT_GT(body.height, 0.0f) << "the archer has a body";
  EXPECT_TRUE(OnScreen(body)) << "archer at " << Describe(body);
  // The archer stands on the ground above the cards: at most his feet (the lowest fifth of
  // him, as on the design's 16:9 screen) may go behind their top edge.
  const float cardsTop = CardsTop();
  EXPECT_LE(body.y + body.height * 0.8f, cardsTop)
      << "archer at " << Describe(body) << ", cards from " << cardsTop;
  // And below the HUD's top row.
  EXPECT_GE(body.y, UiRect("UI/Coins").y + UiRect("UI/Coins").height);
}

TEST_P(BattleShapeTest, TheHudSitsAtTheScreensEdgesWithoutCoveringItself) {
  std::vector<Rect> rects;
  for (const HudPiece& piece : kHudPieces) {
    rects.push_back(UiRect(piece.path));
    EXPECT_TRUE(OnScreen(rects.back())) << piece.path << " at " << Describe(rects.back());
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      if (kHudPieces[i].group == kHudPieces[j].group) continue;
      EXPECT_FALSE(Overlap(rects[i], rects[j]))
          << kHudPieces[i].path << " " << Describe(rects[i]) << " covers " << kHudPieces[j].path
          << " " << Describe(rects[j]);
    }
  }
  const Rect s = ScreenArea();
  const float edge = s.height * 0.08f;
  // Anchored to their corners: the player's bar at the top left, pause at the top right, the
  // cards along the bottom.
  EXPECT_LT(UiRect("UI/PlayerFortress/Icon").x, edge);
  EXPECT_LT(UiRect("UI/PauseButton").y, edge);
  EXPECT_GT(UiRect("UI/PauseButton").x + UiRect("UI/PauseButton").width, s.width - edge);
  const Rect row = UiRect(kCharacterContainerPath);
  EXPECT_GT(row.y + row.height, s.height - edge);
  for (SceneNode* card : Ui(kCharacterContainerPath)->Children()) {
    const Rect r = card->GetScript<RectTransform>()->ScreenRect();
    EXPECT_TRUE(OnScreen(r)) << card->Name() << " at " << Describe(r);
  }
}

// Paused, the window changes shape twice: the panel's controls follow the new screen, stay on
// it, and the resume button still answers a tap at its new place.
TEST_P(BattleShapeTest, ResizingWhilePausedKeepsThePanelsControlsOnScreenAndWorking) {
  MenuManager::Instance->Pause();
  loop.Step();
  ASSERT_EQ(Time::TimeScale(), 0.0f);
  for (PixelSize size : {PixelSize{800, 600}, PixelSize{2560, 1080}, GetParam()}) {
    screen.SetOutputSize(size);
    hooks.input.Resize(size.width, size.height);
    loop.Step(2);
    for (const char* path : {"PauseUI/Panel/Resume", "PauseUI/Panel/Restart", "PauseUI/Panel/Menu",
                             "PauseUI/Panel/Sound", "PauseUI/Panel/Music"}) {
      const Rect r = UiRect(path);
      EXPECT_TRUE(OnScreen(r)) << path << " at " << Describe(r) << " on " << size.width << "x"
                               << size.height;
    }
    const Rect panel = UiRect("PauseUI/Panel");
    EXPECT_NEAR(panel.x + panel.width * 0.5f, size.width * 0.5f, 1.0f) << "centred";
  }
  const Rect resume = UiRect("PauseUI/Panel/Resume");
  hooks.input.Click(resume.Center());
  loop.Step(2);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Ui("PauseUI")->ActiveInScene());
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleShapeTest,
                         ::testing::Values(PixelSize{800, 600}, PixelSize{1024, 768},
                                           PixelSize{1280, 720}, PixelSize{1440, 900},
                                           PixelSize{2560, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rampart
