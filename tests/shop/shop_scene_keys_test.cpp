// The shop scene on its own, with the keyboard or a gamepad: the focus starts on the first tab,
// B or Escape closes the shop as its cross does, and the focus goes to the button that opens it
// again, which A presses.
#include <gtest/gtest.h>

#include <string>

#include "content/shop_scene.h"
#include "shop/shop_fixture.h"
#include "support/focused_control.h"

namespace rampart {
namespace {

using testing::FocusedName;

class ShopSceneKeysTest : public ShopTest {
 protected:
  bool ShopShown() {
    SceneNode* holder = scene().FindNode("ShopHolder", true);
    return holder && holder->ChildCount() > 0 && holder->Child(0)->ActiveInScene();
  }
};

TEST_F(ShopSceneKeysTest, BClosesTheShopAndAReopensItFromTheFocusedButton) {
  harness->loop.Scenes().Register(ShopSceneDefinition());
  harness->loop.Scenes().LoadSceneNow("shop");
  harness->loop.RunFor(0.4);
  ASSERT_TRUE(ShopShown());
  EXPECT_EQ(FocusedName(scene()), "UpgradeTab");

  harness->input.PadTap(PadButton::B);
  Step(2);
  EXPECT_FALSE(ShopShown());
  EXPECT_EQ(FocusedName(scene()), "OpenShop");
  harness->input.PadTap(PadButton::A);
  Step(2);
  EXPECT_TRUE(ShopShown());
  harness->loop.RunFor(0.4);
  harness->input.Tap(Key::Escape);
  Step(2);
  EXPECT_FALSE(ShopShown());
}

}  // namespace
}  // namespace rampart
