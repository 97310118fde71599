// The recording renderer, the draw list and the texture/sprite registries.
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"
#include "platform/render/utf8_text.h"

namespace rampart {
namespace {

// Pins down what the recording renderer keeps of a frame, how a draw list replays into another
// backend, and how the registries and text helpers treat good and bad input. Recording tests begin
// a frame, draw, and read CurrentFrame, or LastFrame once EndFrame has run. Strings, vertices and
// indices are looked up through the DrawList that holds the command, not through the command
// alone. The global texture registry is shared by the process, so the fixture empties it around
// each test; the registry tests use local registries instead.
class RecordingRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { TextureRegistry::Global().Clear(); }
  void TearDown() override { TextureRegistry::Global().Clear(); }

  // Fills the whole texture with one colour; the tests that use it care about the id and the size,
  // not the picture.
  TextureId MakeTexture(int w, int h, uint32_t colour = 0xff0000ffu) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, colour);
    return backend.CreateTexture(w, h, pixels.data());
  }

  RecordingRenderBackend backend{{640, 360}};
};

TEST_F(RecordingRenderTest, KeepsEachCallOfTheFrameInOrderWithItsArguments) {
  TextureId tex = MakeTexture(8, 4);
  backend.BeginFrame(Color::Hex(0x102030));
  backend.FillRect({1, 2, 30, 40}, Color::Red());
  backend.DrawRectOutline({5, 6, 7, 8}, Color::Green(), 2.0f);
  backend.DrawLine({0, 0}, {10, 10}, Color::White(), 3.0f);
  TextureQuad quad;
  quad.texture = tex;
  quad.dest = {100, 50, 16, 8};
  quad.rotation = 30.0f;
  quad.flipX = true;
  quad.tint = Color{1, 1, 1, 0.5f};
  backend.DrawQuad(quad);
  backend.SetClipRect({0, 0, 100, 100});
  backend.DrawText("Level 3", 320, 10, 24, Color::Yellow(), TextAlign::Top, FontStyle::Bold);
  backend.ClearClipRect();
  const DrawList& frame = backend.CurrentFrame();
  // Seven calls follow BeginFrame. Beginning the frame is not a command itself: its colour is read
  // through ClearColor below.
  ASSERT_EQ(frame.Size(), 7u);
  const std::vector<DrawCommand>& c = frame.Commands();
  EXPECT_EQ(c[0].type, DrawType::FillRect);
  EXPECT_EQ(c[0].rect.width, 30);
  EXPECT_EQ(c[0].color, Color::Red());
  EXPECT_EQ(c[1].thickness, 2.0f);
  EXPECT_EQ(c[2].to, Vec2(10, 10));
  EXPECT_EQ(c[3].texture, tex);
  EXPECT_EQ(c[3].rotation, 30.0f);
  EXPECT_TRUE(c[3].flipX);
  EXPECT_FALSE(c[3].flipY);
  // A quad's tint is kept in the command's general colour field.
  EXPECT_EQ(c[3].color.a, 0.5f);
  EXPECT_EQ(c[4].type, DrawType::SetClip);
  EXPECT_EQ(frame.Text(c[5]), "Level 3");
  EXPECT_EQ(c[5].align, TextAlign::Top);
  EXPECT_EQ(c[5].style, FontStyle::Bold);
  // DrawText was given only a point, so the recorder itself must have worked out the text's
  // extent.
  EXPECT_GT(c[5].rect.width, 0.0f);
  EXPECT_EQ(c[6].type, DrawType::ClearClip);
  for (size_t i = 0; i < c.size(); ++i)
    EXPECT_EQ(c[i].order, static_cast<int>(i));
  EXPECT_EQ(backend.ClearColor(), Color::Hex(0x102030));
}

// Recording goes into the current frame, and EndFrame hands that over as the last one. While the
// second frame is being drawn, LastFrame must therefore still show the first.
TEST_F(RecordingRenderTest, EndFrameMovesTheFrameToLastFrameAndStartsEmpty) {
  backend.BeginFrame(Color::Black());
  backend.DrawText("first", 0, 0, 10, Color::White());
  backend.EndFrame();
  backend.BeginFrame(Color::Black());
  backend.DrawText("second", 0, 0, 10, Color::White());
  EXPECT_NE(backend.LastFrame().FindText("first"), nullptr);
  EXPECT_EQ(backend.LastFrame().FindText("second"), nullptr);
  // A match on part of the string: "eco" lies inside "second".
  EXPECT_NE(backend.CurrentFrame().FindTextContaining("eco"), nullptr);
  backend.EndFrame();
  EXPECT_EQ(backend.FrameCount(), 2);
  EXPECT_NE(backend.LastFrame().FindText("second"), nullptr);
  EXPECT_TRUE(backend.CurrentFrame().Empty());
}

