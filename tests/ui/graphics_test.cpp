// What images, labels and groups draw: fills, slicing, aspect, alignment, wrapping, effects,
// shared alpha, draw order and immediate labels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/gui.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::ExpectRect;
using testing::UiScene;

// A 200 × 100 image with its lower-left corner at canvas (100, 100): screen x 100–300,
// y 520–620; its sprite is 40 × 20 pixels.
class ImageTest : public ::testing::Test {
 protected:
  // Builds the one image that the fixture's tests then alter before running a frame. Its sprite
  // makes it draw as Quad commands, which carry a source rectangle in texture pixels. At 200 × 100
  // the image is five times the 40 × 20 sprite, so a source length is easy to tell from a
  // destination length.
  ImageTest() {
    image = ui.Panel(nullptr, "Image", {100, 100}, {200, 100}, Color::White());
    image->sprite = Sprite::WholeTexture(ui.h.MakeTexture(40, 20));
  }

  UiScene ui;
  Image* image = nullptr;
};

// One fill setting and the result expected from it. With quads at 0, dest and source are left
// empty and not compared. dest is in screen pixels and source in texture pixels, both measured
// from the top-left.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  int quads;
  Rect dest;
  Rect source;
};

// Takes the scene from ImageTest and only adds the parameter, hence WithParamInterface:
// TestWithParam would bring in a second Test base.
class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsTheFilledPartOfThePicture) {
  const FillCase& c = GetParam();
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillAmount = c.amount;
  ui.h.Step();
  auto quads = ui.Commands(DrawType::Quad);
  ASSERT_EQ(static_cast<int>(quads.size()), c.quads);
  // An empty fill draws no command at all, so there is nothing to index.
  if (c.quads == 0) return;
  // Picture and rectangle are cut by the same fraction, so the visible part is revealed and not
  // squeezed. A quarter from the left is 50 of 200 screen pixels and 10 of 40 texture pixels.
  ExpectRect(quads[0].rect, c.dest.x, c.dest.y, c.dest.width, c.dest.height);
  ExpectRect(quads[0].source, c.source.x, c.source.y, c.source.width, c.source.height);
}

// Origin 0 is the left or bottom edge and 1 the right or top. Filling half from the bottom shows
// texture rows 10 to 20, because rows count down from the top. Amounts outside the range are
// covered too: 7 counts as full, and NaN, which an ordinary clamp can let through since its
// comparisons are false, has to draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(
        FillCase{"QuarterFromLeft",
                 FillMethod::Horizontal,
                 0,
                 0.25f,
                 1,
                 {100, 520, 50, 100},
                 {0, 0, 10, 20}},
        FillCase{"QuarterFromRight",
                 FillMethod::Horizontal,
                 1,
                 0.25f,
                 1,
                 {250, 520, 50, 100},
                 {30, 0, 10, 20}},
        FillCase{"HalfFromBottom",
                 FillMethod::Vertical,
                 0,
                 0.5f,
                 1,
                 {100, 570, 200, 50},
                 {0, 10, 40, 10}},
        FillCase{
            "HalfFromTop", FillMethod::Vertical, 1, 0.5f, 1, {100, 520, 200, 50}, {0, 0, 40, 10}},
        FillCase{"Full", FillMethod::Horizontal, 0, 1.0f, 1, {100, 520, 200, 100}, {0, 0, 40, 20}},
        FillCase{"OverFullIsFull",
                 FillMethod::Vertical,
                 0,
                 7.0f,
                 1,
                 {100, 520, 200, 100},
                 {0, 0, 40, 20}},
        FillCase{"Empty", FillMethod::Horizontal, 0, 0.0f, 0, {}, {}},
        FillCase{"NotANumberIsEmpty", FillMethod::Horizontal, 0, std::nanf(""), 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// points lists the expected outline in order: the centre, the point where the sweep starts, the
// corners it passes, and the point where it ends.
struct RadialCase {
  const char* name;
  int origin;
  bool clockwise;
  float amount;
  std::vector<Vec2> points;
};

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, FansOutFromTheCentreAndTurnsAtTheCorners) {
  const RadialCase& c = GetParam();
  UiScene ui;
  // 100 × 100 at screen x 100–200, y 520–620, centre (150, 570).
  Image* dial = ui.Panel(nullptr, "Dial", {100, 100}, {100, 100}, Color::White());
  dial->sprite = Sprite::WholeTexture(ui.h.MakeTexture(8, 8));
  dial->type = ImageType::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = c.origin;
  dial->fillClockwise = c.clockwise;
  dial->fillAmount = c.amount;
  ui.h.Step();
  auto tris = ui.Commands(DrawType::Triangles);
  // The whole dial is one triangle list, however many corners it passes.
  ASSERT_EQ(tris.size(), 1u);
  auto vertices = ui.h.Frame().Vertices(tris[0]);
  // The counts must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(vertices.size(), c.points.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(vertices[i].position.x, c.points[i].x, 1e-3f);
    EXPECT_NEAR(vertices[i].position.y, c.points[i].y, 1e-3f);
    // The texture follows the position across the square.
    EXPECT_NEAR(vertices[i].uv.x, (c.points[i].x - 100) / 100, 1e-4f);
    // v is 0 at the top edge (y = 520) and 1 at the bottom (y = 620), so the picture stays fixed
    // while the fill sweeps over it.
    EXPECT_NEAR(vertices[i].uv.y, (c.points[i].y - 520) / 100, 1e-4f);
  }
  // A fan of n points has n - 2 triangles of three indices. Three quarters has 6 points, so 4
  // triangles and 12 indices.
  EXPECT_EQ(ui.h.Frame().Indices(tris[0]).size(), 3 * (c.points.size() - 2));
}

