/*
 * Paints the whole catalogue and checks the pictures by measuring their pixels, since no stored
 * images exist to compare with. The fixture builds one catalogue and one registry for all its
 * tests, and they share these along with the progress values recorded during that build. Most
 * tests look a sprite up by name, copy its rectangle out of the texture with Pixels(), and hold
 * shares of visible or changed pixels against limits. Others check names, frame counts, anchors
 * and pivots. The lifetime test builds a catalogue of its own, because it has to destroy it.
 */
#include "content/art/art_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "content/art/painter.h"
#include "platform/render/pixel.h"
#include "platform/render/png_writer.h"

namespace rampart {
namespace {

// One catalogue for the whole program: painting it is the expensive part.
class ArtCatalogTest : public ::testing::Test {
 protected:
  // The registry comes first because the catalogue is built on a reference to it. Progress is
  // recorded here since only the first build reports real steps; a later one on the same catalogue
  // just reports 1.
  static void SetUpTestSuite() {
    registry_ = new TextureRegistry();
    catalog_ = new ArtCatalog(*registry_);
    catalog_->Build([](float p) { progress_.push_back(p); });
  }
  static void TearDownTestSuite() {
    // The catalogue goes first: its destruction frees its textures in the registry, which must
    // still exist then.
    delete catalog_;
    delete registry_;
    catalog_ = nullptr;
    registry_ = nullptr;
  }

  // The sprite's pixels, row by row (0xRRGGBBAA).
  static std::vector<uint32_t> Pixels(const Sprite& s) {
    TextureView view = registry_->Get(s.texture);
    std::vector<uint32_t> out;
    int x0 = static_cast<int>(s.rect.x), y0 = static_cast<int>(s.rect.y);
    int w = static_cast<int>(s.rect.width), h = static_cast<int>(s.rect.height);
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x)
        out.push_back(view.pixels[y * view.width + x]);
    }
    return out;
  }
  // The share of pixels with alpha above 32 of 255, so half-transparent ones count as well. An
  // empty picture gives 0 instead of a division by zero.
  static float OpaqueShare(const std::vector<uint32_t>& px) {
    size_t n = std::count_if(px.begin(), px.end(), [](uint32_t p) { return PixelA(p) > 32; });
    return px.empty() ? 0.0f : static_cast<float>(n) / static_cast<float>(px.size());
  }
  // The share of positions where the four channel differences add up to more than 24. A change of
  // 6 in each channel makes 24 and does not count, 7 in each makes 28 and does. The pictures are
  // compared by index, so b must be at least as long as a.
  static float DifferingShare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      int d = std::abs(PixelA(a[i]) - PixelA(b[i])) + std::abs(PixelR(a[i]) - PixelR(b[i])) +
              std::abs(PixelG(a[i]) - PixelG(b[i])) + std::abs(PixelB(a[i]) - PixelB(b[i]));
      if (d > 24) ++n;
    }
    return a.empty() ? 0.0f : static_cast<float>(n) / static_cast<float>(a.size());
  }

  static TextureRegistry* registry_;
  static ArtCatalog* catalog_;
  static std::vector<float> progress_;
};

TextureRegistry* ArtCatalogTest::registry_ = nullptr;
ArtCatalog* ArtCatalogTest::catalog_ = nullptr;
std::vector<float> ArtCatalogTest::progress_;

