// The software renderer's shortcuts (kept stretched pictures, copies instead of blends for
// opaque pictures and opaque parts, the clear left out under an opaque fill or picture, only the
// inked part of a picture blended, tinted copies drawn by the backend itself) must draw exactly the
// pixels SDL's own path draws. Each case is drawn by two off-screen backends, one with the
// shortcuts and one without, over the same busy background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/textured_rect.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_scaled_cache.h"

namespace rampart {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A picture with every kind of pixel: transparent margins, soft edges, opaque middles.
std::vector<uint32_t> Picture(int w, int h, bool opaque) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto r = static_cast<uint8_t>(x * 255 / w);
      const auto g = static_cast<uint8_t>(y * 255 / h);
      const auto b = static_cast<uint8_t>((x * 7 + y * 13) % 256);
      const bool margin = x < 2 || y < 3 || x >= w - 2;
      const auto a = static_cast<uint8_t>(opaque ? 255 : margin ? 0 : (x * 31 + y * 17) % 256);
      px[static_cast<size_t>(y) * w + x] = PackRgba(r, g, b, a);
    }
  }
  return px;
}

struct Shortcut {
  const char* name;
  Rect source;  // in the 24x20 picture; empty: all of it
  Rect dest;
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();
  bool opaque = false;
  float rotation = 0.0f;
};

class SoftwareShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextureRegistry::Global().Clear();
    std::string error;
    fast = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, error);
    plain = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, error);
    ASSERT_NE(fast, nullptr) << error;
    ASSERT_NE(plain, nullptr) << error;
    plain->KeepStretchedPictures(false);
    plain->DrawTintedCopiesItself(false);
    plain->KeepBackdrops(false);
    // A kept backdrop would hide the pictures' own shortcuts: it has a test of its own.
    fast->KeepBackdrops(false);
    const std::vector<uint32_t> back = Picture(kWidth, kHeight, true);
    background = TextureRegistry::Global().Create(kWidth, kHeight, back.data());
  }
  void TearDown() override {
    fast.reset();
    plain.reset();
    TextureRegistry::Global().Clear();
  }

  // Three frames (a kept picture is made on the second), the last one read back.
  template <class Draw>
  std::vector<uint32_t> Frames(SdlRenderBackend& backend, Draw draw) {
    std::vector<uint32_t> px;
    for (int frame = 0; frame < 3; ++frame) {
      backend.BeginFrame(Color::Hex(0x203040));
      TextureQuad back;
      back.texture = background;
      back.dest = {0, 0, kWidth, kHeight};
      back.tint = {1, 1, 1, 0.5f};  // blended over the clear
      backend.DrawQuad(back);
      draw(backend);
      int w = 0, h = 0;
      if (frame == 2) {
        EXPECT_TRUE(backend.ReadPixels(px, w, h));
      }
      backend.EndFrame();
    }
    return px;
  }

  // Each case drawn as one quad of `softTex` (`solidTex` for the opaque ones) by both backends:
  // the same pixels.
  void ExpectSamePixels(std::span<const Shortcut> cases, TextureId softTex, TextureId solidTex) {
    for (const Shortcut& c : cases) {
      SCOPED_TRACE(c.name);
      TextureQuad q;
      q.texture = c.opaque ? solidTex : softTex;
      q.source = c.source;
      q.dest = c.dest;
      q.flipX = c.flipX;
      q.flipY = c.flipY;
      q.tint = c.tint;
      q.rotation = c.rotation;
      auto draw = [&](SdlRenderBackend& b) { b.DrawQuad(q); };
      EXPECT_EQ(Differing(Frames(*fast, draw), Frames(*plain, draw)), 0);
    }
  }

  static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      n += a[i] != b[i];
    return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
  }

  std::unique_ptr<SdlRenderBackend> fast;
  std::unique_ptr<SdlRenderBackend> plain;
  TextureId background = kNoTexture;
};