TEST_F(RecordingRenderTest, TrianglesKeepTheirOwnVerticesWhenSeveralAreRecorded) {
  const Vertex a[3] = {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}};
  const Vertex b[4] = {{{5, 5}, {0, 0}}, {{6, 5}, {1, 0}}, {{6, 6}, {1, 1}}, {{5, 6}, {0, 1}}};
  // Two triangles that share the edge from vertex 0 to vertex 2 and together cover the square.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  backend.BeginFrame(Color::Black());
  backend.DrawTriangles(kNoTexture, a);
  // Texture 7 was never created; the recorder notes the id all the same.
  backend.DrawTriangles(7, b, idx);
  const DrawList& f = backend.CurrentFrame();
  ASSERT_EQ(f.Count(DrawType::Triangles), 2);
  EXPECT_EQ(f.Vertices(f.Commands()[0]).size(), 3u);
  // Triangles drawn without indices stay without them; none are made up while recording.
  EXPECT_TRUE(f.Indices(f.Commands()[0]).empty());
  auto second = f.Vertices(f.Commands()[1]);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[2].position, Vec2(6, 6));
  // Indices stay relative to their own batch: the last one is still 3, not 6 as it would be if
  // counted on from the three vertices of the first batch.
  EXPECT_EQ(f.Indices(f.Commands()[1])[5], 3);
  EXPECT_EQ(f.CountTexture(7), 1);
}

// Builds a list by hand with one command of each of four kinds and plays it into the recorder, so
// any argument lost on the way through the backend calls shows up as a difference.
TEST_F(RecordingRenderTest, ReplayIntoAnotherBackendReproducesTheFrame) {
  TextureId tex = MakeTexture(4, 4);
  DrawList list;
  list.AddFillRect({0, 0, 5, 5}, Color::Red());
  TextureQuad q;
  q.texture = tex;
  q.source = {1, 1, 2, 2};
  q.dest = {3, 4, 5, 6};
  q.pivot = {0.25f, 0.75f};
  q.flipY = true;
  list.AddQuad(q);
  list.AddText("hi\nthere", 1, 2, 12, Color::White(), TextAlign::Center, FontStyle::Regular, {});
  const Vertex tri[3] = {};
  list.AddTriangles(tex, tri, {});
  backend.BeginFrame(Color::Black());
  list.Replay(backend);
  const DrawList& got = backend.CurrentFrame();
  ASSERT_EQ(got.Size(), list.Size());
  // QuadOf turns a recorded command back into the quad that would be passed to DrawQuad.
  TextureQuad back = DrawList::QuadOf(got.Commands()[1]);
  EXPECT_EQ(back.source.x, 1);
  EXPECT_EQ(back.pivot, Vec2(0.25f, 0.75f));
  EXPECT_TRUE(back.flipY);
  EXPECT_EQ(got.Text(got.Commands()[2]), "hi\nthere");
  EXPECT_EQ(got.Vertices(got.Commands()[3]).size(), 3u);
}

TEST_F(RecordingRenderTest, DrawSpriteTurnsTheWorldPivotIntoAScreenPivot) {
  TextureId tex = MakeTexture(32, 16);
  // The sprite's pivot counts y upwards and the screen's downwards, so 0 at the bottom becomes 1 -
  // 0 = 1 in the command.
  Sprite s = Sprite::WholeTexture(tex, {0.5f, 0.0f});
  backend.BeginFrame(Color::Black());
  backend.DrawSprite(s, {10, 10, 32, 16}, 45.0f, false, true);
  const DrawCommand& c = backend.CurrentFrame().Commands()[0];
  EXPECT_EQ(c.source.width, 32);
  EXPECT_EQ(c.pivot, Vec2(0.5f, 1.0f));  // bottom-centre of the sprite = bottom of dest
  EXPECT_TRUE(c.flipY);
  // 32 pixels become 0.32 world units, that is 100 pixels to a unit.
  EXPECT_EQ(s.WorldSize(), Vec2(0.32f, 0.16f));
}

TEST_F(RecordingRenderTest, WithoutAnInnerBackendThereAreNoPixels) {
  std::vector<uint32_t> pixels;
  int w = -1, h = -1;
  EXPECT_FALSE(backend.ReadPixels(pixels, w, h));
  // The size still comes from the constructor, so layout code can run without a real renderer.
  EXPECT_EQ(backend.OutputSize(), (PixelSize{640, 360}));
}

TEST(TextureRegistryTest, RefusesBadSizesAndTracksRevisions) {
  TextureRegistry reg;
  LogCapture log;
  uint32_t px[4] = {1, 2, 3, 4};
  // The refused cases are a zero side, a negative side, missing pixels and a side one above the
  // limit. Each returns kNoTexture and creates nothing.
  EXPECT_EQ(reg.Create(0, 2, px), kNoTexture);
  EXPECT_EQ(reg.Create(2, -1, px), kNoTexture);
  EXPECT_EQ(reg.Create(2, 2, nullptr), kNoTexture);
  EXPECT_EQ(reg.Create(TextureRegistry::kMaxSide + 1, 1, px), kNoTexture);
  EXPECT_TRUE(log.ContainsFragment("refused"));
  TextureId a = reg.Create(2, 2, px);
  ASSERT_NE(a, kNoTexture);
  uint64_t before = reg.Get(a).revision;
  uint32_t next[4] = {9, 9, 9, 9};
  EXPECT_TRUE(reg.Update(a, next));
  // The revision must grow with each change of the pixels, so that a holder of a copy can tell
  // that it is out of date.
  EXPECT_GT(reg.Get(a).revision, before);
  EXPECT_EQ(reg.Get(a).pixels[3], 9u);
  // A destroyed id may come back, but never with a revision seen before.
  uint64_t last = reg.Get(a).revision;
  reg.Destroy(a);
  EXPECT_FALSE(reg.Contains(a));
  // Asking for a destroyed id gives an entry with revision 0 instead of failing.
  EXPECT_EQ(reg.Get(a).revision, 0u);
  TextureId b = reg.Create(1, 1, px);
  // Even if b gets the id of a, its revision is higher, so a copy remembered by id and revision
  // cannot be mistaken for the new texture.
  EXPECT_GT(reg.Get(b).revision, last);
  EXPECT_FALSE(reg.Update(999, px));
}

