// The catalogue of the game's world art: paints every unit, projectile, effect, fortress and
// background picture with the project's own painter, packs them into textures and answers
// sprites by name.
//
// Names: a sequence "Group/anim" of several frames gives sprites "Group/anim/0", "/1", …; a
// single picture is "Group/anim". Units: Frames("Goblin", "walk"). All art faces right (a
// unit whose node is unrotated faces left and is drawn mirrored); pivots sit on the ground
// under units, props and fortresses, and at the centre of projectiles and most effects.
// Anchors are named points in world units from a sequence's pivot (see the painters' headers:
// unit_art.h, projectile_art.h, effects_art.h, fortress_art.h, background_art.h).
//
// Painting runs on worker threads, one job (a unit kind, the effects, …) at a time each; the
// results are published on the calling thread in catalogue order, so the textures, sprites and
// the cache file come out the same whatever the number of threads. With a cache folder the
// packed pages are kept in a file there (art_cache.h) and later starts load them instead;
// their textures are lazy, read from the file when a backend uploads them.
//
// Main thread only (the workers live inside Build). The textures belong to the catalogue and
// are destroyed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/art/art_sequence.h"
#include "content/art/packed_art.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"

namespace rampart {

namespace art {
class ArtCacheFile;
struct CachedPage;
}  // namespace art

/// How ArtCatalog::Build goes about it.
struct ArtBuildOptions {
  /// Folder of the cache file; empty: paint without reading or writing any cache.
  std::string cacheFolder;
  /// Painting threads; 0: one per usable processor.
  int workers = 0;
};

/// True: every picture is painted facing right (+x).
inline constexpr bool kArtFacesRight = true;

class ArtCatalog {
 public:
  /// Called with the share of the work done while painting, 0 … 1, rising, ending with exactly
  /// 1; a load from the cache only reports the final 1.
  using ProgressFn = std::function<void(float)>;

  /// One painting job of the catalogue: a pure function giving sequences. The name identifies
  /// the job and its inputs (a painter with parameters carries them in its name), since the
  /// names key the cache; the weight is its rough cost against a unit kind's 1, to start the
  /// longest jobs first and move the progress bar evenly.
  struct Job {
    std::string name;
    float weight = 1.0f;
    std::function<std::vector<art::ArtSequence>()> paint;
  };
  /// Every job, in catalogue order.
  static std::vector<Job> Jobs();
  /// The cache key of the current jobs and packing (see art_cache.h for what changes it).
  static uint64_t CacheKey();
  using BuildOptions = ArtBuildOptions;

  explicit ArtCatalog(TextureRegistry& textures = TextureRegistry::Global());
  ~ArtCatalog();
  ArtCatalog(const ArtCatalog&) = delete;
  ArtCatalog& operator=(const ArtCatalog&) = delete;

  /// Loads everything from the cache, or paints and packs it (and writes the cache when there
  /// is a folder for it). A cache that cannot be used or written is said in one log line, never
  /// fails the build. Only the first call does work; later calls report 1 at once.
  void Build(const ProgressFn& progress = {}, const BuildOptions& options = {});
  bool IsBuilt() const { return built_; }
  /// True when the last Build loaded the art from the cache instead of painting it.
  bool LoadedFromCache() const { return fromCache_; }

  /// The sprite of that name, or nullptr. "Group/anim" of a multi-frame sequence answers its
  /// first frame.
  const Sprite* Find(std::string_view name) const;
  /// The frames of a sequence in order; empty when there is no such sequence.
  std::span<const Sprite> Frames(std::string_view group, std::string_view anim) const;
  /// A named point of a sequence ("Projectile/Arrow", "head") in world units from its pivot.
  std::optional<Vec2> Anchor(std::string_view sequence, std::string_view anchor) const;
  /// Every sprite name, sorted.
  const std::vector<std::string>& Names() const { return names_; }
  /// The animations of a group ("idle", "walk", …) in painting order.
  std::vector<std::string> Animations(std::string_view group) const;
  /// The unit kinds that have animations, in catalogue order.
  static std::vector<std::string> UnitKinds();
  /// Tint for a status look ("Frozen", "Burning", "Poisoned", "Shocked"); white otherwise.
  static Color StatusTint(std::string_view status);

  /// Registers every named sprite in a sprite registry (existing names are replaced).
  void PublishTo(SpriteRegistry& registry) const;

  /// Seconds the last Build spent loading or painting and packing (wall clock).
  double BuildSeconds() const { return buildSeconds_; }
  int TextureCount() const { return static_cast<int>(textures_.size()); }
  size_t TextureBytes() const { return textureBytes_; }

 private:
  struct Sequence {
    std::string group;
    std::string anim;
    std::vector<Sprite> sprites;
    std::vector<art::ArtAnchor> anchors;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct FrameRef {
    size_t sequence = 0;
    size_t frame = 0;
  };

  // A page for Publish: its pixels when at hand, its place in the cache file when it has one.
  struct PageSource {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    const art::CachedPage* place = nullptr;
  };

  bool LoadFromCache(const std::string& path, uint64_t key, size_t jobCount);
  void Paint(const std::vector<Job>& jobs, const std::string& path, uint64_t key, int workers,
             const ProgressFn& progress);
  void Publish(std::vector<PageSource> pages, std::vector<art::PackedSequence> sequences,
               const std::shared_ptr<art::ArtCacheFile>& file);
  TextureId MakeTexture(PageSource& page, const std::shared_ptr<art::ArtCacheFile>& file);
  const Sequence* FindSequence(std::string_view key) const;

  TextureRegistry& registry_;
  bool built_ = false;
  bool fromCache_ = false;
  double buildSeconds_ = 0.0;
  size_t textureBytes_ = 0;
  std::vector<TextureId> textures_;
  std::vector<Sequence> sequences_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> sequenceByKey_;
  std::unordered_map<std::string, FrameRef, Hash, std::equal_to<>> spriteByName_;
  std::vector<std::string> names_;
};

}  // namespace rampart