TEST_F(SoftwareShortcutsTest, ScaledQuadsDrawTheSamePixelsAsSdlsOwnScaling) {
  const std::vector<uint32_t> soft = Picture(24, 20, false);
  const std::vector<uint32_t> solid = Picture(24, 20, true);
  const TextureId softTex = TextureRegistry::Global().Create(24, 20, soft.data());
  const TextureId solidTex = TextureRegistry::Global().Create(24, 20, solid.data());
  const Shortcut cases[] = {
      {"stretched inside the view", {}, {10, 10, 70, 50}},
      {"shrunk", {}, {20, 70, 17, 14}},
      {"past the left and top edges", {}, {-30, -12, 90, 60}},
      {"past the right and bottom edges", {}, {100, 80, 75, 51}},
      {"part of the picture", {4, 3, 12, 10}, {40, 20, 60, 47}},
      {"mirrored across", {}, {30, 30, 61, 45}, true},
      {"mirrored up and down, past an edge", {}, {120, -5, 50, 40}, false, true},
      {"mirrored both ways, part of it", {2, 2, 18, 15}, {5, 60, 55, 52}, true, true},
      {"tinted", {}, {15, 15, 80, 64}, false, false, {0.55f, 0.7f, 0.3f, 1.0f}},
      {"half transparent", {}, {-10, 40, 100, 70}, false, false, {1, 1, 1, 0.45f}},
      {"opaque, copied", {}, {-20, 30, 200, 50}, false, false, Color::White(), true},
      {"opaque, tinted", {}, {10, 5, 64, 64}, false, false, {0.3f, 0.5f, 0.9f, 1.0f}, true},
      {"opaque, half transparent", {}, {10, 5, 64, 64}, false, false, {1, 1, 1, 0.5f}, true},
      {"tinted and half transparent", {}, {12, 8, 70, 60}, false, false, {0.9f, 0.2f, 0.6f, 0.6f}},
      {"tinted, past the edges", {}, {-25, 70, 220, 70}, false, false, {0.1f, 0.06f, 0.06f, 0.85f}},
      {"tinted, part of the picture",
       {3, 2, 15, 14},
       {60, 10, 45, 40},
       false,
       false,
       {0.5f, 0.5f, 0.6f, 1.0f}},
      {"opaque, mirrored", {}, {50, 10, 80, 90}, true, false, Color::White(), true},
      {"opaque, turned", {}, {50, 40, 50, 30}, false, false, Color::White(), true, 30.0f},
      {"drawn 1:1", {}, {33, 44, 24, 20}},
      {"mirrored 1:1", {}, {33, 44, 24, 20}, true},
      {"mirrored both ways 1:1, part of it, past an edge",
       {2, 2, 18, 15},
       {150, 100, 18, 15},
       true,
       true},
      {"opaque, mirrored 1:1, tinted",
       {},
       {70, 44, 24, 20},
       true,
       false,
       {0.6f, 0.7f, 0.8f, 1.0f},
       true},
  };
  ExpectSamePixels(cases, softTex, solidTex);
  EXPECT_GT(fast->KeptStretchedPictures(), 0);
  EXPECT_EQ(plain->KeptStretchedPictures(), 0);
}

TEST_F(SoftwareShortcutsTest, OpaqueFillsAndTheLeftOutClearDrawTheSamePixels) {
  auto draw = [](SdlRenderBackend& b) {
    b.BeginFrame(Color::Hex(0x102030));  // the clear waits, then is made needless
    b.FillRect({-5, -5, kWidth + 10, kHeight + 10}, Color::Hex(0x8fc4e8));
    b.FillRect({10, 10, 50, 30}, Color{0.2f, 0.6f, 0.1f, 1.0f});
    b.FillRect({30, 20, 50, 30}, Color{1.0f, 0.2f, 0.1f, 0.4f});
    b.DrawLine({0, 100}, {150, 90}, Color::Red());
  };
  EXPECT_EQ(Differing(Frames(*fast, draw), Frames(*plain, draw)), 0);
  // A fill that does not cover everything leaves the clear in place.
  auto partial = [](SdlRenderBackend& b) {
    b.BeginFrame(Color::Hex(0x102030));
    b.FillRect({0, 0, kWidth - 1, kHeight}, Color::Hex(0x8fc4e8));
  };
  std::vector<uint32_t> px = Frames(*fast, partial);
  EXPECT_EQ(px[kWidth - 1], 0x102030ffu);
}