TEST_F(ArtCatalogTest, EveryEntryIsAPictureNotABlankSquare) {
  // Without a minimum count, a catalogue with few or no names would pass the loop below untested.
  ASSERT_GT(catalog_->Names().size(), 300u);
  for (const std::string& name : catalog_->Names()) {
    const Sprite* s = catalog_->Find(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_TRUE(s->IsValid()) << name;
    TextureView view = registry_->Get(s->texture);
    // These must be fatal and come before Pixels(), which would otherwise read beyond the
    // texture's last column or row.
    ASSERT_LE(s->rect.x + s->rect.width, static_cast<float>(view.width)) << name;
    ASSERT_LE(s->rect.y + s->rect.height, static_cast<float>(view.height)) << name;
    std::vector<uint32_t> px = Pixels(*s);
    size_t visible = std::count_if(px.begin(), px.end(), [](uint32_t p) { return PixelA(p) > 8; });
    // Whole-number division: a 64 by 64 sprite has 4096 pixels and needs more than 40 visible
    // ones. Below 100 pixels the limit is 0, so one visible pixel is enough.
    EXPECT_GT(visible, px.size() / 100) << name << " is empty";
    float opaque = OpaqueShare(px);
    // Every world's backdrop layers ("Background/…", "Background2/…", …) are opaque.
    bool layer = name.rfind("Background", 0) == 0;
    if (!layer) {
      EXPECT_LT(opaque, 0.97f) << name << " is a filled square";
    }
    // The first frame of a sequence (later ones may fade out) is a real picture: solid parts
    // and more than one colour.
    bool first =
        name.size() < 2 || name.substr(name.size() - 2) == "/0" ||
        catalog_->Frames(name.substr(0, name.find('/')), name.substr(name.find('/') + 1)).size() ==
            1;
    // Later frames of a sequence have passed the checks above and are let off the stricter ones. A
    // name without a frame number, such as "Projectile/Arrow", goes on when Frames() gives exactly
    // one picture for it.
    if (!first) continue;
    EXPECT_GT(opaque, 0.02f) << name << " is nearly empty";
    auto firstPainted =
        std::find_if(px.begin(), px.end(), [](uint32_t p) { return PixelA(p) > 127; });
    ASSERT_NE(firstPainted, px.end()) << name;
    // The first solid pixel from the top stands for the sprite's main colour. Others count as
    // different when red, green and blue together are more than 30 away: from black, (10, 10, 10)
    // does not count and (11, 10, 10) does. Slight shading alone therefore does not pass as a
    // second colour.
    uint32_t ref = *firstPainted;
    size_t other = std::count_if(px.begin(), px.end(), [&](uint32_t p) {
      return PixelA(p) > 127 && std::abs(PixelR(p) - PixelR(ref)) +
                                        std::abs(PixelG(p) - PixelG(ref)) +
                                        std::abs(PixelB(p) - PixelB(ref)) >
                                    30;
    });
    EXPECT_GT(other, 10u) << name << " has a single colour";
  }
}

TEST_F(ArtCatalogTest, UnitRosterHasEveryAnimation) {
  struct Want {
    const char* anim;
    size_t min, max;
  };
  // The least and greatest number of frames allowed; here both are equal, so the counts are exact.
  const Want common[] = {{"idle", 2, 2}, {"walk", 6, 6}, {"hit", 2, 2}, {"death", 5, 5}};
  for (const std::string& kind : ArtCatalog::UnitKinds()) {
    for (const Want& w : common) {
      size_t n = catalog_->Frames(kind, w.anim).size();
      EXPECT_TRUE(n >= w.min && n <= w.max) << kind << " " << w.anim << ": " << n;
    }
    // PlayerArcher is the one kind whose attack goes by the name "shoot".
    std::string attack = kind == "PlayerArcher" ? "shoot" : "attack";
    size_t n = catalog_->Frames(kind, attack).size();
    EXPECT_TRUE(n >= 4 && n <= 6) << kind << " " << attack << ": " << n;
  }
  // The loop above checks whatever UnitKinds() lists, so a kind missing from that list would go
  // unnoticed there. These names are written out to catch it.
  for (const char* kind : {"Goblin", "Orc", "Skeleton", "Archer", "Gunner", "Bomber", "Shaman",
                           "Wolf", "Troll", "Imp", "Knight", "Spearman", "PlayerArcher"}) {
    EXPECT_FALSE(catalog_->Frames(kind, "idle").empty()) << kind;
  }
  EXPECT_EQ(catalog_->Frames("Skeleton", "spawn").size(), 5u);
  EXPECT_EQ(catalog_->Frames("PlayerArcher", "shoot").size(), 4u);
  for (const char* kind : {"Archer", "Gunner", "Bomber", "Shaman", "PlayerArcher"}) {
    // Either name will do, because PlayerArcher has "shoot" where the others have "attack". The
    // test is whether an anchor exists, so one at (0, 0) counts too.
    EXPECT_TRUE(catalog_->Anchor(std::string(kind) + "/attack", "fire") ||
                catalog_->Anchor(std::string(kind) + "/shoot", "fire"))
        << kind;
  }
}

// Frames may be trimmed to their painted part, each with its own size and pivot: the pivot
// must fall on the same point of the picture in every frame (or the figure would shake), and
// laid over one another at their pivots no two frames in a row are the same picture.
TEST_F(ArtCatalogTest, FramesOfOneAnimationShareTheirPivotPointAndDiffer) {
  // A frame's top-left corner in pixels from its pivot.
  auto corner = [](const Sprite& f) {
    // pivot.y is measured from the bottom while rows count from the top, hence 1 - pivot.y. A
    // frame of 40 by 60 with its pivot at (0.5, 0.1) has its corner at (-20, -54).
    return Vec2{-f.pivot.x * f.rect.width, -(1.0f - f.pivot.y) * f.rect.height};
  };
  size_t checked = 0;
  for (const std::string& name : catalog_->Names()) {
    // Only names ending in "/0" are taken, so each sequence is visited once. Pictures without a
    // frame number are left out, which is why more than one frame is expected below.
    if (name.size() < 2 || name.substr(name.size() - 2) != "/0") continue;
    std::string key = name.substr(0, name.size() - 2);
    size_t slash = key.find('/');
    std::span<const Sprite> frames = catalog_->Frames(key.substr(0, slash), key.substr(slash + 1));
    ASSERT_GT(frames.size(), 1u) << key;
    // The frames laid over one another at their pivots.
    float left = 0, top = 0, right = 0, bottom = 0;
    const Vec2 first = corner(frames[0]);
    for (const Sprite& f : frames) {
      const Vec2 c = corner(f);
      EXPECT_EQ(f.pixelsPerUnit, frames[0].pixelsPerUnit) << key;
      // Corners may differ by whole pixels, as trimming moves them, but not by a fraction. Corners
      // at -20.25 and -14.25 both leave -0.25 and agree; -14.5 would put the figure a quarter of a
      // pixel off.
      EXPECT_NEAR(c.x - std::round(c.x), first.x - std::round(first.x), 1e-3f) << key;
      EXPECT_NEAR(c.y - std::round(c.y), first.y - std::round(first.y), 1e-3f) << key;
      // The box starts at the pivot, (0, 0), and grows to hold all frames, so each frame fits the
      // shared canvas wherever it was trimmed.
      left = std::min(left, std::round(c.x));
      top = std::min(top, std::round(c.y));
      right = std::max(right, std::round(c.x) + f.rect.width);
      bottom = std::max(bottom, std::round(c.y) + f.rect.height);
    }
    const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
    // Puts one frame on a transparent canvas of the common size with its pivot at the common
    // point. With left at -24, a frame whose corner is at -20 starts in column 4. All results have
    // the same length, which DifferingShare needs.
    auto laidOut = [&](const Sprite& f) {
      std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0u);
      const std::vector<uint32_t> px = Pixels(f);
      const int x0 = static_cast<int>(std::round(corner(f).x) - left);
      const int y0 = static_cast<int>(std::round(corner(f).y) - top);
      const int w = static_cast<int>(f.rect.width);
      // i runs through the frame row by row: in a frame 40 wide, i = 85 is row 2, column 5.
      for (size_t i = 0; i < px.size(); ++i)
        out[(y0 + i / w) * width + x0 + i % w] = px[i];
      return out;
    };
    std::vector<uint32_t> previous = laidOut(frames[0]);
    for (size_t i = 1; i < frames.size(); ++i) {
      std::vector<uint32_t> current = laidOut(frames[i]);
      // The share is of the whole canvas, transparent parts included: on 50 by 50 pixels more than
      // 5 must change.
      EXPECT_GT(DifferingShare(previous, current), 0.002f)
          << key << " frames " << i - 1 << " and " << i << " are the same picture";
      previous = std::move(current);
    }
    ++checked;
  }
  // Guards against the name filter matching too little, which would leave the loop with nothing to
  // compare.
  EXPECT_GT(checked, 60u);
}

