// The shop scene on its own, with the keyboard or a gamepad: the focus starts on the first tab,
// B or Escape closes the shop as its cross does, and the focus goes to the button that opens it
// again, which A presses.
#include <gtest/gtest.h>

#include <string>

#include "content/shop_scene.h"
#include "platform/ui/focus_navigator.h"
#include "shop/shop_fixture.h"

namespace rampart {
namespace {

class ShopSceneKeysTest : public ShopTest {
 protected:
  std::string Focused() {
    FocusNavigator* n = FocusNavigator::Current(*harness->loop.Scenes().ActiveScene());
    Selectable* s = n ? n->Focused() : nullptr;
    return s ? s->Node().Name() : "(none)";
  }
  bool ShopShown() {
    SceneNode* holder = harness->loop.Scenes().ActiveScene()->FindNode("ShopHolder", true);
    return holder && holder->ChildCount() > 0 && holder->Child(0)->ActiveInScene();
  }
};

TEST_F(ShopSceneKeysTest, BClosesTheShopAndAReopensItFromTheFocusedButton) {
  harness->loop.Scenes().Register(ShopSceneDefinition());
  harness->loop.Scenes().LoadSceneNow("shop");
  harness->loop.RunFor(0.4);
  ASSERT_TRUE(ShopShown());
  EXPECT_EQ(Focused(), "UpgradeTab");

  harness->input.PadTap(PadButton::B);
  Step(2);
  EXPECT_FALSE(ShopShown());
  EXPECT_EQ(Focused(), "OpenShop");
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