TEST_F(SoftwareShortcutsTest, ScrolledPicturesWrapAroundAsTheirPiecesDo) {
  // A scrolled picture drawn 1:1 shows the same pixels wrapped as the pieces would; stretched,
  // the kept picture is wrapped instead of each piece being stretched on its own.
  const std::vector<uint32_t> soft = Picture(40, 30, false);
  const TextureId tex = TextureRegistry::Global().Create(40, 30, soft.data());
  TextureQuad q;
  q.texture = tex;
  q.dest = {20, 30, 40, 30};
  auto wrapped = [&](SdlRenderBackend& b) { EXPECT_TRUE(b.DrawScrolledQuad(q, {0.25f, 0.5f})); };
  auto pieces = [&](SdlRenderBackend& b) {
    for (const auto& [sx, sy, dx, dy, w, h] :
         {std::array<float, 6>{10, 15, 0, 0, 30, 15}, std::array<float, 6>{0, 15, 30, 0, 10, 15},
          std::array<float, 6>{10, 0, 0, 15, 30, 15}, std::array<float, 6>{0, 0, 30, 15, 10, 15}}) {
      TextureQuad piece = q;
      piece.source = {sx, sy, w, h};
      piece.dest = {q.dest.x + dx, q.dest.y + dy, w, h};
      b.DrawQuad(piece);
    }
  };
  EXPECT_EQ(Differing(Frames(*fast, wrapped), Frames(*plain, pieces)), 0);
  // Stretched: kept once and wrapped from then on.
  q.dest = {-10, 10, 120, 90};
  Frames(*fast, wrapped);
  EXPECT_EQ(fast->KeptStretchedPictures(), 1);
  // No wrapping of its own without the shortcuts, nor for a mirrored quad.
  EXPECT_FALSE(plain->DrawScrolledQuad(q, {0.25f, 0.0f}));
  q.flipX = true;
  EXPECT_FALSE(fast->DrawScrolledQuad(q, {0.25f, 0.0f}));
}

// A lazy texture's pixels are let go once uploaded; keeping its stretched picture loads them
// once more, so that waits until the size has held for a while, and they are let go again.
TEST_F(SoftwareShortcutsTest, LazyTexturesAreLoadedOnceMoreOnlyForASizeThatHolds) {
  const std::vector<uint32_t> soft = Picture(24, 20, false);
  int loads = 0;
  const TextureId tex = TextureRegistry::Global().CreateLazy(24, 20, [&](std::span<uint32_t> px) {
    ++loads;
    std::copy(soft.begin(), soft.end(), px.begin());
    return true;
  });
  TextureQuad q;
  q.texture = tex;
  q.dest = {10, 10, 70, 50};
  auto frame = [&](SdlRenderBackend& b) {
    b.BeginFrame(Color::Black());
    b.DrawQuad(q);
    b.EndFrame();
  };
  // A size that changes every few frames (a bar sliding down) is never kept.
  for (int i = 0; i < 60; ++i) {
    q.dest.width = 70.0f - static_cast<float>(i / 5);
    frame(*fast);
  }
  EXPECT_EQ(fast->KeptStretchedPictures(), 0);
  EXPECT_EQ(loads, 1);  // the upload
  for (int i = 0; i < SdlScaledCache::kFramesToKeepLazy + 5; ++i)
    frame(*fast);
  EXPECT_EQ(fast->KeptStretchedPictures(), 1);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(TextureRegistry::Global().Get(tex).pixels.empty());
  std::vector<uint32_t> kept = Frames(*fast, [&](SdlRenderBackend& b) { b.DrawQuad(q); });
  EXPECT_EQ(Differing(kept, Frames(*plain, [&](SdlRenderBackend& b) { b.DrawQuad(q); })), 0);
}

