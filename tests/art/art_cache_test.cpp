// The art cache: a file written while the art is painted gives back the same pages and tables;
// a file that is damaged, from another version or for another key is refused with its reason
// and the art painted again; an unwritable folder means painting, never a failure.
#include "content/art/art_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/art/art_catalog.h"
#include "platform/base/hash64.h"
#include "platform/base/log.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using art::ArtCacheWriter;
using art::CachedPage;
using art::PackedArt;

// The tests on a hand-made file write and read with this one key; the case for a foreign file
// reads with kKey + 1 instead.
constexpr uint64_t kKey = 0x1234;

// Reads the file as raw bytes. A file that cannot be opened gives an empty vector rather than an
// error, so it is the caller's comparison with known bytes that fails.
std::vector<char> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, so a shorter vector really leaves a shorter file. The stream is a
// temporary and closes at the end of the statement, which means the bytes can be read back as soon
// as this returns.
void WriteFile(const fs::path& p, const std::vector<char>& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// Changes a header field and signs the header again, as a file of that kind would be.
void ResignHeader(std::vector<char>& bytes, size_t at, uint32_t value) {
  // The check covers bytes 0 to 55 and is itself stored in bytes 56 to 63, so a four-byte field
  // has to start at 52 or lower to be signed. The callers here use 8 and 12.
  std::memcpy(bytes.data() + at, &value, sizeof value);
  // The check has to be computed after the field is changed. With the old one in place the reader
  // would report a damaged header, and the cases for format and byte order would not get as far as
  // their own reasons.
  uint64_t check = Hash64().Bytes(bytes.data(), 56).Value();
  std::memcpy(bytes.data() + 56, &check, sizeof check);
}

// Gives each test an empty folder of its own in root_ and removes it afterwards. The test
// framework runs TearDown even when a fatal assertion ended the test body early, so failed tests
// clean up too.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running at the same time apart, and the test name does so
    // for the tests inside one program.
    root_ = fs::temp_directory_path() /
            ("rampart_art_cache_" + std::to_string(getpid()) + "_" + info->name());
    // A run that was killed may have left a folder under the same name; its files would upset
    // tests that count entries or expect a cold start.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

// --- The file on its own: a small hand-made job ------------------------------------------------

// Pages that exercise the zero-run folding: runs of one, two and three transparent pixels, a
// run at the end, a page without any and a page that is all transparent.
PackedArt SmallArt() {
  PackedArt a;
  a.pages.push_back({4, 3, {0, 5, 0, 0, 6, 0, 0, 0, 7, 8, 0, 0}});
  a.pages.push_back({2, 2, {1, 2, 3, 4}});
  a.pages.push_back({3, 1, {0, 0, 0}});
  // The two walk frames are the left and right halves of page 0: both are 2 wide and 3 high, at x
  // = 0 and x = 2 on a page 4 wide. Sky and Blank each cover their whole page, so all three pages
  // are used by a valid table.
  art::PackedSequence walk{"Goblin", "walk", {{"head", {0.25f, 1.5f}}}, {}};
  walk.frames.push_back({0, 0, 0, 2, 3, {0.5f, 0.0f}, 100.0f});
  walk.frames.push_back({0, 2, 0, 2, 3, {0.5f, 0.0f}, 100.0f});
  art::PackedSequence sky{"Background", "Sky", {}, {}};
  sky.frames.push_back({1, 0, 0, 2, 2, {0.0f, 1.0f}, 51.2f});
  art::PackedSequence blank{"Effect", "Blank", {}, {}};
  blank.frames.push_back({2, 0, 0, 3, 1, {0.5f, 0.5f}, 100.0f});
  a.sequences = {walk, sky, blank};
  return a;
}

// Compares names, places and numbers field by field. Floats are compared exactly, without a
// tolerance, because the cache has to give back the very values it was given, 51.2f included.
// Sequences, anchors and frames must also come in the same order.
bool SameSequences(const std::vector<art::PackedSequence>& a,
                   const std::vector<art::PackedSequence>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].group != b[i].group || a[i].anim != b[i].anim) return false;
    // Both lengths are compared before the loops below, which index b with the counts of a.
    if (a[i].anchors.size() != b[i].anchors.size() || a[i].frames.size() != b[i].frames.size())
      return false;
    for (size_t k = 0; k < a[i].anchors.size(); ++k) {
      if (a[i].anchors[k].name != b[i].anchors[k].name ||
          !(a[i].anchors[k].offset == b[i].anchors[k].offset))
        return false;
    }
    for (size_t k = 0; k < a[i].frames.size(); ++k) {
      const art::PackedFrame &x = a[i].frames[k], &y = b[i].frames[k];
      if (x.page != y.page || x.x != y.x || x.y != y.y || x.width != y.width ||
          x.height != y.height || !(x.pivot == y.pivot) || x.pixelsPerUnit != y.pixelsPerUnit)
        return false;
    }
  }
  return true;
}

