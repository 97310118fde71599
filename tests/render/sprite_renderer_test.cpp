// Sprite renderers seen through the camera: screen rectangles, turning, mirroring, colours,
// scrolling offsets, the foliage bend, and the draw order of the render pass.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

using testing::RenderHarness;

// 1280 × 720 with half height 5: 72 px per world unit, the world origin at (640, 360).
class SpriteRendererTest : public ::testing::Test {
 protected:
  // The half height is left at the camera's default, so the pixel positions expected in these
  // tests depend on that default staying 5. At 100 pixels per unit the 100 × 50 texture makes a
  // sprite of 1 × 0.5 units.
  SpriteRendererTest() {
    SceneNode& cam = h.GetScene().CreateNode("Camera");
    cam.SetPosition({0, 0, -10});
    camera = cam.AddScript<Camera>();
    texture = h.MakeTexture(100, 50);
  }

  // The pivot is a fraction of the sprite measured from its lower left, so {0.5, 0} puts the node
  // at the feet. Nothing is drawn until the next step, which lets a test adjust the returned
  // renderer first.
  SpriteRenderer* MakeSprite(Vec3 at, Vec2 pivot = {0.5f, 0.5f}, float ppu = 100.0f) {
    SceneNode& node = h.GetScene().CreateNode("Sprite");
    node.SetPosition(at);
    SpriteRenderer* r = node.AddScript<SpriteRenderer>();
    r->sprite = Sprite::WholeTexture(texture, pivot, ppu);
    return r;
  }

  // Copies the quads in the order they were drawn, so a result stays usable after another step.
  // Background fills, debug shapes and bent sprites, which are drawn as triangles, are left out.
  std::vector<DrawCommand> Quads() const {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : h.Frame().Commands()) {
      if (c.type == DrawType::Quad) out.push_back(c);
    }
    return out;
  }

  RenderHarness h;
  Camera* camera = nullptr;
  TextureId texture = kNoTexture;
};

// A failure in here is reported at the helper's own lines, so a test that calls it in a loop needs
// a trace to show which item failed.
void ExpectRect(const Rect& r, float x, float y, float w, float hgt) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, hgt, 1e-3f);
}

TEST_F(SpriteRendererTest, FillsTheViewWithTheBackgroundThenDrawsTheSpriteAtItsScreenRect) {
  camera->backgroundColor = Color::Hex(0x204060);
  MakeSprite({1, 0, 0});
  h.Step();
  const auto& commands = h.Frame().Commands();
  // Stops the test before commands[0] is read from a frame that is too short.
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0].type, DrawType::FillRect);
  EXPECT_EQ(commands[0].color, Color::Hex(0x204060));
  ExpectRect(commands[0].rect, 0, 0, 1280, 720);
  auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // 100 × 50 px at 100 px per unit is 1 × 0.5 units, 72 × 36 px, centred on x = 1.
  ExpectRect(quads[0].rect, 712 - 36, 360 - 18, 72, 36);
  EXPECT_EQ(quads[0].texture, texture);
  EXPECT_FLOAT_EQ(quads[0].rotation, 0.0f);
  EXPECT_FALSE(quads[0].flipX);

  camera->clearFlags = CameraClear::Nothing;
  h.Step();
  // Counts over the whole frame, so nothing else in this scene may draw a filled rectangle either.
  EXPECT_EQ(h.Frame().Count(DrawType::FillRect), 0);
}

// The destination is the rectangle before turning; the rotation is then applied about its centre.
// Feet pivot turned by 90: the centre, 18 px above the node at (640, 342), swings to (622, 360),
// so the unturned 72 × 36 rectangle starts at (586, 342).
struct PlacementCase {
  const char* name;
  Vec2 pivot;
  Vec3 scale;
  Vec3 euler;
  bool flipX;
  Rect dest;
  float rotation;
  bool drawnFlipped;
};