// A size drawn every frame is kept even while many others come and go each frame (units'
// animation frames), each seen once: a lazy texture's size must hold for many frames in a row.
TEST_F(SoftwareShortcutsTest, ASizeThatHoldsIsKeptAmongSizesThatComeAndGo) {
  const std::vector<uint32_t> soft = Picture(24, 20, false);
  const TextureId lazy = TextureRegistry::Global().CreateLazy(24, 20, [&](std::span<uint32_t> px) {
    std::copy(soft.begin(), soft.end(), px.begin());
    return true;
  });
  const TextureId other = TextureRegistry::Global().Create(24, 20, soft.data());
  TextureQuad q;
  q.texture = lazy;
  q.dest = {10, 10, 70, 50};
  for (int frame = 0; frame < SdlScaledCache::kFramesToKeepLazy + 2; ++frame) {
    fast->BeginFrame(Color::Black());
    fast->DrawQuad(q);
    for (int i = 0; i < 100; ++i) {
      TextureQuad once;
      once.texture = other;
      once.dest = {0, 0, 40.0f + static_cast<float>(i), 40.0f + static_cast<float>(frame)};
      fast->DrawQuad(once);
    }
    fast->EndFrame();
  }
  // The lazy texture's picture is kept and still used; the others are let go after a while.
  for (int i = 0; i < 130; ++i) {
    fast->BeginFrame(Color::Black());
    fast->DrawQuad(q);
    fast->EndFrame();
  }
  EXPECT_EQ(fast->KeptStretchedPictures(), 1);
}

TEST_F(SoftwareShortcutsTest, UnusedPicturesAreLetGoAndChangedTexturesStretchedAgain) {
  std::vector<uint32_t> soft = Picture(24, 20, false);
  const TextureId tex = TextureRegistry::Global().Create(24, 20, soft.data());
  TextureQuad q;
  q.texture = tex;
  q.dest = {10, 10, 70, 50};
  auto draw = [&](SdlRenderBackend& b) { b.DrawQuad(q); };
  Frames(*fast, draw);
  EXPECT_EQ(fast->KeptStretchedPictures(), 1);
  // New pixels: the stretched copy of the old ones is never drawn again.
  for (uint32_t& p : soft)
    p ^= 0xff00ff00u;
  TextureRegistry::Global().Update(tex, soft.data());
  EXPECT_EQ(Differing(Frames(*fast, draw), Frames(*plain, draw)), 0);
  // A size seen only once is not kept.
  fast->BeginFrame(Color::Black());
  q.dest = {10, 10, 71, 50};
  fast->DrawQuad(q);
  fast->EndFrame();
  for (int frame = 0; frame < 130; ++frame) {
    fast->BeginFrame(Color::Black());
    fast->EndFrame();
  }
  EXPECT_EQ(fast->KeptStretchedPictures(), 0);
}

// Mirrored 1:1 copies (a unit facing the other way) are kept mirrored instead of being mirrored
// by the renderer into a temporary picture on every draw, with the same pixels.
TEST_F(SoftwareShortcutsTest, MirroredCopiesAtTheirOwnSizeDrawTheSamePixels) {
  const std::vector<uint32_t> soft = Picture(60, 40, false);
  const std::vector<uint32_t> solid = Picture(60, 40, true);
  const TextureId softTex = TextureRegistry::Global().Create(60, 40, soft.data());
  const TextureId solidTex = TextureRegistry::Global().Create(60, 40, solid.data());
  const Shortcut cases[] = {
      {"across", {}, {20, 30, 60, 40}, true},
      {"up and down, past the right edge", {}, {130, 10, 60, 40}, false, true},
      {"both ways, part of it, past the top", {5, 4, 45, 33}, {10, -12, 45, 33}, true, true},
      {"across, tinted and half transparent",
       {},
       {50, 70, 60, 40},
       true,
       false,
       {0.6f, 0.7f, 0.8f, 0.7f}},
      {"opaque, across", {}, {90, 60, 60, 40}, true, false, Color::White(), true},
  };
  ExpectSamePixels(cases, softTex, solidTex);
  EXPECT_EQ(fast->KeptStretchedPictures(), 4);  // the tinted one shares the first one's
}