class ArtCacheFileTest : public ScratchFolder {
 protected:
  // Runs the writer through its whole life: open, append one job, finish. The path is the same on
  // each call, so a second call in a test replaces the first file. Failures are recorded without
  // stopping the test, and the reader's checks then report what follows from them.
  fs::path Write(const PackedArt& art, uint64_t key = kKey) {
    fs::path path = root_ / "art.cache";
    ArtCacheWriter writer(path.string(), key);
    EXPECT_TRUE(writer.Ok()) << writer.Problem();
    writer.Append(art);
    EXPECT_TRUE(writer.Finish()) << writer.Problem();
    return path;
  }
};

TEST_F(ArtCacheFileTest, GivesBackThePagesAndTablesItWasGiven) {
  const PackedArt art = SmallArt();
  const fs::path path = Write(art);
  // The last argument is the number of jobs the caller expects; Write() appends exactly one.
  art::ArtCacheContents read = art::ReadArtCache(path.string(), kKey, 1);
  ASSERT_TRUE(read.problem.empty()) << read.problem;
  ASSERT_EQ(read.jobs.size(), 1u);
  ASSERT_EQ(read.jobs[0].pages.size(), art.pages.size());
  EXPECT_TRUE(SameSequences(read.jobs[0].sequences, art.sequences));
  for (size_t p = 0; p < art.pages.size(); ++p) {
    const CachedPage& place = read.jobs[0].pages[p];
    EXPECT_EQ(place.width, art.pages[p].width);
    EXPECT_EQ(place.height, art.pages[p].height);
    // The buffer starts with a value that is in none of the pages. If loading skipped the folded
    // runs of zeros instead of writing them, the leftover filler would show up in the comparison,
    // while a buffer of zeros would hide it.
    std::vector<uint32_t> pixels(art.pages[p].pixels.size(), 0xdeadbeefu);
    ASSERT_TRUE(art::LoadCachedPage(*read.file, place, pixels)) << p;
    EXPECT_EQ(pixels, art.pages[p].pixels) << p;
  }
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(ArtCacheFileTest, RefusesEveryKindOfBadFileWithItsReason) {
  const fs::path path = Write(SmallArt());
  const std::vector<char> good = ReadFile(path);
  // One way to spoil a good file, or to ask for it wrongly: spoil changes the bytes, key and jobs
  // are what the reader is told to expect, and reason is a piece of text its problem must contain.
  struct Case {
    const char* what;
    std::function<void(std::vector<char>&)> spoil;
    uint64_t key;
    size_t jobs;
    const char* reason;
  };
  // The cases also fix the order of the reader's checks. A wrong first byte breaks the header's
  // check as well, yet must be called "not an art cache", so the start is looked at before the
  // check. Cutting to 30 bytes ends inside the 64-byte header, cutting to 70 just behind it. The
  // last two cases leave the file whole and change only what is asked for.
  const Case cases[] = {
      {"empty", [](std::vector<char>& b) { b.clear(); }, kKey, 1, "truncated"},
      {"half a header", [](std::vector<char>& b) { b.resize(30); }, kKey, 1, "truncated"},
      {"cut in the pixels", [](std::vector<char>& b) { b.resize(70); }, kKey, 1, "truncated"},
      {"cut in the table", [](std::vector<char>& b) { b.pop_back(); }, kKey, 1, "truncated"},
      {"bytes added", [](std::vector<char>& b) { b.push_back(0); }, kKey, 1, "size"},
      {"not a cache", [](std::vector<char>& b) { b[0] = 'X'; }, kKey, 1, "not an art cache"},
      {"header bit flipped", [](std::vector<char>& b) { b[25] ^= 1; }, kKey, 1, "header"},
      {"other format", [](std::vector<char>& b) { ResignHeader(b, 12, 99); }, kKey, 1,
       "another version"},
      {"other byte order", [](std::vector<char>& b) { ResignHeader(b, 8, 0x04030201u); }, kKey, 1,
       "another kind of machine"},
      {"pixel bit flipped", [](std::vector<char>& b) { b[70] ^= 4; }, kKey, 1, "damaged"},
      {"table bit flipped", [](std::vector<char>& b) { b[b.size() - 3] ^= 4; }, kKey, 1, "damaged"},
      {"other key", [](std::vector<char>&) {}, kKey + 1, 1, "other painters"},
      {"other number of jobs", [](std::vector<char>&) {}, kKey, 2, "table"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the good bytes, so damage does not add up from one
    // case to the next.
    std::vector<char> bytes = good;
    c.spoil(bytes);
    WriteFile(path, bytes);
    art::ArtCacheContents read = art::ReadArtCache(path.string(), c.key, c.jobs);
    EXPECT_NE(read.problem.find(c.reason), std::string::npos) << c.what << ": " << read.problem;
    // A refusal must be complete: no half-read jobs and no open file that a caller could take for
    // a usable cache.
    EXPECT_TRUE(read.jobs.empty()) << c.what;
    EXPECT_EQ(read.file, nullptr) << c.what;
  }
  EXPECT_NE(art::ReadArtCache((root_ / "missing").string(), kKey, 1).problem.find("none yet"),
            std::string::npos);
}

TEST_F(ArtCacheFileTest, RefusesATableThatPointsOutsideItsPages) {
  PackedArt art = SmallArt();
  // The writer stores this table as given and signs it, so the checks on damage pass and only a
  // check of the frame against its page can refuse it: 3 + 2 = 5 is beyond the width of 4.
  art.sequences[0].frames[1].x = 3;  // 2 wide from x = 3 on a page 4 wide
  const fs::path path = Write(art);
  EXPECT_NE(art::ReadArtCache(path.string(), kKey, 1).problem.find("table"), std::string::npos);
  art = SmallArt();
  // SmallArt() has pages 0 to 2, so page 7 does not exist.
  art.sequences[1].frames[0].page = 7;
  Write(art);
  EXPECT_NE(art::ReadArtCache(path.string(), kKey, 1).problem.find("table"), std::string::npos);
}

TEST_F(ArtCacheFileTest, APageChangedAfterOpeningIsRefusedWhenLoaded) {
  const PackedArt art = SmallArt();
  const fs::path path = Write(art);
  art::ArtCacheContents read = art::ReadArtCache(path.string(), kKey, 1);
  ASSERT_TRUE(read.problem.empty());
  const CachedPage& place = read.jobs[0].pages[1];
  {
    // Opening with both in and out changes the file in place; out alone would empty it first. The
    // inner block closes the stream, so the changed byte has reached the file before the page is
    // loaded.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(place.offset + 4));
    f.put('\x7f');
  }
  std::vector<uint32_t> pixels(4);
  // The file was whole when ReadArtCache looked at it, so this refusal has to come from
  // LoadCachedPage checking the page's bytes again.
  EXPECT_FALSE(art::LoadCachedPage(*read.file, place, pixels));
}

TEST_F(ArtCacheFileTest, AnUnwritableFolderStopsTheWriterWithAReason) {
  std::ofstream(root_ / "blocker") << "x";
  // Neither place depends on permission bits, which a test run as root would ignore. The first
  // path leads through an ordinary file, where no folder can be made, and /proc does not let new
  // files be created.
  const std::string places[] = {(root_ / "blocker" / "rampart" / "art.cache").string(),
                                "/proc/self/art.cache"};
  for (const std::string& path : places) {
    ArtCacheWriter writer(path, kKey);
    EXPECT_FALSE(writer.Ok()) << path;
    EXPECT_FALSE(writer.Problem().empty()) << path;
    // A writer that failed to open can still be used like a working one: Append gives back nothing
    // and Finish says false, so callers need no separate path for it.
    EXPECT_TRUE(writer.Append(SmallArt()).empty()) << path;
    EXPECT_FALSE(writer.Finish()) << path;
    EXPECT_EQ(writer.File(), nullptr) << path;
  }
}

// --- The catalogue with a cache ----------------------------------------------------------------

// Everything a catalogue hands out: its sprites by name (textures as the order they first
// appear in) and every texture's pixels.
struct Snapshot {
  // Compared field by field with exact floats. The texture is a position in Snapshot::textures and
  // not a TextureId, since ids from two registries need not agree.
  struct Entry {
    std::string name;
    size_t texture;
    Rect rect;
    Vec2 pivot;
    float ppu;
    bool operator==(const Entry& o) const {
      return name == o.name && texture == o.texture && rect == o.rect && pivot == o.pivot &&
             ppu == o.ppu;
    }
  };
  std::vector<Entry> sprites;
  std::vector<std::vector<uint32_t>> textures;
  int textureCount = 0;
};

// Copies the catalogue into a form that outlives it and its registry. Textures are numbered by
// first appearance: ids 17, 9, 17 become 0, 1, 0. That makes the order of Names() part of what is
// compared.
Snapshot Take(const ArtCatalog& catalog, TextureRegistry& registry) {
  Snapshot s;
  std::vector<TextureId> ids;
  for (const std::string& name : catalog.Names()) {
    const Sprite* sprite = catalog.Find(name);
    auto at = std::find(ids.begin(), ids.end(), sprite->texture);
    if (at == ids.end()) {
      // ids and s.textures grow together, so a position found in ids is also the position of the
      // pixels.
      ids.push_back(sprite->texture);
      TextureView view = registry.Acquire(sprite->texture);
      s.textures.emplace_back(view.pixels.begin(), view.pixels.end());
      at = ids.end() - 1;
    }
    s.sprites.push_back({name, static_cast<size_t>(at - ids.begin()), sprite->rect, sprite->pivot,
                         sprite->pixelsPerUnit});
  }
  s.textureCount = catalog.TextureCount();
  return s;
}

// Paints the catalogue once without a cache (one thread): what every other way must give.
class ArtCacheCatalogTest : public ScratchFolder {
 protected:
  static void SetUpTestSuite() {
    TextureRegistry registry;
    ArtCatalog catalog(registry);
    ArtBuildOptions options;
    // One worker here and four in Build(): the comparisons also show that the number of threads
    // does not change the picture.
    options.workers = 1;
    catalog.Build({}, options);
    reference_ = new Snapshot(Take(catalog, registry));
  }
  static void TearDownTestSuite() {
    delete reference_;
    reference_ = nullptr;
  }

  // Builds a catalogue with the cache in `folder`; the log it wrote and whether it loaded.
  struct Built {
    Snapshot art;
    bool fromCache = false;
    std::vector<LogEntry> log;
  };
  static Built Build(const fs::path& folder) {
    // Declared before the catalogue so that it is already listening while Build() runs. The
    // entries are read after Take(), so a message logged while pixels are fetched counts as well.
    LogCapture capture;
    TextureRegistry registry;
    ArtCatalog catalog(registry);
    ArtBuildOptions options;
    options.cacheFolder = folder.string();
    options.workers = 4;
    catalog.Build({}, options);
    Built out{Take(catalog, registry), catalog.LoadedFromCache(), {}};
    for (const LogEntry& e : capture.Entries()) {
      // rfind with position 0 is true only for messages that start with the prefix.
      if (e.message.rfind("ArtCatalog: ", 0) != 0) out.log.push_back(e);  // not the summary
    }
    return out;
  }

  static Snapshot* reference_;
};

Snapshot* ArtCacheCatalogTest::reference_ = nullptr;

TEST_F(ArtCacheCatalogTest, AWarmLoadEqualsTheColdPaintByteForByte) {
  Built cold = Build(root_);
  EXPECT_FALSE(cold.fromCache);
  ASSERT_TRUE(fs::exists(root_ / art::kArtCacheFileName));
  EXPECT_TRUE(cold.art.sprites == reference_->sprites);
  EXPECT_TRUE(cold.art.textures == reference_->textures);
  EXPECT_EQ(cold.art.textureCount, reference_->textureCount);
  const std::vector<char> file = ReadFile(root_ / art::kArtCacheFileName);

  Built warm = Build(root_);
  EXPECT_TRUE(warm.fromCache);
  // With the summary left out, a warm load has nothing to report; a refused or unwritable file
  // would leave a line here.
  EXPECT_TRUE(warm.log.empty());
  EXPECT_TRUE(warm.art.sprites == reference_->sprites);
  EXPECT_TRUE(warm.art.textures == reference_->textures);
  EXPECT_EQ(warm.art.textureCount, reference_->textureCount);
  EXPECT_EQ(ReadFile(root_ / art::kArtCacheFileName), file);  // a load writes nothing
}

TEST_F(ArtCacheCatalogTest, TexturesOfAColdPaintComeBackFromTheFileOnceLetGo) {
  TextureRegistry registry;
  ArtCatalog catalog(registry);
  ArtBuildOptions options;
  options.cacheFolder = root_.string();
  options.workers = 4;
  catalog.Build({}, options);
  // Goes by name, so a texture shared by several sprites is released several times. Take() then
  // has to get the pixels again through Acquire().
  for (const std::string& name : catalog.Names())
    registry.ReleasePixels(catalog.Find(name)->texture);
  Snapshot again = Take(catalog, registry);
  EXPECT_TRUE(again.textures == reference_->textures);
}

TEST_F(ArtCacheCatalogTest, ABadFileIsPaintedAgainWithOneLogLineAndReplaced) {
  Build(root_);
  const fs::path path = root_ / art::kArtCacheFileName;
  const std::vector<char> good = ReadFile(path);
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* reason;
    // The number of log lines expected apart from the summary; cases that leave it out expect one.
    size_t lines = 1;
  };
  const Case cases[] = {
      {"truncated",
       [&] {
         std::vector<char> b = good;
         b.resize(b.size() / 2);
         WriteFile(path, b);
       },
       "truncated"},
      {"other version",
       [&] {
         std::vector<char> b = good;
         ResignHeader(b, 12, art::kArtCacheFormat + 1);
         WriteFile(path, b);
       },
       "another version"},
      {"other key",
       [&] {
         ArtCacheWriter writer(path.string(), ArtCatalog::CacheKey() + 1);
         writer.Append(SmallArt());
         // A fatal assertion returns only from this lambda, so the test itself would go on to the
         // rebuild and fail there too.
         ASSERT_TRUE(writer.Finish());
       },
       "other painters"},
      // A folder where the file should be cannot be read, nor replaced: a second line says so.
      {"unreadable", [&] { fs::remove(path), fs::create_directory(path); }, "cannot be read", 2},
  };
  for (const Case& c : cases) {
    c.spoil();
    Built repainted = Build(root_);
    EXPECT_FALSE(repainted.fromCache) << c.what;
    EXPECT_TRUE(repainted.art.textures == reference_->textures) << c.what;
    EXPECT_TRUE(repainted.art.sprites == reference_->sprites) << c.what;
    ASSERT_EQ(repainted.log.size(), c.lines) << c.what;
    EXPECT_NE(repainted.log[0].message.find(c.reason), std::string::npos)
        << c.what << ": " << repainted.log[0].message;
    if (fs::is_directory(path)) continue;  // a folder in the way cannot be replaced
    // Equal bytes, not just a file that loads: the order in which the four workers finish must not
    // show in what is written.
    EXPECT_EQ(ReadFile(path), good) << c.what;
  }
}

TEST_F(ArtCacheCatalogTest, AnUnwritableFolderMeansPaintingEveryStart) {
  // The second start must go exactly like the first, which shows that nothing was kept from it.
  for (int start = 0; start < 2; ++start) {
    Built built = Build("/proc/self");
    EXPECT_FALSE(built.fromCache);
    EXPECT_TRUE(built.art.textures == reference_->textures);
    ASSERT_EQ(built.log.size(), 2u);  // nothing to read, and nothing can be written
    EXPECT_EQ(built.log[1].level, LogLevel::Warning);
    EXPECT_NE(built.log[1].message.find("painted at every start"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists("/proc/self/art.cache"));
}

}  // namespace
}  // namespace rampart