TEST_F(ArtCatalogTest, SoldiersStandOnTheirPivotAtAReadableHeight) {
  // The height from the feet to the topmost solid pixel must lie between these two limits, in
  // world units.
  struct Case {
    const char* kind;
    float minHeight, maxHeight;
  };
  const Case cases[] = {{"Archer", 1.0f, 1.45f},   {"Knight", 1.0f, 1.5f},
                        {"Spearman", 1.0f, 1.45f}, {"PlayerArcher", 1.0f, 1.45f},
                        {"Skeleton", 1.0f, 1.45f}, {"Goblin", 0.7f, 1.05f},
                        {"Imp", 0.45f, 0.8f},      {"Troll", 1.7f, 2.4f}};
  for (const Case& c : cases) {
    const Sprite& s = catalog_->Frames(c.kind, "idle")[0];
    std::vector<uint32_t> px = Pixels(s);
    int w = static_cast<int>(s.rect.width), h = static_cast<int>(s.rect.height);
    // Both start just outside the picture, so the first solid pixel replaces them. Alpha above 127
    // keeps soft edges and faint shadows from counting as feet or head.
    int top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (PixelA(px[y * w + x]) > 127) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    // The pivot as a row counted from the top. With h = 100 and pivot.y = 0.05 it is 95, which
    // matches a lowest solid row of 94, since bottom + 1 is that row's lower edge.
    float pivotRow = (1.0f - s.pivot.y) * h;
    EXPECT_NEAR(bottom + 1, pivotRow, 4.0f) << c.kind << " feet are off the ground";
    // Measured from the pivot and not from the lowest pixel, then turned into world units: a pivot
    // row of 130, a top of 10 and 100 pixels per unit give 1.2.
    float height = (pivotRow - top) / s.pixelsPerUnit;
    EXPECT_GE(height, c.minHeight) << c.kind;
    EXPECT_LE(height, c.maxHeight) << c.kind;
  }
}

