// Canvas scaling with the window and anchored placement of elements.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::ExpectRect;
using testing::UiScene;

// Checks how UI rectangles given in canvas units become screen pixels, by way of the canvas scale,
// anchors and pivots, parent insets, node scale and rotation, and a camera's projection. The
// scene-based tests build a UiScene, set RectTransform fields, then query ScreenRect or run a
// frame with Step and read the recorded draw commands. Layout queries answer at once, while draw
// commands show a change only after the next Step. Canvas y counts up from the lower-left and
// screen y down from the top-left, so expected y values are turned over.
struct ScaleCase {
  const char* name;
  PixelSize window;
  float match;
  float scale;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// Expected rectangles are written in terms of s, w and h, so one body serves windows of different
// shapes. A length in canvas units is multiplied by s, while the distance to the right or bottom
// edge comes from the real window size.
TEST_P(CanvasScaleTest, AnchoredElementsKeepTheirPlaceAndGrowWithTheWindow) {
  const ScaleCase& c = GetParam();
  UiScene ui(c.window);
  ui.canvas->matchWidthOrHeight = c.match;
  const float s = c.scale;
  const float w = static_cast<float>(c.window.width);
  const float h = static_cast<float>(c.window.height);
  EXPECT_NEAR(ui.canvas->ScaleFactor(), s, 1e-4f);
  // The canvas measures the window in its own units. A 1440 pixel wide window at scale 1.125 is
  // 1280 units wide.
  EXPECT_NEAR(ui.canvas->Size().x, w / s, 1e-2f);

  // Top-right corner, 20 units in from both edges.
  RectTransform* corner =
      ui.Panel(nullptr, "Corner", {}, {}, Color::Red())->Node().GetScript<RectTransform>();
  // Equal anchors span nothing, so sizeDelta is the whole size. With the pivot in the same corner,
  // anchoredPosition is simply the gap between the two corners, negative because it points left
  // and down.
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  corner->anchoredPosition = {-20, -20};
  corner->sizeDelta = {200, 100};
  // Centred square.
  RectTransform* middle =
      ui.Panel(nullptr, "Middle", {}, {}, Color::Green())->Node().GetScript<RectTransform>();
  middle->SetAnchor({0.5f, 0.5f}, {100, 100});
  middle->pivot = {0.5f, 0.5f};
  // A bar along the bottom edge, 20 units in at the sides and 10 up.
  RectTransform* bar =
      ui.Panel(nullptr, "Bar", {}, {}, Color::Black())->Node().GetScript<RectTransform>();
  bar->anchorMin = {0, 0};
  bar->anchorMax = {1, 0};
  bar->pivot = {0.5f, 0};
  // The anchors span the full canvas width, so sizeDelta.x is added to that width: -40 leaves 20
  // units free on each side because the pivot is central. Vertically the anchors coincide, so 50
  // is the height itself.
  bar->sizeDelta = {-40, 50};
  bar->anchoredPosition = {0, 10};

  // The right edge sits 20 units in and the panel is 200 wide, which puts its left edge 220 units
  // from the right. The bar's top is likewise 10 + 50 = 60 units above the bottom.
  ExpectRect(corner->ScreenRect(), w - 220 * s, 20 * s, 200 * s, 100 * s);
  ExpectRect(middle->ScreenRect(), w / 2 - 50 * s, h / 2 - 50 * s, 100 * s, 100 * s);
  ExpectRect(bar->ScreenRect(), 20 * s, h - 60 * s, w - 40 * s, 50 * s);

  // What is drawn agrees with the layout queries.
  ui.h.Step();
  auto fills = ui.Commands(DrawType::FillRect);
  // Stops here on a wrong count, since the indices below would otherwise read past the end. Panels
  // without a sprite are drawn as FillRect, in the order they were created.
  ASSERT_EQ(fills.size(), 3u);
  ExpectRect(fills[0].rect, w - 220 * s, 20 * s, 200 * s, 100 * s);
  EXPECT_EQ(fills[0].color, Color::Red());
  ExpectRect(fills[2].rect, 20 * s, h - 60 * s, w - 40 * s, 50 * s);
}

// The scale blends the width ratio to 1280 and the height ratio to 720. At match 0 it is the width
// ratio, at 1 the height ratio, and at 0.5 their geometric mean: 1440 × 720 gives ratios 1.125 and
// 1, hence √1.125 ≈ 1.0607. An arithmetic mean would give 1.0625, which the 1e-4 tolerance tells
// apart.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaleTest,
    ::testing::Values(ScaleCase{"Reference", {1280, 720}, 0.5f, 1.0f},
                      ScaleCase{"DoubleWide", {2560, 1280}, 0.5f, std::sqrt(2.0f * 1280 / 720)},
                      ScaleCase{"Phone", {1440, 720}, 0.5f, std::sqrt(1.125f)},
                      ScaleCase{"PhoneMatchWidth", {1440, 720}, 0.0f, 1.125f},
                      ScaleCase{"PhoneMatchHeight", {1440, 720}, 1.0f, 1.0f},
                      ScaleCase{"DoubleWideMatchHeight", {2560, 1280}, 1.0f, 1280.0f / 720}),
    [](const auto& info) { return std::string(info.param.name); });