// Origin 0 starts at the bottom, 1 at the right and 2 at the top. An eighth from the top is 45
// degrees, which ends exactly in the corner (200, 520). That corner must appear once and not again
// as the end point, or an empty triangle would follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    ::testing::Values(
        RadialCase{"QuarterFromTopClockwise",
                   2,
                   true,
                   0.25f,
                   {{150, 570}, {150, 520}, {200, 520}, {200, 570}}},
        RadialCase{"EighthEndsInTheCorner", 2, true, 0.125f, {{150, 570}, {150, 520}, {200, 520}}},
        RadialCase{"QuarterFromTopAnticlockwise",
                   2,
                   false,
                   0.25f,
                   {{150, 570}, {150, 520}, {100, 520}, {100, 570}}},
        RadialCase{"QuarterFromBottomClockwise",
                   0,
                   true,
                   0.25f,
                   {{150, 570}, {150, 620}, {100, 620}, {100, 570}}},
        RadialCase{"ThreeQuartersFromRight",
                   1,
                   true,
                   0.75f,
                   {{150, 570}, {200, 570}, {200, 620}, {100, 620}, {100, 520}, {150, 520}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, SlicedKeepsTheCornersAndStretchesTheMiddle) {
  image->type = ImageType::Sliced;
  image->sliceBorder = {8, 4, 8, 4};
  ui.h.Step();
  auto quads = ui.Commands(DrawType::Quad);
  // Three rows of three, so index 4 is the centre and 8 the top-right corner.
  ASSERT_EQ(quads.size(), 9u);
  // Bottom row first; the bottom-left corner is the picture's last rows.
  ExpectRect(quads[0].rect, 100, 616, 8, 4);
  ExpectRect(quads[0].source, 0, 16, 8, 4);
  // The centre takes what the borders leave: 200 - 16 = 184 by 100 - 8 = 92 on screen, from 24 ×
  // 12 texture pixels. The corners keep their 8 × 4 size in both.
  ExpectRect(quads[4].rect, 108, 524, 184, 92);
  ExpectRect(quads[4].source, 8, 4, 24, 12);
  ExpectRect(quads[8].rect, 292, 520, 8, 4);
  ExpectRect(quads[8].source, 32, 0, 8, 4);

  image->fillCenter = false;
  // Smaller than its borders: they shrink together.
  image->Node().GetScript<RectTransform>()->sizeDelta = {8, 8};
  ui.h.Step();
  quads = ui.Commands(DrawType::Quad);
  ASSERT_EQ(quads.size(), 4u) << "edges of zero size and no centre";
  // Across, the borders need 8 + 8 = 16 but have 8, so they are halved to 4. Down, 4 + 4 fits
  // exactly and stays. The corners then fill the whole square, and the strips between them have no
  // size and are not drawn.
  ExpectRect(quads[0].rect, 100, 616, 4, 4);
}

TEST_F(ImageTest, PreserveAspectFitsThePictureInsideTheRectangle) {
  image->Node().GetScript<RectTransform>()->sizeDelta = {100, 100};
  image->preserveAspect = true;
  ui.h.Step();
  // The sprite is twice as wide as it is high, so the width limits it to 100 × 50. The 50 left
  // over is shared above and below: 520 + 25 = 545.
  ExpectRect(ui.Commands(DrawType::Quad).at(0).rect, 100, 545, 100, 50);
}

TEST_F(ImageTest, GroupAlphasMultiplyDownTheTree) {
  SceneNode* outer = &ui.Element(nullptr, "Outer", {}, {1280, 720})->Node();
  outer->AddScript<CanvasGroup>()->alpha = 0.5f;
  SceneNode* inner = &ui.Element(outer, "Inner", {}, {1280, 720})->Node();
  CanvasGroup* innerGroup = inner->AddScript<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  image->Node().SetParent(inner, false);
  image->color = {1, 0, 0, 0.8f};
  ui.h.Step();
  // The image's own alpha is multiplied by both groups: 0.8 × 0.5 × 0.5 = 0.2. Only alpha is
  // affected, so red stays at 1.
  EXPECT_NEAR(ui.Commands(DrawType::Quad).at(0).color.a, 0.2f, 1e-5f);
  EXPECT_EQ(ui.Commands(DrawType::Quad).at(0).color.r, 1.0f);
  innerGroup->ignoreParentGroups = true;
  ui.h.Step();
  // The outer group drops out, leaving 0.8 × 0.5 = 0.4.
  EXPECT_NEAR(ui.Commands(DrawType::Quad).at(0).color.a, 0.4f, 1e-5f);
  innerGroup->alpha = 0.0f;
  ui.h.Step();
  // A fully transparent image is left out of the frame and not drawn with zero alpha.
  EXPECT_TRUE(ui.Commands(DrawType::Quad).empty());
}

struct AlignCase {
  TextAlign align;
  Vec2 anchor;
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, AnchorsTheTextAtTheMatchingPointOfTheRectangle) {
  UiScene ui;
  Text* text = ui.Element(nullptr, "Label", {100, 100}, {200, 100})->Node().AddScript<Text>();
  text->text = "Level 3";
  text->alignment = GetParam().align;
  ui.h.Step();
  const DrawCommand* c = ui.h.Frame().FindText("Level 3");
  ASSERT_NE(c, nullptr);
  // For text, the command's x and y are the anchor point and not a top-left corner. The align
  // value goes with it and says on which side of that point the text lies. Right is halfway down
  // the right edge, at (300, 570).
  EXPECT_NEAR(c->rect.x, GetParam().anchor.x, 1e-3f);
  EXPECT_NEAR(c->rect.y, GetParam().anchor.y, 1e-3f);
  EXPECT_EQ(c->align, GetParam().align);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::TopLeft, {100, 520}},
                                           AlignCase{TextAlign::Top, {200, 520}},
                                           AlignCase{TextAlign::Center, {200, 570}},
                                           AlignCase{TextAlign::Right, {300, 570}},
                                           AlignCase{TextAlign::BottomLeft, {100, 620}},
                                           AlignCase{TextAlign::BottomRight, {300, 620}}));