TEST_F(ArtCatalogTest, ParallaxLayersTileWithoutASeam) {
  for (const char* layer : {"Background/Sky", "Background/Far", "Background/Mid", "Background/Near",
                            "Background/Ground"}) {
    const Sprite* s = catalog_->Find(layer);
    ASSERT_NE(s, nullptr) << layer;
    TextureView view = registry_->Get(s->texture);
    // A scrolled layer must be its whole texture.
    EXPECT_EQ(s->rect.width, static_cast<float>(view.width)) << layer;
    EXPECT_EQ(s->rect.x, 0.0f) << layer;
    // The difference between two columns: all four channels summed, averaged over the rows. It
    // reads the texture directly, not through the sprite's rectangle, so its columns match the
    // layer's only if the layer spans the full width.
    auto columnDiff = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < view.height; ++y) {
        uint32_t p = view.pixels[y * view.width + a], q = view.pixels[y * view.width + b];
        sum += std::abs(PixelR(p) - PixelR(q)) + std::abs(PixelG(p) - PixelG(q)) +
               std::abs(PixelB(p) - PixelB(q)) + std::abs(PixelA(p) - PixelA(q));
      }
      return sum / view.height;
    };
    std::vector<double> interior;
    for (int x = 1; x < view.width; ++x)
      interior.push_back(columnDiff(x - 1, x));
    // Sorted so that a rank can be picked. A texture 1024 wide has 1023 steps, and 1023 * 99 / 100
    // picks index 1012, leaving only the ten largest above it.
    std::sort(interior.begin(), interior.end());
    // Repeated, the last column meets the first: that step must look like any other step
    // between neighbouring columns, never the worst one nor far above the usual ones.
    double typical = interior[interior.size() * 99 / 100];
    double seam = columnDiff(view.width - 1, 0);
    EXPECT_LE(seam, interior.back()) << layer << " shows a seam when repeated";
    // The added 2 leaves room for nearly flat layers, where the usual step is close to 0 and twice
    // that would allow nothing. With a usual step of 3 the limit is 8.
    EXPECT_LE(seam, typical * 2.0 + 2.0) << layer << " shows a seam when repeated";
  }
}

TEST_F(ArtCatalogTest, RuinStagesAreClearlyDifferentAndCrumble) {
  for (const char* fortress : {"PlayerFortress", "EnemyFortress"}) {
    std::span<const Sprite> states = catalog_->Frames(fortress, "states");
    // Fatal, because the checks below use stages 0 to 3 by index.
    ASSERT_EQ(states.size(), 4u) << fortress;
    std::vector<std::vector<uint32_t>> px;
    for (const Sprite& s : states)
      px.push_back(Pixels(s));
    for (size_t i = 1; i < 4; ++i) {
      EXPECT_GT(DifferingShare(px[i - 1], px[i]), 0.02f) << fortress << " stage " << i;
    }
    // The last stage must show less than 70 percent of the first one's share: if the whole
    // fortress fills 0.5 of its picture, the ruin must stay below 0.35.
    EXPECT_LT(OpaqueShare(px[3]), OpaqueShare(px[0]) * 0.7f) << fortress << " ruin is not lower";
    // Pivot at the middle of the base.
    EXPECT_NEAR(states[0].pivot.x, 0.5f, 0.1f);
    EXPECT_LT(states[0].pivot.y, 0.1f);
    EXPECT_TRUE(catalog_->Anchor(std::string(fortress) + "/states", "top").has_value());
  }
}

