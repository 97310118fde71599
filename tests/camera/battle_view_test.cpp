// The battle scene's view as the game builds it: it opens on the player's fortress and archer,
// the player moves it as far as the enemy's fortress and no further, and the visible width is
// the same on a 16:9, a 2:1 and a 16:10 screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "battle/camera_controller.h"
#include "camera/shaped_battle_fixture.h"
#include "content/battlefield_art.h"
#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "defence/player_archer.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

class BattleViewTest : public ShapedBattleTest {
 protected:
  BattleViewTest() { loop.Step(); }

  Rect View() { return Camera::MainIn(scene())->VisibleWorldRect(); }
  static bool Shows(const Rect& view, float left, float right) {
    return left >= view.x - 1e-3f && right <= view.x + view.width + 1e-3f;
  }
  float FortressX(const char* name) { return scene().FindNode(name)->Position().x; }
};

TEST_P(BattleViewTest, OpensOnThePlayersFortressAndReachesTheEnemysWithinTheField) {
  const float halfBody = kFortressBodySize.x * 0.5f;
  const Rect opening = View();
  EXPECT_NEAR(opening.width, 2.0f * kCameraSize * 16.0f / 9.0f, 1e-3f);
  EXPECT_NEAR(opening.x, kBattlefieldLeft, 1e-3f);
  const float player = FortressX("PlayerFortress");
  EXPECT_TRUE(Shows(opening, player - halfBody, player + halfBody));
  const Player_Archer* archer = scene().FindScript<Player_Archer>();
  ASSERT_NE(archer, nullptr);
  EXPECT_TRUE(Shows(opening, archer->Node().Position().x, archer->Node().Position().x));
  const float enemy = FortressX("EnemyFortress");
  EXPECT_FALSE(Shows(opening, enemy - halfBody, enemy + halfBody)) << "a field wider than a view";

  CameraController* controller = scene().FindScript<CameraController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_FLOAT_EQ(controller->limitLeft, kBattlefieldLeft);
  EXPECT_FLOAT_EQ(controller->limitRight, kBattlefieldRight);

  // Three long drags to the left, then the glide: the view stops at the field's right end.
  const float y = static_cast<float>(screen.OutputSize().height) * 0.5f;
  const float width = static_cast<float>(screen.OutputSize().width);
  for (int i = 0; i < 3; ++i) {
    hooks.input.PointerDown({width * 0.9f, y});
    loop.Step();
    hooks.input.PointerMove({width * 0.1f, y});
    loop.Step();
    hooks.input.PointerUp({width * 0.1f, y});
    loop.Step(60);
  }
  loop.Step(400);
  const Rect far = View();
  EXPECT_NEAR(far.x + far.width, kBattlefieldRight, 1e-3f);
  EXPECT_TRUE(Shows(far, enemy - halfBody, enemy + halfBody));
  EXPECT_NEAR(far.width, opening.width, 1e-3f);
}

// The swipe hint asks for a drag: a drag that starts on its text moves the view (and hides
// the hint), while a press on its button belongs to the button.
TEST_P(BattleViewTest, ADragMayStartOnTheSwipeHintButNotOnItsButton) {
  SceneNode* hint = scene().FindNode("SwipeHint", true);
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(loop.RunUntil([&] { return hint->ActiveInScene(); }, 15.0));
  CameraController* controller = scene().FindScript<CameraController>();
  ASSERT_NE(controller, nullptr);

  const Rect button = hint->FindChild("DontShowAgain")->GetScript<RectTransform>()->ScreenRect();
  hooks.input.PointerDown({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
  loop.Step();
  EXPECT_FALSE(controller->IsDragging());
  hooks.input.PointerUp({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
  loop.Step();

  const Rect text = hint->FindChild("Text")->GetScript<RectTransform>()->ScreenRect();
  const Vec2 at{text.x + text.width * 0.5f, text.y + text.height * 0.5f};
  const float before = controller->Target().x;
  hooks.input.PointerDown(at);
  loop.Step();
  EXPECT_TRUE(controller->IsDragging());
  hooks.input.PointerMove(at - Vec2{300.0f, 0.0f});
  loop.Step();
  hooks.input.PointerUp(at - Vec2{300.0f, 0.0f});
  loop.Step(30);
  EXPECT_NEAR(controller->Target().x, before + 3.0f, 1e-3f);
  EXPECT_FALSE(hint->ActiveInScene());
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleViewTest,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{1440, 720},
                                           PixelSize{1680, 1050}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rampart