TEST(SpriteRegistryTest, FindsByNameAndWarnsForUnknownNames) {
  SpriteRegistry reg;
  Sprite s;
  s.texture = 3;
  s.rect = {0, 0, 10, 10};
  reg.Register("archer/idle", s);
  ASSERT_NE(reg.Find("archer/idle"), nullptr);
  EXPECT_EQ(reg.Find("archer/idle")->texture, 3u);
  // Capture starts only now, so the message found below comes from the failed Get.
  LogCapture log;
  // Get returns an invalid sprite for an unknown name, so the caller needs no null check but
  // should test IsValid before relying on it.
  EXPECT_FALSE(reg.Get("nope").IsValid());
  EXPECT_TRUE(log.ContainsFragment("nope"));
}

TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytes) {
  struct Case {
    const char* text;
    std::vector<char32_t> expected;
  };
  // Malformed input costs one replacement character per byte, after which decoding resumes at the
  // next byte. D0 96 gives (0x10 << 6) | 0x16 = 0x416, while C0 AF would give 0x2F, which fits in
  // one byte, and is refused for that.
  const Case cases[] = {
      {"A", {U'A'}},
      {"\xD0\x96", {0x416}},                                                     // Cyrillic Zhe
      {"\xE6\x88\x98", {0x6218}},                                                // CJK
      {"\xF0\x9F\x98\x80", {0x1F600}},                                           // four bytes
      {"\xC0\xAF", {kReplacementChar, kReplacementChar}},                        // overlong
      {"\xED\xA0\x80", {kReplacementChar, kReplacementChar, kReplacementChar}},  // surrogate
      {"\xE6\x88", {kReplacementChar, kReplacementChar}},                        // truncated
      {"\xFF"
       "a",
       {kReplacementChar, U'a'}},
  };
  for (const Case& c : cases) {
    std::string_view s(c.text);
    std::vector<char32_t> got;
    size_t pos = 0;
    // DecodeUtf8 moves the position itself and must advance on bad bytes too, or this loop would
    // not end.
    while (pos < s.size())
      got.push_back(DecodeUtf8(s, pos));
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(Utf8Test, ApproximateSizeCountsLinesAndWideCharacters) {
  // Four narrow characters at size 10 are 22 wide, or 0.55 of the size each; an ideograph takes
  // the full size, so two are 20 wide.
  Vec2 narrow = ApproximateTextSize("abcd", 10);
  Vec2 wide = ApproximateTextSize("\xE6\x88\x98\xE6\x88\x98", 10);  // two ideographs
  Vec2 two = ApproximateTextSize("ab\nabcd", 10);
  EXPECT_FLOAT_EQ(narrow.x, 22.0f);
  EXPECT_FLOAT_EQ(wide.x, 20.0f);
  // The widest line sets the width, and each line adds the same height.
  EXPECT_FLOAT_EQ(two.x, narrow.x);
  EXPECT_FLOAT_EQ(two.y, 2 * narrow.y);
  // Empty text has no height either, not that of one blank line.
  EXPECT_EQ(ApproximateTextSize("", 10), Vec2());
}

TEST(TextAlignTest, OffsetsPutTheAnchorOnTheNamedPoint) {
  const Vec2 size{100, 20};
  // The offset is added to the anchor to find the block's top-left corner: centring a 100x20 block
  // moves it by -50 and -10.
  EXPECT_EQ(TextAlignOffset(TextAlign::TopLeft, size), Vec2(0, 0));
  EXPECT_EQ(TextAlignOffset(TextAlign::Center, size), Vec2(-50, -10));
  EXPECT_EQ(TextAlignOffset(TextAlign::BottomRight, size), Vec2(-100, -20));
  EXPECT_EQ(TextAlignOffset(TextAlign::Top, size), Vec2(-50, 0));
  // Places a 40-wide line in a 100-wide block: right-aligned it starts at 100 - 40 = 60. Bottom is
  // centred horizontally, so it starts at half of that, 30.
  EXPECT_EQ(TextLineOffset(TextAlign::Right, 100, 40), 60);
  EXPECT_EQ(TextLineOffset(TextAlign::Bottom, 100, 40), 30);
  EXPECT_EQ(TextLineOffset(TextAlign::Left, 100, 40), 0);
}

}  // namespace
}  // namespace rampart