TEST_F(ArtCatalogTest, ArrowHeadAnchorIsAtTheTip) {
  const Sprite* arrow = catalog_->Find("Projectile/Arrow");
  const Sprite* blood = catalog_->Find("Projectile/ArrowBlood");
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(blood, nullptr);
  std::optional<Vec2> head = catalog_->Anchor("Projectile/Arrow", "head");
  ASSERT_TRUE(head.has_value());
  std::vector<uint32_t> px = Pixels(*arrow);
  int w = static_cast<int>(arrow->rect.width), h = static_cast<int>(arrow->rect.height);
  int rightmost = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (PixelA(px[y * w + x]) > 64) rightmost = std::max(rightmost, x);
    }
  }
  // The anchor is an offset from the pivot in world units. With w = 60, pivot.x = 0.5, head x =
  // 0.28 and 100 pixels per unit the head falls at 30 + 28 = 58. A rightmost visible column of 57
  // has its middle at 57.5, well within the two pixels allowed.
  float headColumn = arrow->pivot.x * w + head->x * arrow->pixelsPerUnit;
  EXPECT_NEAR(headColumn, rightmost + 0.5f, 2.0f);
  EXPECT_NEAR(head->y, 0.0f, 1e-6f);
  // The bloodied picture swaps in without moving: same scale, same head, and both pivots on
  // the shaft.
  EXPECT_EQ(blood->pixelsPerUnit, arrow->pixelsPerUnit);
  // head is known to hold a value here, so a missing anchor on the bloodied arrow fails as well.
  EXPECT_EQ(catalog_->Anchor("Projectile/ArrowBlood", "head"), head);
  for (const Sprite* s : {arrow, blood}) {
    std::vector<uint32_t> p = Pixels(*s);
    int sw = static_cast<int>(s->rect.width), sh = static_cast<int>(s->rect.height);
    // Turns the pivot into a pixel, flipping y because rows count from the top. In a picture 9
    // high, pivot.y = 0.5 gives 4.5, cut to row 4, the middle one.
    int px0 = static_cast<int>(s->pivot.x * sw), py0 = static_cast<int>((1.0f - s->pivot.y) * sh);
    EXPECT_GT(PixelA(p[py0 * sw + px0]), 127);
  }
}

TEST_F(ArtCatalogTest, EffectsAndOverlaysAreThere) {
  const std::pair<const char*, size_t> want[] = {
      {"Effect/HitSpark", 4}, {"Effect/BloodSplash", 4},   {"Effect/Explosion", 8},
      {"Effect/Smoke", 4},    {"Effect/FreezeBurst", 4},   {"Effect/PoisonCloud", 4},
      {"Effect/Coin", 4},     {"Status/Burning", 4},       {"Status/Poisoned", 4},
      {"Status/Shocked", 4},  {"Projectile/MagicBolt", 4}, {"Projectile/Grenade", 2}};
  for (const auto& [key, count] : want) {
    std::string k = key;
    size_t slash = k.find('/');
    // Exact counts: a frame too many fails just like one too few.
    EXPECT_EQ(catalog_->Frames(k.substr(0, slash), k.substr(slash + 1)).size(), count) << key;
  }
  for (const char* single : {"Effect/BloodPuddle", "Status/Frozen", "Projectile/Bullet",
                             "Projectile/Stone", "Weapon/Bow", "Foliage/Grass0", "Decor/Tree"}) {
    EXPECT_NE(catalog_->Find(single), nullptr) << single;
  }
  Color frozen = ArtCatalog::StatusTint("Frozen");
  EXPECT_GT(frozen.b, frozen.r);
  // A status without a tint of its own gets white.
  EXPECT_EQ(ArtCatalog::StatusTint("Nothing"), Color::White());
}

TEST_F(ArtCatalogTest, UnknownNamesFindNothing) {
  EXPECT_EQ(catalog_->Find("Dragon/walk/0"), nullptr);
  EXPECT_EQ(catalog_->Find(""), nullptr);
  EXPECT_TRUE(catalog_->Frames("Goblin", "fly").empty());
  EXPECT_FALSE(catalog_->Anchor("Goblin/walk", "tail").has_value());
  // A multi-frame sequence's own name answers its first frame.
  EXPECT_EQ(catalog_->Find("Goblin/walk"), &catalog_->Frames("Goblin", "walk")[0]);
  // Anchors belong to the sequence, so the name of any of its frames leads to the same ones.
  EXPECT_EQ(catalog_->Anchor("Goblin/walk/3", "head"), catalog_->Anchor("Goblin/walk", "head"));
}

