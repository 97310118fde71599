#include "content/art/art_catalog.h"

#include <algorithm>
#include <chrono>

#include "content/art/background_art.h"
#include "content/art/effects_art.h"
#include "content/art/fortress_art.h"
#include "content/art/projectile_art.h"
#include "content/art/unit_art.h"
#include "platform/base/log.h"

namespace rampart {

namespace {

constexpr int kGap = 2;            // empty pixels between packed frames
constexpr int kPageWidth = 2048;   // width of a packed texture page
constexpr int kPageHeight = 4096;  // tallest page before a new one starts

Sprite MakeSprite(TextureId id, int x, int y, const art::ArtSequence& seq, const art::Canvas& f) {
  Sprite s;
  s.texture = id;
  s.rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(f.Width()),
            static_cast<float>(f.Height())};
  s.pivot = {seq.pivotPx.x / static_cast<float>(f.Width()),
             1.0f - seq.pivotPx.y / static_cast<float>(f.Height())};
  s.pixelsPerUnit = seq.pixelsPerUnit;
  return s;
}

}  // namespace

ArtCatalog::ArtCatalog(TextureRegistry& textures) : registry_(textures) {}

ArtCatalog::~ArtCatalog() {
  for (TextureId id : textures_)
    registry_.Destroy(id);
}

std::vector<std::string> ArtCatalog::UnitKinds() {
  return art::UnitKindNames();
}

Color ArtCatalog::StatusTint(std::string_view status) {
  return art::StatusTintFor(status);
}

TextureId ArtCatalog::MakeTexture(int width, int height, const std::vector<uint32_t>& pixels) {
  TextureId id = registry_.Create(width, height, pixels.data());
  if (id == kNoTexture) {
    Log::Error("ArtCatalog: could not create a " + std::to_string(width) + "x" +
               std::to_string(height) + " texture");
    return id;
  }
  textures_.push_back(id);
  textureBytes_ += static_cast<size_t>(width) * height * 4;
  return id;
}