TEST(TextTest, FontSizeScalesWithTheCanvasAndTheNode) {
  UiScene ui({2560, 1280});
  Text* text = ui.Element(nullptr, "Label", {0, 0}, {200, 50})->Node().AddScript<Text>();
  text->text = "x";
  text->fontSize = 20;
  text->fontStyle = FontStyle::Bold;
  text->color = Color::Yellow();
  ui.h.Step();
  // Width and height ratios of 2 and 1.778 blend to about 1.886, so size 20 is drawn at about 37.7
  // pixels. The node's scale of 2 then multiplies that again.
  const float s = std::sqrt(2.0f * 1280 / 720);
  const DrawCommand* c = ui.h.Frame().FindText("x");
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->pixelSize, 20 * s, 1e-3f);
  EXPECT_EQ(c->style, FontStyle::Bold);
  EXPECT_EQ(c->color, Color::Yellow());
  text->Node().SetLocalScale({2, 2, 1});
  ui.h.Step();
  EXPECT_NEAR(ui.h.Frame().FindText("x")->pixelSize, 40 * s, 1e-3f);
}

TEST(TextTest, ShadowAndOutlineAreDrawnUnderTheText) {
  UiScene ui;
  Text* text = ui.Element(nullptr, "Label", {100, 100}, {200, 100})->Node().AddScript<Text>();
  text->text = "CRIT!";
  text->color = {1, 0, 0, 0.5f};
  text->shadow = true;
  text->shadowDistance = {2, -2};
  text->outline = true;
  ui.h.Step();
  auto texts = ui.Commands(DrawType::Text);
  // The shadow comes first and the text itself last, which leaves four copies in between for the
  // outline. Later commands cover earlier ones, so the text must keep the last place.
  ASSERT_EQ(texts.size(), 6u);
  // Shadow two units right and two down (screen y grows downwards), at the text's alpha.
  EXPECT_NEAR(texts[0].rect.x, 102, 1e-3f);
  EXPECT_NEAR(texts[0].rect.y, 522, 1e-3f);
  // Half of the text's own alpha of 0.5, so the shadow fades along with the text.
  EXPECT_NEAR(texts[0].color.a, 0.25f, 1e-5f);
  EXPECT_EQ(texts[5].color, text->color);
  EXPECT_EQ(texts[5].rect.x, 100);
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::string shown;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

// Without a font the recording backend measures 0.55 em per character: 11 px at size 20.
TEST_P(TextWrapTest, BreaksLinesAtSpacesToFitTheWidth) {
  // At 11 pixels a character, 100 pixels hold nine. "one two" takes 77, adding " three" would need
  // 143, and "three four" needs 110, so each of the last two words gets its own line. A word too
  // long for the width has no space to break at and runs over the edge whole.
  const WrapCase& c = GetParam();
  UiScene ui;
  Text* text = ui.Element(nullptr, "Label", {0, 0}, {c.width, 300})->Node().AddScript<Text>();
  text->text = c.text;
  text->fontSize = 20;
  text->wrap = true;
  ui.h.Step();
  // Wrapping puts line breaks into the string and still issues one command, not one for each line.
  ASSERT_EQ(ui.Commands(DrawType::Text).size(), 1u);
  EXPECT_EQ(ui.h.Frame().Text(ui.Commands(DrawType::Text)[0]), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWrapTest,
                         ::testing::Values(WrapCase{"FitsOnOneLine", "one two", 100, "one two"},
                                           WrapCase{"BreaksAtSpaces", "one two three four", 100,
                                                    "one two\nthree\nfour"},
                                           WrapCase{"KeepsALongWordWhole", "unbreakableword ok", 50,
                                                    "unbreakableword\nok"},
                                           WrapCase{"KeepsLineBreaks", "a\nb c", 100, "a\nb c"},
                                           WrapCase{"BreaksBetweenWideCharacters",
                                                    "\xE6\x94\xBB\xE6\x92\x83\xE5\x8A\x9B", 45,
                                                    "\xE6\x94\xBB\xE6\x92\x83\n\xE5\x8A\x9B"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawOrderTest, UiIsDrawnOverSpritesInHierarchyAndCanvasOrder) {
  UiScene ui;
  SceneNode& cam = ui.h.GetScene().CreateNode("Camera");
  cam.AddScript<Camera>();
  SpriteRenderer* sprite = ui.h.GetScene().CreateNode("Sprite").AddScript<SpriteRenderer>();
  sprite->sprite = Sprite::WholeTexture(ui.h.MakeTexture(10, 10));
  // The red values serve as name tags: each panel has its own, so the list collected below shows
  // the drawing order directly.
  Image* parent = ui.Panel(nullptr, "Parent", {0, 0}, {50, 50}, {0.1f, 0, 0, 1});
  ui.Panel(&parent->Node(), "Child", {0, 0}, {10, 10}, {0.2f, 0, 0, 1});
  ui.Panel(nullptr, "Sibling", {0, 0}, {50, 50}, {0.3f, 0, 0, 1});
  SceneNode& top = ui.h.GetScene().CreateNode("TopCanvas");
  top.AddScript<Canvas>()->sortingOrder = 5;
  ui.Panel(&top, "OnTop", {0, 0}, {50, 50}, {0.4f, 0, 0, 1});
  SceneNode& under = ui.h.GetScene().CreateNode("UnderCanvas");
  under.AddScript<Canvas>()->sortingOrder = 1;
  // Created after the canvas with order 5 but given order 1, so sorting by creation instead of
  // sortingOrder would be noticed.
  ui.Panel(&under, "Under", {0, 0}, {50, 50}, {0.05f, 0, 0, 1});
  ui.h.Step();
  std::vector<float> reds;
  bool spriteSeen = false;
  for (const DrawCommand& c : ui.h.Frame().Commands()) {
    if (c.type == DrawType::Quad) spriteSeen = true;
    // The panels are at most 50 wide, so the width test leaves out large fills such as the
    // camera's background. The sprite has a texture and is drawn as a Quad, which must come before
    // any of these.
    if (c.type == DrawType::FillRect && c.rect.width < 100) {
      EXPECT_TRUE(spriteSeen) << "UI after the sprites";
      reds.push_back(c.color.r);
    }
  }
  // A parent precedes its child and the child precedes the parent's next sibling. The canvases
  // with orders 1 and 5 follow in that order.
  EXPECT_EQ(reds, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.05f, 0.4f}));
}

// Issues its labels anew from OnGUI, as immediate labels belong to no node and last for one frame
// only. The style is passed at each call, so changing its alignment affects only the labels that
// come after.
class LabelProbe : public Script {
 public:
  void OnGUI() override {
    GuiStyle style;
    style.fontSize = 14;
    style.textColor = {0, 0, 0.5f, 1};
    Gui::Label({0, 0, 1280, 14}, "16.7 ms (60 fps)", style);
    style.alignment = TextAlign::Center;
    Gui::Label({250, 0, 1280, 14}, "1280x720", style);
    Gui::Label({10, 20, 100, 20}, "plain", 12, Color::White());
  }
};

TEST(GuiTest, ImmediateLabelsAreDrawnInScreenPixelsAfterTheCanvases) {
  UiScene ui;
  ui.Panel(nullptr, "Panel", {0, 0}, {50, 50}, Color::Red());
  ui.h.GetScene().CreateNode("Probe").AddScript<LabelProbe>();
  ui.h.Step(2);
  const DrawList& frame = ui.h.Frame();
  const DrawCommand* readout = frame.FindText("16.7 ms (60 fps)");
  ASSERT_NE(readout, nullptr);
  EXPECT_EQ(readout->rect.x, 0);
  EXPECT_EQ(readout->rect.y, 0);
  EXPECT_EQ(readout->pixelSize, 14);
  EXPECT_EQ(readout->color, (Color{0, 0, 0.5f, 1}));
  // Stays at -1 if no red panel is drawn. The check below then fails, where a comparison with the
  // label's order alone would pass.
  int panelOrder = -1;
  for (const DrawCommand& c : frame.Commands()) {
    if (c.type == DrawType::FillRect && c.color == Color::Red()) panelOrder = c.order;
  }
  EXPECT_GE(panelOrder, 0);
  EXPECT_GT(readout->order, panelOrder);
  const DrawCommand* centred = frame.FindText("1280x720");
  // A centred label is anchored at the middle of its rectangle: 250 + 1280 / 2 = 890 across and 14
  // / 2 = 7 down. No canvas scale applies.
  EXPECT_EQ(centred->rect.x, 250 + 640);
  EXPECT_EQ(centred->rect.y, 7);
  EXPECT_EQ(frame.FindText("plain")->align, TextAlign::TopLeft);
  // Has to come last, because the static call takes away the renderer that the frames above were
  // drawn with.
  Services::SetRenderer(nullptr);
  Gui::Label({0, 0, 10, 10}, "nowhere", 12, Color::White());  // nothing to draw into: no-op
}

}  // namespace
}  // namespace rampart