class SpritePlacementTest : public SpriteRendererTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, PlacesTurnsAndMirrorsAboutThePivot) {
  const PlacementCase& c = GetParam();
  SpriteRenderer* r = MakeSprite({0, 0, 0}, c.pivot);
  // Flipping and a yaw of 180 mirror about the pivot, not the centre, so the rectangle moves too.
  // With the pivot at 0.25 the node is 18 px from the left edge, which puts that edge at 622;
  // mirrored, it is 18 px from the right edge, and the left one moves to 640 + 18 - 72 = 586.
  r->flipX = c.flipX;
  r->Node().SetLocalScale(c.scale);
  r->Node().SetLocalEulerAngles(c.euler);
  h.Step();
  auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  ExpectRect(quads[0].rect, c.dest.x, c.dest.y, c.dest.width, c.dest.height);
  // The remainder folds whole turns away, so 270 and -90 count as the same angle.
  EXPECT_NEAR(std::remainder(quads[0].rotation - c.rotation, 360.0f), 0.0f, 1e-2f);
  EXPECT_EQ(quads[0].flipX, c.drawnFlipped);
  // Vertical mirroring is never passed on as flipY in these cases: a negative y scale comes out as
  // flipX with a half turn, which gives the same picture.
  EXPECT_FALSE(quads[0].flipY);
}