void ArtCatalog::Add(std::vector<art::ArtSequence> painted) {
  // Where each frame of each sequence goes: (page, x, y), filled by the shelf packer below.
  struct Slot {
    size_t seq, frame;
    int page = 0, x = 0, y = 0;
  };
  std::vector<Slot> slots;
  for (size_t s = 0; s < painted.size(); ++s) {
    if (painted[s].ownTexture) continue;
    for (size_t f = 0; f < painted[s].frames.size(); ++f)
      slots.push_back({s, f});
  }
  auto frameOf = [&](const Slot& slot) -> const art::Canvas& {
    return painted[slot.seq].frames[slot.frame];
  };
  std::vector<size_t> order(slots.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return frameOf(slots[a]).Height() > frameOf(slots[b]).Height();
  });
  // Shelves: fill a row left to right, start a new row below, a new page when full.
  int widest = 0;
  for (const Slot& s : slots)
    widest = std::max(widest, frameOf(s).Width() + kGap);
  int pageWidth = std::clamp(widest, kPageWidth, TextureRegistry::kMaxSide);
  std::vector<int> pageHeights{0};
  int x = 0, y = 0, shelf = 0, page = 0;
  for (size_t i : order) {
    const art::Canvas& f = frameOf(slots[i]);
    int w = f.Width() + kGap, h = f.Height() + kGap;
    if (x + w > pageWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > kPageHeight && y > 0) {
      ++page;
      pageHeights.push_back(0);
      x = y = shelf = 0;
    }
    slots[i].page = page;
    slots[i].x = x;
    slots[i].y = y;
    x += w;
    shelf = std::max(shelf, h);
    pageHeights[page] = std::max(pageHeights[page], y + h);
  }
  std::vector<TextureId> pageIds;
  for (size_t p = 0; p < pageHeights.size() && !slots.empty(); ++p) {
    std::vector<uint32_t> pixels(static_cast<size_t>(pageWidth) * pageHeights[p], 0u);
    for (const Slot& s : slots) {
      if (s.page != static_cast<int>(p)) continue;
      const art::Canvas& f = frameOf(s);
      f.WriteRgba({0, 0, f.Width(), f.Height()},
                  pixels.data() + static_cast<size_t>(s.y) * pageWidth + s.x, pageWidth);
    }
    pageIds.push_back(MakeTexture(pageWidth, pageHeights[p], pixels));
  }
  // Sequences and their sprites, in painting order.
  std::vector<size_t> firstSlot(painted.size(), 0);
  for (size_t i = slots.size(); i-- > 0;)
    firstSlot[slots[i].seq] = i;
  for (size_t s = 0; s < painted.size(); ++s) {
    const art::ArtSequence& seq = painted[s];
    Sequence entry{seq.group, seq.anim, {}, seq.anchors};
    if (seq.ownTexture) {
      for (const art::Canvas& f : seq.frames) {
        std::vector<uint32_t> pixels = f.ToRgba();
        entry.sprites.push_back(
            MakeSprite(MakeTexture(f.Width(), f.Height(), pixels), 0, 0, seq, f));
      }
    } else {
      for (size_t f = 0; f < seq.frames.size(); ++f) {
        const Slot& slot = slots[firstSlot[s] + f];
        entry.sprites.push_back(MakeSprite(pageIds[slot.page], slot.x, slot.y, seq, seq.frames[f]));
      }
    }
    std::string key = seq.group + "/" + seq.anim;
    if (sequenceByKey_.count(key) != 0) {
      Log::Warning("ArtCatalog: sequence \"" + key + "\" painted twice; keeping the first");
      continue;
    }
    size_t index = sequences_.size();
    sequenceByKey_.emplace(key, index);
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

void ArtCatalog::Build(const ProgressFn& progress) {
  if (built_) {
    if (progress) progress(1.0f);
    return;
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<std::function<std::vector<art::ArtSequence>()>> jobs;
  for (const std::string& kind : art::UnitKindNames()) {
    jobs.push_back([kind] { return art::PaintUnitKind(kind); });
  }
  jobs.push_back(art::PaintProjectiles);
  jobs.push_back(art::PaintEffects);
  jobs.push_back(art::PaintStatusOverlays);
  jobs.push_back(art::PaintFortresses);
  jobs.push_back(art::PaintBackground);
  jobs.push_back(art::PaintFoliageAndDecor);
  if (progress) progress(0.0f);
  for (size_t i = 0; i < jobs.size(); ++i) {
    Add(jobs[i]());
    if (progress) progress(static_cast<float>(i + 1) / static_cast<float>(jobs.size()));
  }
  std::sort(names_.begin(), names_.end());
  built_ = true;
  buildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Log::Info("ArtCatalog: " + std::to_string(names_.size()) + " sprites in " +
            std::to_string(textures_.size()) + " textures, painted in " +
            std::to_string(static_cast<int>(buildSeconds_ * 1000.0)) + " ms");
}

const ArtCatalog::Sequence* ArtCatalog::FindSequence(std::string_view key) const {
  auto it = sequenceByKey_.find(key);
  return it == sequenceByKey_.end() ? nullptr : &sequences_[it->second];
}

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
    if (slash != std::string_view::npos) seq = FindSequence(sequence.substr(0, slash));
  }
  if (seq == nullptr) return std::nullopt;
  for (const art::ArtAnchor& a : seq->anchors) {
    if (a.name == anchor) return a.offset;
  }
  return std::nullopt;
}

std::vector<std::string> ArtCatalog::Animations(std::string_view group) const {
  std::vector<std::string> out;
  for (const Sequence& s : sequences_) {
    if (s.group == group) out.push_back(s.anim);
  }
  return out;
}

void ArtCatalog::PublishTo(SpriteRegistry& registry) const {
  for (const std::string& name : names_)
    registry.Register(name, *Find(name));
}

}  // namespace rampart
