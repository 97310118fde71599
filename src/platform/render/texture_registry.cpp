/*
 * Owns the pixels of textures and hands out ids, each one more than an index into entries_.
 * Creating or updating a texture stamps it with a fresh revision. Get reports what is there
 * without loading, Acquire first fills in missing pixels through the loader, and ReleasePixels
 * drops pixels that a loader can bring back. Ids are reused after Destroy, so a cache has to
 * compare the revision as well as the id.
 */
#include "platform/render/texture_registry.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

// True for an empty list as well, which is why Add tests for pixels first: a lazy texture counts
// as not opaque until it is loaded.
bool AllOpaque(const std::vector<uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return PixelA(p) == 255; });
}

}  // namespace

TextureRegistry& TextureRegistry::Global() {
  static TextureRegistry registry;
  return registry;
}

bool TextureRegistry::SizeAllowed(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

TextureId TextureRegistry::Add(int width, int height, std::vector<uint32_t> pixels,
                               PixelLoader loader) {
  // The id freed last is reused first. Otherwise the entry is appended before the id is taken from
  // the size, so the first texture gets id 1 and lives at index 0.
  TextureId id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    entries_.emplace_back();
    id = static_cast<TextureId>(entries_.size());
  }
  Entry& e = entries_[id - 1];
  e.width = width;
  e.height = height;
  e.revision = nextRevision_++;
  e.alive = true;
  e.pixels = std::move(pixels);
  e.loader = std::move(loader);
  e.opaque = !e.pixels.empty() && AllOpaque(e.pixels);
  ++liveCount_;
  return id;
}

TextureId TextureRegistry::Create(int width, int height, const uint32_t* rgba) {
  if (rgba == nullptr || !SizeAllowed(width, height)) {
    Log::Warning("TextureRegistry: refused a texture of " + std::to_string(width) + "x" +
                 std::to_string(height) + (rgba == nullptr ? " without pixels" : ""));
    return kNoTexture;
  }
  // Copies width × height values, so rgba must hold that many and may be freed afterwards. The
  // cast comes before the product to keep it out of int arithmetic.
  return Add(width, height, std::vector<uint32_t>(rgba, rgba + static_cast<size_t>(width) * height),
             {});
}

TextureId TextureRegistry::Create(int width, int height, std::vector<uint32_t>&& rgba) {
  if (!SizeAllowed(width, height) || rgba.size() != static_cast<size_t>(width) * height) {
    Log::Warning("TextureRegistry: refused a texture of " + std::to_string(width) + "x" +
                 std::to_string(height) + " with " + std::to_string(rgba.size()) + " pixels");
    return kNoTexture;
  }
  return Add(width, height, std::move(rgba), {});
}

TextureId TextureRegistry::CreateLazy(int width, int height, PixelLoader loader,
                                      std::vector<uint32_t> resident) {
  // Resident pixels are optional, but must cover the whole texture when given; with none, the
  // first Acquire calls the loader.
  bool sized = resident.empty() || resident.size() == static_cast<size_t>(width) * height;
  if (!loader || !SizeAllowed(width, height) || !sized) {
    Log::Warning("TextureRegistry: refused a lazy texture of " + std::to_string(width) + "x" +
                 std::to_string(height) + (loader ? "" : " without a loader"));
    return kNoTexture;
  }
  return Add(width, height, std::move(resident), std::move(loader));
}

bool TextureRegistry::Update(TextureId id, const uint32_t* rgba) {
  Entry* e = Find(id);
  if (e == nullptr || rgba == nullptr) {
    Log::Warning("TextureRegistry: update of unknown texture " + std::to_string(id));
    return false;
  }
  // New pixels make a lazy texture an ordinary one: its loader would bring back the old ones.
  e->loader = {};
  // The size is fixed at creation, so rgba must hold the entry's own width × height pixels.
  e->pixels.assign(rgba, rgba + static_cast<size_t>(e->width) * e->height);
  e->opaque = AllOpaque(e->pixels);
  e->revision = nextRevision_++;
  return true;
}

void TextureRegistry::Destroy(TextureId id) {
  Entry* e = Find(id);
  if (e == nullptr) return;
  // Once alive is false, Find no longer returns the entry, so a second Destroy does nothing.
  // Otherwise the id would enter freeIds_ twice and two later textures would share it.
  e->alive = false;
  e->pixels.clear();
  e->pixels.shrink_to_fit();
  e->loader = {};
  freeIds_.push_back(id);
  --liveCount_;
}

const TextureRegistry::Entry* TextureRegistry::Find(TextureId id) const {
  // The kNoTexture and range tests must come before the index is formed.
  if (id == kNoTexture || id > entries_.size() || !entries_[id - 1].alive) return nullptr;
  return &entries_[id - 1];
}

TextureRegistry::Entry* TextureRegistry::Find(TextureId id) {
  return const_cast<Entry*>(static_cast<const TextureRegistry*>(this)->Find(id));
}

TextureView TextureRegistry::Get(TextureId id) const {
  const Entry* e = Find(id);
  if (e == nullptr) return {};
  return {e->width, e->height, e->revision, e->pixels, e->opaque};
}

TextureView TextureRegistry::Acquire(TextureId id) {
  Entry* e = Find(id);
  if (e == nullptr) return {};
  if (e->pixels.empty()) {
    // The loader is handed a zeroed buffer already at full size.
    e->pixels.assign(static_cast<size_t>(e->width) * e->height, 0u);
    if (!e->loader || !e->loader(e->pixels)) {
      Log::Error("TextureRegistry: the pixels of texture " + std::to_string(id) +
                 " could not be loaded; it stays transparent");
      // A loader may have written some pixels before it failed, so they are wiped.
      std::fill(e->pixels.begin(), e->pixels.end(), 0u);
      e->loader = {};  // keep the transparent pixels rather than fail again on every upload
    }
    e->opaque = AllOpaque(e->pixels);
  }
  return {e->width, e->height, e->revision, e->pixels, e->opaque};
}

void TextureRegistry::ReleasePixels(TextureId id) {
  Entry* e = Find(id);
  // Without a loader the stored pixels are the only copy and are kept. That includes textures that
  // were updated or whose load failed, since both lose their loader.
  if (e == nullptr || !e->loader) return;
  e->pixels.clear();
  e->pixels.shrink_to_fit();
}

bool TextureRegistry::Contains(TextureId id) const {
  return Find(id) != nullptr;
}

void TextureRegistry::Clear() {
  entries_.clear();
  // Left in place, the old free ids would make Add index past the end of the emptied entries_.
  freeIds_.clear();
  liveCount_ = 0;
  // Revisions keep counting so a backend cache never mistakes a new texture for an old one.
}

}  // namespace rampart