// A large picture with clear, opaque and soft parts (large enough to be cut into pieces), in
// tiles of every kind: the opaque parts
// are copied, the clear ones left out, the rest blended, as one blended copy would draw them.
TEST_F(SoftwareShortcutsTest, PicturesInPiecesDrawTheSamePixelsAsOneBlend) {
  constexpr int kW = 300, kH = 170;
  std::vector<uint32_t> px = Picture(kW, kH, true);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      uint32_t& p = px[static_cast<size_t>(y) * kW + x];
      const bool clear = y < 40 || (x > 200 && y < 90);
      const bool soft = (y >= 40 && y < 52) || (x >= 130 && x < 150) || y >= 150;
      if (clear) {
        p &= 0xffffff00u;
      } else if (soft) {
        p = (p & 0xffffff00u) | static_cast<uint32_t>((x * 3 + y) % 256);
      }
    }
  }
  const TextureId tex = TextureRegistry::Global().Create(kW, kH, px.data());
  TextureQuad q;
  q.texture = tex;
  // The opaque pieces copied by the backend itself, and by the renderer (as into a window).
  for (const auto& [dest, own] :
       {std::pair{Rect{-40, -30, 240, 170}, true}, std::pair{Rect{10, 5, 200, 170}, true},
        std::pair{Rect{-40, -30, 240, 170}, false}}) {
    SCOPED_TRACE(testing::Message() << dest.x << (own ? " own copies" : " renderer's copies"));
    fast->DrawTintedCopiesItself(own);
    q.dest = dest;
    auto draw = [&](SdlRenderBackend& b) { b.DrawQuad(q); };
    EXPECT_EQ(Differing(Frames(*fast, draw), Frames(*plain, draw)), 0);
    // Scrolled by nothing, the kept picture shows what the stretched quad does.
    auto scrolled = [&](SdlRenderBackend& b) { EXPECT_TRUE(b.DrawScrolledQuad(q, {0, 0})); };
    EXPECT_EQ(Differing(Frames(*fast, scrolled), Frames(*plain, draw)), 0);
  }
  const std::vector<SdlScaledCache::Piece> pieces = [&] {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_RGBA8888);
    std::vector<SdlScaledCache::Piece> made = SdlScaledCache::Pieces(*s);
    SDL_FreeSurface(s);
    return made;
  }();
  // The pieces cover the picture once, in rows, each of one kind.
  long area = 0;
  int kinds = 0;
  for (const SdlScaledCache::Piece& p : pieces) {
    area += static_cast<long>(p.rect.w) * p.rect.h;
    kinds |= 1 << p.kind;
  }
  EXPECT_EQ(area, long{kW} * kH);
  EXPECT_EQ(kinds, 7);
  EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
    return a.rect.y < b.rect.y || (a.rect.y == b.rect.y && a.rect.x < b.rect.x);
  }));
}

// An opaque picture covering the whole output first makes the clear, and a full fill before
// it, needless; one that leaves an edge uncovered keeps them.
TEST_F(SoftwareShortcutsTest, AnOpaquePictureCoveringEverythingLeavesTheClearOut) {
  const std::vector<uint32_t> solid = Picture(24, 20, true);
  const TextureId tex = TextureRegistry::Global().Create(24, 20, solid.data());
  for (const Rect dest : {Rect{-30, -20, kWidth + 60, kHeight + 40}, Rect{1, 0, kWidth, kHeight}}) {
    SCOPED_TRACE(dest.x);
    auto frame = [&](SdlRenderBackend& b) {
      std::vector<uint32_t> out;
      for (int i = 0; i < 3; ++i) {
        b.BeginFrame(Color::Hex(0x102030));
        b.FillRect({0, 0, kWidth, kHeight}, Color::Hex(0x8fc4e8));
        TextureQuad q;
        q.texture = tex;
        q.dest = dest;
        b.DrawQuad(q);
        int w = 0, h = 0;
        EXPECT_TRUE(b.ReadPixels(out, w, h));
        b.EndFrame();
      }
      return out;
    };
    EXPECT_EQ(Differing(frame(*fast), frame(*plain)), 0);
  }
}

