#include "platform/render/texture_registry.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

bool AllOpaque(const std::vector<uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return PixelA(p) == 255; });
}

}  // namespace

TextureRegistry& TextureRegistry::Global() {
  static TextureRegistry registry;
  return registry;
}

TextureId TextureRegistry::Create(int width, int height, const uint32_t* rgba) {
  if (rgba == nullptr || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Warning("TextureRegistry: refused a texture of " + std::to_string(width) + "x" +
                 std::to_string(height) + (rgba == nullptr ? " without pixels" : ""));
    return kNoTexture;
  }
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
  e.pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height));
  e.opaque = AllOpaque(e.pixels);
  ++liveCount_;
  return id;
}

bool TextureRegistry::Update(TextureId id, const uint32_t* rgba) {
  if (id == kNoTexture || id > entries_.size() || !entries_[id - 1].alive || rgba == nullptr) {
    Log::Warning("TextureRegistry: update of unknown texture " + std::to_string(id));
    return false;
  }
  Entry& e = entries_[id - 1];
  std::copy(rgba, rgba + e.pixels.size(), e.pixels.begin());
  e.opaque = AllOpaque(e.pixels);
  e.revision = nextRevision_++;
  return true;
}

void TextureRegistry::Destroy(TextureId id) {
  if (id == kNoTexture || id > entries_.size() || !entries_[id - 1].alive) return;
  Entry& e = entries_[id - 1];
  e.alive = false;
  e.pixels.clear();
  e.pixels.shrink_to_fit();
  freeIds_.push_back(id);
  --liveCount_;
}

const TextureRegistry::Entry* TextureRegistry::Find(TextureId id) const {
  if (id == kNoTexture || id > entries_.size() || !entries_[id - 1].alive) return nullptr;
  return &entries_[id - 1];
}

TextureView TextureRegistry::Get(TextureId id) const {
  const Entry* e = Find(id);
  if (e == nullptr) return {};
  return {e->width, e->height, e->revision, e->pixels, e->opaque};
}

bool TextureRegistry::Contains(TextureId id) const {
  return Find(id) != nullptr;
}

void TextureRegistry::Clear() {
  entries_.clear();
  freeIds_.clear();
  liveCount_ = 0;
  // Revisions keep counting so a backend cache never mistakes a new texture for an old one.
}

}  // namespace rampart
