/*
 * Turns a fixed list of painting jobs into named sprites on textures. Build works out the job list
 * and its cache key, then either loads packed pages from the cache file or paints and packs them
 * on worker threads. Both routes end in Publish, which makes the textures and fills the sequence
 * list and the two name maps; the lookups afterwards only read those. Jobs must reach Publish in
 * catalogue order, since that order decides which of two equal names wins and how animations are
 * listed.
 */
#include "content/art/art_catalog.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "content/art/art_cache.h"
#include "content/art/background_art.h"
#include "content/art/effects_art.h"
#include "content/art/fortress_art.h"
#include "content/art/projectile_art.h"
#include "content/art/unit_art.h"
#include "content/art/world_look.h"
#include "platform/base/log.h"
#include "platform/base/parallel_jobs.h"

namespace rampart {

namespace {

// Waiting for the next job in order wakes this often to move the progress bar meanwhile.
constexpr std::chrono::milliseconds kProgressTick{15};

// Only sets a flag on each sequence. The list comes in by value and is moved out again, so a
// painter's temporary result passes through without its pictures being copied.
std::vector<art::ArtSequence> OwnTextures(std::vector<art::ArtSequence> painted) {
  for (art::ArtSequence& seq : painted)
    seq.ownTexture = true;
  return painted;
}

std::vector<art::ArtSequence> TrimmedFrames(std::vector<art::ArtSequence> painted) {
  for (art::ArtSequence& seq : painted)
    seq.trimFrames = true;
  return painted;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ArtCatalog::ArtCatalog(TextureRegistry& textures) : registry_(textures) {}

// The registry is held by reference, so it has to outlive the catalogue. Ids of failed creations
// never enter the list, so each one destroyed here was really created.
ArtCatalog::~ArtCatalog() {
  for (TextureId id : textures_)
    registry_.Destroy(id);
}

// The order matters in three places: it is the publishing order, the order of the jobs in the
// cache file, and part of the cache key.
std::vector<ArtCatalog::Job> ArtCatalog::Jobs() {
  std::vector<Job> jobs;
  for (const std::string& kind : art::UnitKindNames()) {
    // The kind is captured by value because the function runs later, on a worker thread, when the
    // loop variable is gone.
    jobs.push_back(
        {"Unit/" + kind, 1.0f, [kind] { return TrimmedFrames(art::PaintUnitKind(kind)); }});
  }
  jobs.push_back({"Projectiles", 0.2f, art::PaintProjectiles});
  jobs.push_back({"Effects", 3.0f, art::PaintEffects});
  jobs.push_back({"StatusOverlays", 0.3f, art::PaintStatusOverlays});
  jobs.push_back({"Fortresses", 4.5f, art::PaintFortresses});
  jobs.push_back({"Background", 3.0f, art::PaintBackground});
  jobs.push_back({"FoliageAndDecor", 0.4f, art::PaintFoliageAndDecor});
  // The later worlds' backdrops, plants and trees, each picture on a texture of its own as
  // world_art.h has them (world 1's are the two jobs above).
  for (int world = 2; world <= art::kWorldLookCount; ++world) {
    const std::string tag = "World" + std::to_string(world);
    jobs.push_back({tag + "/Backdrop", 2.5f, [world] {
                      return OwnTextures(art::PaintWorldBackground(art::WorldLookFor(world)));
                    }});
    jobs.push_back({tag + "/Plants", 1.0f, [world] {
                      const art::WorldLook& look = art::WorldLookFor(world);
                      std::vector<art::ArtSequence> painted = art::PaintWorldFoliage(look);
                      // The tree joins the plants' list, so both are painted, packed and cached as
                      // one job.
                      painted.push_back(
                          art::PaintWorldTree(look, std::string(look.foliageGroup), "Tree"));
                      return OwnTextures(std::move(painted));
                    }});
  }
  return jobs;
}

// Builds the job list only for its names; nothing is painted. Weights are left out, so tuning one
// keeps existing cache files valid, while renaming, adding or reordering jobs changes the key's
// input.
uint64_t ArtCatalog::CacheKey() {
  std::vector<std::string> names;
  for (const Job& job : Jobs())
    names.push_back(job.name);
  const int packing[] = {art::kPackGap,        art::kPackPageWidth,
                         art::kPackPageHeight, TextureRegistry::kMaxSide,
                         art::kTrimRim,        art::kPackWidthStep};
  return art::ArtCacheKey(names, packing);
}

std::vector<std::string> ArtCatalog::UnitKinds() {
  return art::UnitKindNames();
}

Color ArtCatalog::StatusTint(std::string_view status) {
  return art::StatusTintFor(status);
}

// Moves the pixels out of the page, so a page can be turned into a texture only once. A page
// loaded from the cache arrives with no pixels and relies on its place in the file.
TextureId ArtCatalog::MakeTexture(PageSource& page,
                                  const std::shared_ptr<art::ArtCacheFile>& file) {
  const int width = page.width, height = page.height;
  TextureId id = kNoTexture;
  if (file && page.place) {
    // Backed by the cache file: the pixels at hand (if any) go once a backend has its copy.
    art::CachedPage place = *page.place;
    // The reader holds its own reference to the file, keeping it open as long as the texture may
    // need it, and a copy of the place, because the original lies in a list that is gone once the
    // job is published.
    id = registry_.CreateLazy(
        width, height,
        [file, place](std::span<uint32_t> out) { return art::LoadCachedPage(*file, place, out); },
        std::move(page.pixels));
  } else {
    id = registry_.Create(width, height, std::move(page.pixels));
  }
  if (id == kNoTexture) {
    Log::Error("ArtCatalog: could not create a " + std::to_string(width) + "x" +
               std::to_string(height) + " texture");
    return id;
  }
  textures_.push_back(id);
  // Widening before the multiplication keeps it out of int range limits. Lazy textures count in
  // full too: a 2048x1024 page adds 8,388,608 bytes whether or not its pixels are in memory.
  textureBytes_ += static_cast<size_t>(width) * height * 4;
  return id;
}

void ArtCatalog::Publish(std::vector<PageSource> pages, std::vector<art::PackedSequence> sequences,
                         const std::shared_ptr<art::ArtCacheFile>& file) {
  // A failed texture keeps its slot as kNoTexture, so the page numbers in the frames still match
  // the positions here.
  std::vector<TextureId> ids;
  for (PageSource& page : pages)
    ids.push_back(MakeTexture(page, file));
  for (art::PackedSequence& seq : sequences) {
    Sequence entry{std::move(seq.group), std::move(seq.anim), {}, std::move(seq.anchors)};
    for (const art::PackedFrame& f : seq.frames) {
      Sprite s;
      // Page numbers count within this job only. A frame with a page out of range still becomes a
      // sprite, without a texture, so the later frames keep their numbers.
      s.texture = f.page < ids.size() ? ids[f.page] : kNoTexture;
      s.rect = {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                static_cast<float>(f.height)};
      s.pivot = f.pivot;
      s.pixelsPerUnit = f.pixelsPerUnit;
      entry.sprites.push_back(s);
    }
    std::string key = entry.group + "/" + entry.anim;
    // Tested before anything is stored, so a duplicate leaves no names behind. Its pages already
    // have textures, which stay until the catalogue is destroyed.
    if (sequenceByKey_.count(key) != 0) {
      Log::Warning("ArtCatalog: sequence \"" + key + "\" painted twice; keeping the first");
      continue;
    }
    // The maps hold positions rather than pointers, because the sequence list may move its
    // elements as it grows.
    size_t index = sequences_.size();
    sequenceByKey_.emplace(key, index);
    // One frame is named "Group/anim"; three frames become "Group/anim/0" to "Group/anim/2". A
    // sequence without frames adds no sprite name but is still stored, so its anchors can be
    // found.
    if (entry.sprites.size() == 1) {
      spriteByName_.emplace(key, FrameRef{index, 0});
      names_.push_back(key);
    } else {
      for (size_t f = 0; f < entry.sprites.size(); ++f) {
        std::string name = key + "/" + std::to_string(f);
        spriteByName_.emplace(name, FrameRef{index, f});
        names_.push_back(std::move(name));
      }
    }
    sequences_.push_back(std::move(entry));
  }
}

// All or nothing: a refused file returns before the first Publish, so Paint then starts from an
// empty catalogue.
bool ArtCatalog::LoadFromCache(const std::string& path, uint64_t key, size_t jobCount) {
  art::ArtCacheContents cache = art::ReadArtCache(path, key, jobCount);
  if (!cache.problem.empty()) {
    Log::Info("Art cache " + path + ": " + cache.problem + "; painting the art");
    return false;
  }
  for (art::CachedArt& job : cache.jobs) {
    std::vector<PageSource> pages;
    for (const art::CachedPage& place : job.pages)
      pages.push_back({place.width, place.height, {}, &place});
    Publish(std::move(pages), std::move(job.sequences), cache.file);
  }
  return true;
}

void ArtCatalog::Paint(const std::vector<Job>& jobs, const std::string& path, uint64_t key,
                       int workers, const ProgressFn& progress) {
  std::unique_ptr<art::ArtCacheWriter> writer;
  if (!path.empty()) {
    writer = std::make_unique<art::ArtCacheWriter>(path, key);
    if (!writer->Ok()) {
      Log::Warning("Art cache: " + writer->Problem() + "; the art is painted at every start");
      writer.reset();
    }
  }
  // The longest jobs start first, so no long one is left alone at the end.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Stable, so equal weights keep catalogue order: Fortresses (4.5) starts first, then Effects and
  // Background (3.0 each), then the backdrops (2.5).
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return jobs[a].weight > jobs[b].weight; });
  float total = 0.0f;
  for (const Job& job : jobs)
    total += std::max(job.weight, 0.0f);
  // Sized before the workers start and never resized, so each job writes to its own slot. Declared
  // before the painters, it is also destroyed after them.
  std::vector<art::PackedArt> results(jobs.size());
  ParallelJobs painters(order, workers > 0 ? workers : ParallelJobs::UsableCores(),
                        [&](size_t i) { results[i] = art::PackArt(jobs[i].paint()); });
  float reported = 0.0f;
  // Sums the finished weights afresh on each call and passes on only a higher share, so idle ticks
  // stay silent. With a total of 20, finished jobs weighing 4.5 and 3.0 give 0.375.
  auto report = [&] {
    float done = 0.0f;
    for (size_t i = 0; i < jobs.size(); ++i)
      done += painters.IsFinished(i) ? std::max(jobs[i].weight, 0.0f) : 0.0f;
    float share = total > 0.0f ? std::min(done / total, 1.0f) : 1.0f;
    if (progress && share > reported) progress(share);
    reported = std::max(reported, share);
  };
  // Sent directly, because the helper skips a share that is not above the last one, which starts
  // at 0.
  if (progress) progress(0.0f);
  // Published in catalogue order whatever order the jobs finish in.
  for (size_t i = 0; i < jobs.size(); ++i) {
    while (!painters.WaitFor(i, kProgressTick))
      report();
    report();
    if (painters.Failed(i)) {
      Log::Error("ArtCatalog: painting " + jobs[i].name + " failed; its pictures are missing");
      writer.reset();  // a cache without them would keep them missing
      continue;
    }
    std::vector<art::CachedPage> places;
    if (writer) {
      places = writer->Append(results[i]);
      if (!writer->Ok()) {
        Log::Warning("Art cache: " + writer->Problem() + "; the art is painted at every start");
        writer.reset();
      }
    }
    // Without a writer the file is null, and this job's textures are made from their pixels alone.
    std::shared_ptr<art::ArtCacheFile> file = writer ? writer->File() : nullptr;
    std::vector<PageSource> pages;
    for (size_t p = 0; p < results[i].pages.size(); ++p) {
      art::PackedPage& page = results[i].pages[p];
      pages.push_back({page.width, page.height, std::move(page.pixels),
                       p < places.size() ? &places[p] : nullptr});
    }
    Publish(std::move(pages), std::move(results[i].sequences), file);
    results[i] = {};
  }
  // The table and header can be written only after the last job. A failure here costs just the
  // cache, as the art is already published.
  if (writer && !writer->Finish()) {
    Log::Warning("Art cache: " + writer->Problem() + "; the art is painted at every start");
  }
}

void ArtCatalog::Build(const ProgressFn& progress, const BuildOptions& options) {
  if (built_) {
    if (progress) progress(1.0f);
    return;
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<Job> jobs = Jobs();
  const uint64_t key = CacheKey();
  const std::string path =
      options.cacheFolder.empty()
          ? std::string()
          : (std::filesystem::path(options.cacheFolder) / art::kArtCacheFileName).string();
  // An empty path skips the load and also makes Paint work without a writer.
  fromCache_ = !path.empty() && LoadFromCache(path, key, jobs.size());
  if (!fromCache_) Paint(jobs, path, key, options.workers, progress);
  // Only the list of names is sorted, as text, so "walk/10" comes before "walk/2". The maps point
  // into the sequences and are not affected.
  std::sort(names_.begin(), names_.end());
  built_ = true;
  buildSeconds_ = SecondsSince(start);
  if (progress) progress(1.0f);
  Log::Info("ArtCatalog: " + std::to_string(names_.size()) + " sprites in " +
            std::to_string(textures_.size()) + " textures, " +
            (fromCache_ ? "loaded from the cache" : "painted") + " in " +
            std::to_string(static_cast<int>(buildSeconds_ * 1000.0)) + " ms");
}

const ArtCatalog::Sequence* ArtCatalog::FindSequence(std::string_view key) const {
  auto it = sequenceByKey_.find(key);
  return it == sequenceByKey_.end() ? nullptr : &sequences_[it->second];
}

// Tries the exact sprite name first, then a sequence key: "Goblin/walk/3" is found at once, while
// "Goblin/walk" falls through to frame 0. A sequence without frames gives null.
const Sprite* ArtCatalog::Find(std::string_view name) const {
  auto it = spriteByName_.find(name);
  if (it != spriteByName_.end()) {
    return &sequences_[it->second.sequence].sprites[it->second.frame];
  }
  const Sequence* seq = FindSequence(name);
  return seq != nullptr && !seq->sprites.empty() ? &seq->sprites.front() : nullptr;
}

std::span<const Sprite> ArtCatalog::Frames(std::string_view group, std::string_view anim) const {
  std::string key;
  key.reserve(group.size() + anim.size() + 1);
  key.append(group).append("/").append(anim);
  const Sequence* seq = FindSequence(key);
  if (seq == nullptr) return {};
  return seq->sprites;
}

std::optional<Vec2> ArtCatalog::Anchor(std::string_view sequence, std::string_view anchor) const {
  const Sequence* seq = FindSequence(sequence);
  if (seq == nullptr) {
    // A frame's own name ("Goblin/walk/3") answers with its sequence's anchors.
    size_t slash = sequence.rfind('/');
    // Cuts one part off the end without checking that it names a real frame, so "Goblin/walk/99"
    // gets the anchors of "Goblin/walk" as well.
    if (slash != std::string_view::npos) seq = FindSequence(sequence.substr(0, slash));
  }
  if (seq == nullptr) return std::nullopt;
  for (const art::ArtAnchor& a : seq->anchors) {
    if (a.name == anchor) return a.offset;
  }
  return std::nullopt;
}

// Scans all sequences for an exact group match, giving publishing order rather than sorted order;
// an unknown group gives an empty list.
std::vector<std::string> ArtCatalog::Animations(std::string_view group) const {
  std::vector<std::string> out;
  for (const Sequence& s : sequences_) {
    if (s.group == group) out.push_back(s.anim);
  }
  return out;
}

// Every listed name was entered in the sprite map too, so Find cannot return null here. A sequence
// of several frames is registered only under its numbered names, and before Build there is nothing
// to register.
void ArtCatalog::PublishTo(SpriteRegistry& registry) const {
  for (const std::string& name : names_)
    registry.Register(name, *Find(name));
}

}  // namespace rampart