// A frame's backdrop (the clear or a full opaque fill, then copies of pictures) is kept while
// it stays the same and copied back in one go; whatever changes in it, or is drawn before or
// over it, shows as when everything is drawn.
TEST_F(SoftwareShortcutsTest, AKeptBackdropShowsWhatDrawingItWould) {
  std::string error;
  auto kept = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, error);
  ASSERT_NE(kept, nullptr) << error;
  const std::vector<uint32_t> soft = Picture(48, 30, false);
  const std::vector<uint32_t> solid = Picture(8, 64, true);
  const TextureId hills = TextureRegistry::Global().Create(48, 30, soft.data());
  const TextureId sky = TextureRegistry::Global().Create(8, 64, solid.data());
  struct Step {
    const char* name;
    float scroll;         // the hills' offset
    bool fill = true;     // the camera's full fill first
    bool before = false;  // something drawn before the backdrop
    bool tinted = false;  // the hills tinted
  };
  const Step steps[] = {
      {"first", 0.1f},
      {"the same", 0.1f},
      {"the same again", 0.1f},
      {"scrolled", 0.3f},
      {"still", 0.3f},
      {"no fill", 0.3f, false},
      {"drawn before", 0.3f, true, true},
      {"tinted", 0.3f, true, false, true},
      {"back", 0.1f},
      {"back, the same", 0.1f},
  };
  auto frame = [&](SdlRenderBackend& b, const Step& step) {
    b.BeginFrame(Color::Hex(0x102030));
    if (step.before) b.FillRect({5, 5, 20, 20}, Color::Red());
    if (step.fill) b.FillRect({0, 0, kWidth, kHeight}, Color::Hex(0x8fc4e8));
    TextureQuad q;
    q.texture = sky;
    q.dest = {-10, -20, kWidth + 20, 110};
    b.DrawQuad(q);
    q.texture = hills;
    q.dest = {-20, 40, 200, 80};
    q.tint = step.tinted ? Color{0.5f, 0.8f, 0.6f, 0.9f} : Color::White();
    if (!b.DrawScrolledQuad(q, {step.scroll, 0})) {
      q.source = {0, 0, 48, 30};
      b.DrawQuad(q);  // the renderer without shortcuts draws it unscrolled on both sides
    }
    b.FillRect({30, 60, 40, 20}, Color{0.2f, 0.6f, 0.1f, 0.6f});  // over the backdrop
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(b.ReadPixels(px, w, h));
    b.EndFrame();
    return px;
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(Differing(frame(*kept, step), frame(*fast, step)), 0);
  }
  // Copied back in "the same", "the same again", "still" and "back, the same".
  EXPECT_EQ(kept->BackdropReuses(), 4u);
  EXPECT_EQ(fast->BackdropReuses(), 0u);
}

// Tinted text, whole, clipped and past the edges, over the busy background.
TEST_F(SoftwareShortcutsTest, TintedTextDrawsTheSamePixels) {
  if (!fast->Text().HasFont()) GTEST_SKIP() << "no font installed";
  auto draw = [](SdlRenderBackend& b) {
    b.DrawText("Drag to look around", 8, 10, 18, Color{0.95f, 0.65f, 0.14f, 1.0f});
    b.DrawText("3152/6000", 40, 40, 20, Color{1, 1, 1, 0.7f});
    b.DrawText("Level 20", 120, 90, 30, Color{0.1f, 0.1f, 0.1f, 0.5f});
    b.DrawText("Edge", -10, -6, 26, Color::Red());
    b.SetClipRect({20, 60, 60, 20});
    b.DrawText("Clipped", 10, 55, 28, Color::Green());
    b.ClearClipRect();
    b.DrawText("White", 5, 100, 16, Color::White());
  };
  EXPECT_EQ(Differing(Frames(*fast, draw), Frames(*plain, draw)), 0);
}

}  // namespace
}  // namespace rampart