TEST_F(ArtCatalogTest, ProgressRisesToOneAndASecondBuildIsFree) {
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.front(), 0.0f);
  EXPECT_EQ(progress_.back(), 1.0f);
  // Sorted allows equal neighbours, so a value may be reported twice but must not go back.
  EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
  int textures = registry_->Count();
  std::vector<float> again;
  catalog_->Build([&](float p) { again.push_back(p); });
  EXPECT_EQ(registry_->Count(), textures);
  // The second build makes a single call with 1, so a loading screen waiting for the end still
  // gets it.
  EXPECT_EQ(again, std::vector<float>{1.0f});
}

TEST_F(ArtCatalogTest, PublishesIntoASpriteRegistry) {
  SpriteRegistry sprites;
  catalog_->PublishTo(sprites);
  EXPECT_EQ(sprites.Count(), static_cast<int>(catalog_->Names().size()));
  ASSERT_NE(sprites.Find("Orc/attack/2"), nullptr);
  // Compared by value, as the sprite registry and the catalogue are asked separately.
  EXPECT_EQ(*sprites.Find("Orc/attack/2"), catalog_->Frames("Orc", "attack")[2]);
}

TEST(ArtCatalogLifetime, DestroyingTheCatalogueFreesItsTextures) {
  TextureRegistry registry;
  {
    // The inner block ends the catalogue's life before the registry's, so the count can still be
    // read afterwards. Nothing else uses this registry, so both counts must agree before and the
    // rest must be 0.
    ArtCatalog catalog(registry);
    catalog.Build();
    EXPECT_GT(registry.Count(), 10);
    EXPECT_EQ(catalog.TextureCount(), registry.Count());
  }
  EXPECT_EQ(registry.Count(), 0);
}

// A picture of everything for a person to look at: set RAMPART_ART_SHEET to a .png path.
TEST_F(ArtCatalogTest, ContactSheetForReview) {
  const char* path = std::getenv("RAMPART_ART_SHEET");
  if (path == nullptr) GTEST_SKIP() << "set RAMPART_ART_SHEET=file.png to write the sheet";
  const int width = 2400;
  // Pictures are set in rows from left to right with a margin of 4 and gaps of 6; row holds the
  // height of the tallest picture in the current row.
  int x = 4, y = 4, row = 0;
  struct Placed {
    const Sprite* s;
    int x, y;
  };
  std::vector<Placed> placed;
  std::string lastGroup;
  for (const std::string& name : catalog_->Names()) {
    const Sprite* s = catalog_->Find(name);
    int w = static_cast<int>(s->rect.width), h = static_cast<int>(s->rect.height);
    // The height is scaled by the sprite's own width because w has already been cut to 1100. A
    // picture of 2048 by 512 takes up 1100 by 275.
    if (w > 1100) w = 1100, h = static_cast<int>(h * 1100.0f / s->rect.width);
    std::string group = name.substr(0, name.find('/'));
    // A new group starts a new row, unless the row is still empty (x is 4); breaking then would
    // only add a gap.
    if (x + w > width || (group != lastGroup && x > 4)) {
      x = 4;
      y += row + 6;
      row = 0;
    }
    lastGroup = group;
    placed.push_back({s, x, y});
    x += w + 6;
    row = std::max(row, h);
  }
  // The sheet's height is known only once everything has its place, which is why placing and
  // drawing are two passes.
  int height = y + row + 4;
  art::Canvas sheet(width, height);
  Color stops[] = {Color::Hex(0xa8cce8), Color::Hex(0xe8efd8)};
  sheet.VerticalRamp(stops);
  for (const Placed& p : placed) {
    int w = static_cast<int>(p.s->rect.width), h = static_cast<int>(p.s->rect.height);
    std::vector<uint32_t> px = Pixels(*p.s);
    art::Canvas img = art::Canvas::FromRgba(w, h, px.data());
    // Must use the same limit of 1100 as the placing above, or wide pictures would be drawn over
    // their neighbours.
    float scale = w > 1100 ? 1100.0f / w : 1.0f;
    sheet.DrawImage(
        img, art::Affine::Translate({float(p.x), float(p.y)}) * art::Affine::Scaling(scale, scale));
  }
  std::vector<uint32_t> rgba = sheet.ToRgba();
  EXPECT_TRUE(WritePng(path, width, height, rgba));
}

}  // namespace
}  // namespace rampart