// The node sits at the screen centre (640, 360); the sprite is 72 × 36 px unscaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacementTest,
    ::testing::Values(
        PlacementCase{
            "CentredPivot", {0.5f, 0.5f}, {1, 1, 1}, {}, false, {604, 342, 72, 36}, 0, false},
        PlacementCase{"FeetPivotStandsOnTheNode",
                      {0.5f, 0},
                      {1, 1, 1},
                      {},
                      false,
                      {604, 324, 72, 36},
                      0,
                      false},
        PlacementCase{"ScaleStretches",
                      {0.5f, 0.5f},
                      {2, 0.5f, 1},
                      {},
                      false,
                      {640 - 72, 360 - 9, 144, 18},
                      0,
                      false},
        // Counter-clockwise in the world is anticlockwise on screen: -90 in the backend's
        // clockwise degrees; the centre swings left of the feet.
        PlacementCase{"TurnedAboutTheFeet",
                      {0.5f, 0},
                      {1, 1, 1},
                      {0, 0, 90},
                      false,
                      {622 - 36, 342, 72, 36},
                      -90,
                      false},
        PlacementCase{"YawMirrorsAboutThePivot",
                      {0.25f, 0.5f},
                      {1, 1, 1},
                      {0, 180, 0},
                      false,
                      {586, 342, 72, 36},
                      0,
                      true},
        PlacementCase{"FlipXMirrorsAboutThePivot",
                      {0.25f, 0.5f},
                      {1, 1, 1},
                      {},
                      true,
                      {586, 342, 72, 36},
                      0,
                      true},
        PlacementCase{"YawAndFlipCancel",
                      {0.25f, 0.5f},
                      {1, 1, 1},
                      {0, 180, 0},
                      true,
                      {622, 342, 72, 36},
                      0,
                      false},
        // Upside down is mirrored across and turned half round.
        PlacementCase{"NegativeYScaleTurnsUpsideDown",
                      {0.5f, 0.5f},
                      {1, -1, 1},
                      {},
                      false,
                      {604, 342, 72, 36},
                      180,
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// 100 px at 50 per unit is 2 units, doubled by the scale to 4; the height is 50 ÷ 50 = 1. At 72 px
// per unit that makes 288 × 72 on screen.
TEST_F(SpriteRendererTest, WorldSizeComesFromPixelsPerUnitTimesScale) {
  SpriteRenderer* r = MakeSprite({0, 0, 0}, {0.5f, 0.5f}, 50.0f);
  r->Node().SetLocalScale({2, 1, 1});
  EXPECT_NEAR(r->WorldBounds().width, 4.0f, 1e-5f);
  EXPECT_NEAR(r->WorldBounds().height, 1.0f, 1e-5f);
  h.Step();
  ExpectRect(Quads().at(0).rect, 640 - 144, 360 - 36, 288, 72);
}

TEST_F(SpriteRendererTest, TintIsRendererColourTimesMaterialColour) {
  SpriteRenderer* r = MakeSprite({0, 0, 0});
  r->color = {1, 0.5f, 1, 1};
  r->material.color = {0.5f, 1, 1, 0.5f};
  h.Step();
  // The product is taken channel by channel, alpha included: 1 × 0.5, 0.5 × 1, 1 × 1 and 1 × 0.5.
  EXPECT_EQ(Quads().at(0).color, (Color{0.5f, 0.5f, 1, 0.5f}));
  // The material's alpha is still 0.5, but the product is now 0, and a fully transparent sprite
  // must give no quad at all.
  r->color.a = 0;
  h.Step();
  EXPECT_TRUE(Quads().empty());
}

TEST_F(SpriteRendererTest, DrawsInLayerThenOrderThenCreationOrder) {
  // x positions tell the sprites apart on screen.
  SpriteRenderer* a = MakeSprite({0, 0, 0});
  SpriteRenderer* b = MakeSprite({1, 0, 0});
  SpriteRenderer* c = MakeSprite({2, 0, 0});
  SpriteRenderer* d = MakeSprite({3, 0, 0});
  SpriteRenderer* e = MakeSprite({4, 0, 0});
  // Layer outranks order: e comes first from layer -1 despite its order of 100, and c last from
  // layer 1 despite -10. Within layer 0, b's -1 goes before the two fives, and a precedes d
  // because it was created earlier.
  a->sortingOrder = 5;
  b->sortingOrder = -1;
  c->sortingLayer = 1;
  c->sortingOrder = -10;
  d->sortingOrder = 5;
  e->sortingLayer = -1;
  e->sortingOrder = 100;
  // Re-enabling must not move a renderer in the order.
  a->SetEnabled(false);
  a->SetEnabled(true);
  h.Step();
  std::vector<float> xs;
  // Turns each quad's centre back into its world x, for example (712 - 640) ÷ 72 = 1. Rounding
  // removes float error, so the lists can be compared exactly.
  for (const DrawCommand& q : Quads())
    xs.push_back(std::round((q.rect.Center().x - 640) / 72));
  EXPECT_EQ(xs, (std::vector<float>{4, 1, 0, 3, 2}));
  EXPECT_EQ(h.GetScene().GetSystem<RenderSystem>()->SpritesDrawn(), 5);
}

TEST_F(SpriteRendererTest, SkipsHiddenSpritesAndSpritesOutsideTheView) {
  // The view reaches only 640 ÷ 72 = 8.89 units to either side. The other four sprites lie inside
  // it, so each of them can be missing only for the reason set up below.
  SpriteRenderer* offscreen = MakeSprite({20, 0, 0});
  SpriteRenderer* inactive = MakeSprite({0, 0, 0});
  SpriteRenderer* disabled = MakeSprite({0, 1, 0});
  SpriteRenderer* culledLayer = MakeSprite({0, -1, 0});
  SpriteRenderer* empty = MakeSprite({1, 1, 0});
  inactive->Node().SetActive(false);
  disabled->SetEnabled(false);
  culledLayer->Node().SetLayer(5);
  // Clears only bit 5, so sprites on other layers stay visible to this camera.
  camera->cullingMask = ~(1u << 5);
  empty->sprite = Sprite{};
  h.Step();
  EXPECT_TRUE(Quads().empty());
  // The edge of the view still counts as inside.
  offscreen->Node().SetPosition({640.0f / 72 + 0.49f, 0, 0});
  inactive->Node().SetActive(true);
  h.Step();
  // The moved sprite and the reactivated one; the disabled, masked and empty ones must still be
  // missing.
  EXPECT_EQ(Quads().size(), 2u);
}

// Destinations are in screen pixels and sources in texture pixels. The two lists pair up by index
// and follow the order in which the pieces are drawn.
struct OffsetCase {
  const char* name;
  Vec2 offset;
  std::vector<Rect> dests;
  std::vector<Rect> sources;
};

class SpriteOffsetTest : public SpriteRendererTest,
                         public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(SpriteOffsetTest, ScrollsThePictureAndWrapsItAround) {
  const OffsetCase& c = GetParam();
  SpriteRenderer* r = MakeSprite({0, 0, 0});
  // Only the fraction of a whole turn matters, so (2, -1) acts as no offset and -0.25 as 0.75. At
  // 0.25 the picture starts at column 25: the remaining 75 columns fill 54 px, and the 25 wrapped
  // ones fill the last 18.
  r->material.mainTextureOffset = c.offset;
  h.Step();
  auto quads = Quads();
  ASSERT_EQ(quads.size(), c.dests.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    // Puts the piece's index into failure messages from ExpectRect.
    SCOPED_TRACE(i);
    const Rect& d = c.dests[i];
    const Rect& s = c.sources[i];
    ExpectRect(quads[i].rect, d.x, d.y, d.width, d.height);
    ExpectRect(quads[i].source, s.x, s.y, s.width, s.height);
  }
}

// The sprite covers (604, 342)–(676, 378); the texture is 100 × 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteOffsetTest,
    ::testing::Values(OffsetCase{"None", {0, 0}, {{604, 342, 72, 36}}, {{0, 0, 100, 50}}},
                      OffsetCase{
                          "WholeTurnsAreNone", {2, -1}, {{604, 342, 72, 36}}, {{0, 0, 100, 50}}},
                      OffsetCase{"QuarterAcross",
                                 {0.25f, 0},
                                 {{604, 342, 54, 36}, {658, 342, 18, 36}},
                                 {{25, 0, 75, 50}, {0, 0, 25, 50}}},
                      OffsetCase{"NegativeWrapsTheOtherWay",
                                 {-0.25f, 0},
                                 {{604, 342, 18, 36}, {622, 342, 54, 36}},
                                 {{75, 0, 25, 50}, {0, 0, 75, 50}}},
                      // Up is the other way round in texture rows: the bottom of the sprite shows
                      // the upper rows.
                      OffsetCase{"HalfUp",
                                 {0, 0.5f},
                                 {{604, 360, 72, 18}, {604, 342, 72, 18}},
                                 {{0, 0, 100, 25}, {0, 25, 100, 25}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteRendererTest, FoliageEffectBendsTheTopWithTheSkewAndKeepsTheBaseInPlace) {
  SpriteRenderer* r = MakeSprite({0, 0, 0}, {0.5f, 0});
  r->material.shader = SpriteShader::Foliage;
  h.Step();
  // The shader alone is not enough to bend: without its vectors the sprite goes through the
  // ordinary quad path.
  ASSERT_EQ(Quads().size(), 1u) << "no foliage properties yet: drawn plain";

  // Speed and time are zero, so the picture does not depend on when the frame is drawn.
  r->material.SetVector("_FoliageShake", {0, 2, 1, 0});
  r->material.SetVector("_FoliageZoneApplicationAndTime", {0, 1, 0, 0});
  h.Step();
  const DrawList& frame = h.Frame();
  ASSERT_EQ(frame.Count(DrawType::Triangles), 1);
  const DrawCommand* tri = nullptr;
  for (const DrawCommand& c : frame.Commands()) {
    if (c.type == DrawType::Triangles) tri = &c;
  }
  auto vertices = frame.Vertices(*tri);
  // The indexes used below rely on this layout: 0 and 1 are the left and right ends of the base,
  // 16 and 17 those of the top.
  ASSERT_EQ(vertices.size(), 18u);
  // Bottom row exactly on the sprite's base, top row pushed right (positive skew).
  EXPECT_NEAR(vertices[0].position.x, 604, 1e-3f);
  EXPECT_NEAR(vertices[1].position.x, 676, 1e-3f);
  EXPECT_NEAR(vertices[0].position.y, 360, 1e-3f);
  // The sway's phase depends on x, so the two top corners shift by different amounts; their mean
  // shows the lean. By the formula that is 2 × 1 × 0.05 × 0.5 units of height = 0.05 units, or 3.6
  // px.
  float topShift = (vertices[16].position.x - 604 + vertices[17].position.x - 676) * 0.5f;
  EXPECT_GT(topShift, 2.0f);
  // The loose tolerance leaves room for the top sinking a little as it leans.
  EXPECT_NEAR(vertices[16].position.y, 324, 0.5f);
  // Texture corners are kept.
  EXPECT_NEAR(vertices[0].uv.y, 1.0f, 1e-5f);
  // Texture v runs downwards: 1 at the base, 0 at the top.
  EXPECT_NEAR(vertices[17].uv.x, 1.0f, 1e-5f);
  EXPECT_NEAR(vertices[17].uv.y, 0.0f, 1e-5f);

  // The other way for a negative skew.
  r->material.SetVector("_FoliageShake", {0, -2, 1, 0});
  h.Step();
  // The command is looked up again because the earlier pointer belongs to the previous frame's
  // list.
  for (const DrawCommand& c : h.Frame().Commands()) {
    if (c.type == DrawType::Triangles) tri = &c;
  }
  EXPECT_LT(h.Frame().Vertices(*tri)[16].position.x, 604 - 2.0f);
}

TEST_F(SpriteRendererTest, MaterialPropertiesAreStoredByIdAndDefaultToZero) {
  Material m;
  int shake = Shader::PropertyToID("_FoliageShake");
  EXPECT_EQ(shake, Shader::PropertyToID("_FoliageShake"));
  EXPECT_NE(shake, Shader::PropertyToID("_FoliageRotation"));
  EXPECT_EQ(Shader::PropertyName(shake), "_FoliageShake");
  EXPECT_EQ(m.GetVector(shake), Vec4{});
  // Reading an unset property gives zeros without creating an entry.
  EXPECT_FALSE(m.HasProperty(shake));
  m.SetVector(shake, {1, 2, 3, 4});
  // Setting the same id again replaces the value, so the count at the end is 2: this vector and
  // the float.
  m.SetVector(shake, {5, 6, 7, 8});
  m.SetFloat(Shader::PropertyToID("_Amount"), 0.5f);
  // The lookup by name must reach the entry that was stored by id.
  EXPECT_EQ(m.GetVector("_FoliageShake"), (Vec4{5, 6, 7, 8}));
  EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Amount")), 0.5f);
  EXPECT_EQ(m.PropertyCount(), 2);
}

TEST_F(SpriteRendererTest, DebugShapesAreProjectedAndLastTheirDuration) {
  h.Step();
  RenderSystem& rs = *h.GetScene().GetSystem<RenderSystem>();
  // Given no duration, the line shows in one frame only. The rectangle's 0.05 carries it through
  // the second step and runs out within the three after that.
  rs.DrawDebugLine({0, 0}, {1, 1}, Color::Red());
  rs.DrawDebugRect({-1, -1, 2, 1}, Color::Green(), 0.05f);
  h.Step();
  ASSERT_EQ(h.Frame().Count(DrawType::Line), 1);
  ASSERT_EQ(h.Frame().Count(DrawType::OutlineRect), 1);
  for (const DrawCommand& c : h.Frame().Commands()) {
    if (c.type == DrawType::Line) {
      EXPECT_EQ(c.from, Vec2(640, 360));
      EXPECT_EQ(c.to, Vec2(712, 288));
    }
    // The world rectangle starts at its lower left (-1, -1), but the screen one starts at its
    // upper left: world (-1, 0) becomes (568, 360).
    if (c.type == DrawType::OutlineRect) ExpectRect(c.rect, 568, 360, 144, 72);
  }
  h.Step();
  EXPECT_EQ(h.Frame().Count(DrawType::Line), 0);
  EXPECT_EQ(h.Frame().Count(DrawType::OutlineRect), 1);
  h.Step(3);
  EXPECT_EQ(h.Frame().Count(DrawType::OutlineRect), 0);
  // Expired shapes must be removed from the list, not just left undrawn, or it would keep growing.
  EXPECT_EQ(rs.DebugShapeCount(), 0);
}

}  // namespace
}  // namespace rampart