// Expanding to fit: the reference layout fits whole on every shape, touching two edges.
TEST(CanvasLayoutTest, AnExpandingCanvasIsNeverSmallerThanItsReferenceOnEitherSide) {
  struct Case {
    PixelSize window;
    Vec2 size;
  };
  // No scene is needed, as ScaleFactorFor works from the window size passed to it.
  Canvas canvas;
  canvas.expandToFit = true;
  for (Case c : {Case{{1280, 720}, {1280, 720}}, Case{{800, 600}, {1280, 960}},
                 Case{{1440, 900}, {1280, 800}}, Case{{2560, 1080}, {1706.667f, 720}},
                 Case{{640, 1136}, {1280, 2272}}}) {
    // Expanding takes the smaller of the two ratios. For 800 × 600 these are 0.625 and 0.833, so k
    // is 0.625 and the canvas measures 1280 × 960: the width matches the reference and the height
    // has room to spare.
    const float k = canvas.ScaleFactorFor(c.window);
    EXPECT_NEAR(static_cast<float>(c.window.width) / k, c.size.x, 1e-2f) << c.window.width;
    EXPECT_NEAR(static_cast<float>(c.window.height) / k, c.size.y, 1e-2f) << c.window.width;
  }
  canvas.expandToFit = false;
  // The same window without expanding goes back to the blended scale, √(0.625 × 0.833) ≈ 0.722, so
  // the flag really chooses between two rules.
  EXPECT_NEAR(canvas.ScaleFactorFor({800, 600}), std::sqrt(0.625f * 600.0f / 720.0f), 1e-5f);
}

TEST(CanvasLayoutTest, ResizingTheWindowMovesTheUiOnTheNextFrame) {
  UiScene ui;
  Image* image = ui.Panel(nullptr, "Corner", {}, {}, Color::Red());
  RectTransform* rt = image->Node().GetScript<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
  rt->sizeDelta = {100, 100};
  ui.h.Step();
  ExpectRect(ui.Commands(DrawType::FillRect).at(0).rect, 1180, 620, 100, 100);
  // The second window doubles both sides, so the scale goes from 1 to 2. The 100 unit square
  // becomes 200 pixels and stays in the lower-right corner: 2560 - 200 = 2360 and 1440 - 200 =
  // 1240.
  ui.h.backend.SetOutputSize({2560, 1440});
  ui.h.Step();
  ExpectRect(ui.Commands(DrawType::FillRect).at(0).rect, 2360, 1240, 200, 200);
}

TEST(CanvasLayoutTest, NodeScaleAndTurnActAboutThePivotAndReachTheChildren) {
  UiScene ui;
  RectTransform* panel = ui.Element(nullptr, "Panel", {}, {});
  panel->SetAnchor({0.5f, 0.5f}, {400, 200});
  panel->pivot = {0.5f, 0.5f};
  panel->Node().SetLocalScale({0.5f, 0.5f, 1});
  // A child pinned to the panel's top-left corner.
  Image* child = ui.Panel(&panel->Node(), "Child", {}, {}, Color::Red());
  RectTransform* c = child->Node().GetScript<RectTransform>();
  c->anchorMin = c->anchorMax = c->pivot = {0, 1};
  c->sizeDelta = {100, 50};
  // The 400 × 200 panel halves about its centre at (640, 360), giving 200 × 100 from (540, 310).
  // The child shares that top-left corner and is halved too, though its own scale is untouched.
  ExpectRect(panel->ScreenRect(), 540, 310, 200, 100);
  ExpectRect(c->ScreenRect(), 540, 310, 50, 25);

  // A quarter turn (anticlockwise on screen) of a 100 × 50 image about its centre.
  panel->Node().SetLocalScale({1, 1, 1});
  c->SetAnchor({0.5f, 0.5f}, {100, 50});
  c->pivot = {0.5f, 0.5f};
  child->Node().SetLocalEulerAngles({0, 0, 90});
  // A sprite makes the image draw as a Quad, the command whose rotation is read below.
  child->sprite = Sprite::WholeTexture(ui.h.MakeTexture(4, 2));
  ui.h.Step();
  auto quads = ui.Commands(DrawType::Quad);
  ASSERT_EQ(quads.size(), 1u);
  // The node turns by +90 with y up, but the draw command counts angles with y down, so the sign
  // flips.
  EXPECT_NEAR(quads[0].rotation, -90.0f, 1e-3f);
  // The command keeps the unrotated rectangle and carries the turn separately. ScreenRect instead
  // gives the upright box around the turned image, so width and height change places about the
  // same centre (640, 360).
  ExpectRect(quads[0].rect, 590, 335, 100, 50);
  ExpectRect(c->ScreenRect(), 615, 310, 50, 100);
}

TEST(CanvasLayoutTest, StretchedElementsFollowTheirParentsInset) {
  UiScene ui;
  RectTransform* panel = ui.Element(nullptr, "Panel", {100, 100}, {400, 300});
  RectTransform* fill = ui.Element(&panel->Node(), "Fill", {}, {});
  fill->Stretch(10);
  // The panel's top is 100 + 300 = 400 units up, and the inset of 10 brings the child's top to
  // 390, or 720 - 390 = 330 on screen.
  ExpectRect(fill->ScreenRect(), 110, 720 - 390, 380, 280);
  EXPECT_EQ(fill->Size(), Vec2(380, 280));
  fill->anchorMax = {0.5f, 1};
  // The anchors now span 200 × 300 of the parent. SetSize has to allow for that span, so a 50 × 50
  // result needs a sizeDelta of (-150, -250).
  fill->SetSize({50, 50});
  EXPECT_EQ(fill->Size(), Vec2(50, 50));
}

TEST(CanvasLayoutTest, ElementsOutsideACanvasHaveNoLayout) {
  UiScene ui;
  SceneNode& loose = ui.h.GetScene().CreateNode("Loose");
  RectTransform* rt = loose.AddScript<RectTransform>();
  UiLayout layout;
  // The return value is what tells that no layout exists, so callers must test it before using the
  // output argument.
  EXPECT_FALSE(rt->ComputeLayout(layout));
  EXPECT_EQ(rt->Size(), Vec2(0, 0));
  rt->SetScreenPosition({10, 10});  // harmless
  EXPECT_EQ(rt->anchoredPosition, Vec2(0, 0));
}

class ScreenPlacementTest : public ::testing::TestWithParam<PixelSize> {};

TEST_P(ScreenPlacementTest, LabelsFollowAWorldPointWhileTheCameraMoves) {
  UiScene ui(GetParam());
  SceneNode& cam = ui.h.GetScene().CreateNode("Camera");
  Camera* camera = cam.AddScript<Camera>();
  camera->orthographicSize = 2.5f;
  // Under an offset panel, so the parent's placement has to be undone.
  RectTransform* menu = ui.Element(nullptr, "Menu", {37, 21}, {600, 400});
  RectTransform* label = ui.Element(&menu->Node(), "Label", {}, {200, 50});
  // An anchor away from the menu's corner adds a second offset: placing the label has to undo both
  // the menu's position and this fraction of its size.
  label->anchorMin = label->anchorMax = {0.3f, 0.6f};
  // Central pivot and central alignment make the placed point and the text's draw position the
  // same, which lets both be compared with one expected value.
  label->pivot = {0.5f, 0.5f};
  Text* text = label->Node().AddScript<Text>();
  text->text = "12";
  text->alignment = TextAlign::Center;

  const Vec3 world{1.0f, 1.5f, 0.0f};
  for (float cameraX : {0.0f, 2.0f, -3.5f}) {
    SCOPED_TRACE(cameraX);
    cam.SetPosition({cameraX, 0, -10});
    // Comes after the camera has moved, since the expected point is projected from the camera's
    // new position.
    label->PlaceAtWorldPoint(world);
    Vec2 expected = camera->WorldToScreenPoint(world).XY();
    Vec2 at = label->ScreenPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-2f);
    EXPECT_NEAR(at.y, expected.y, 1e-2f);
    ui.h.Step();
    const DrawCommand* drawn = ui.h.Frame().FindText("12");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->rect.x, expected.x, 1e-2f);
    EXPECT_NEAR(drawn->rect.y, expected.y, 1e-2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenPlacementTest,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{2560, 1280},
                                           PixelSize{1440, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rampart

namespace rampart {
namespace {

TEST(CanvasLayoutTest, ACanvasKeptAcrossALoadIsDrawnAndTappableInTheNewScene) {
  UiScene ui;
  // The next scene has to be registered before LoadScene can find it by name. Its camera accounts
  // for the background fill counted at the end.
  ui.h.loop.Scenes().Register(
      {"Next", 1, {[](Scene& s) { s.CreateNode("Camera").AddScript<Camera>(); }}});
  ui.canvasNode->KeepAcrossLoads();
  int clicks = 0;
  ui.MakeButton(nullptr, "Kept", {0, 0}, {100, 100}, &clicks);
  ui.h.Step();
  ASSERT_TRUE(ui.h.loop.Scenes().LoadScene("Next"));
  ui.h.Step();
  ASSERT_EQ(ui.h.GetScene().Name(), "Next");
  // The button covers screen x 0–100 and y 620–720, so this is its centre.
  ui.h.input.Click({50, 670});
  ui.h.Step();
  EXPECT_EQ(ui.Commands(DrawType::FillRect).size(), 2u) << "background and the kept button";
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rampart
