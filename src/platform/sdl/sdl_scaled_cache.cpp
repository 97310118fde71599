#include "platform/sdl/sdl_scaled_cache.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/sdl/sdl_ink.h"
#include "platform/sdl/sdl_modulated_copy.h"

namespace rampart {
namespace {

bool AllOpaque(const SDL_Surface& surface) {
  const uint32_t mask = surface.format->Amask;
  for (int y = 0; y < surface.h; ++y) {
    const uint32_t* row = SurfaceRow(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & mask) != mask) return false;
    }
  }
  return true;
}

// What a rectangle of a 32-bit surface with alpha holds.
SdlScaledCache::Piece::Kind KindOf(const SDL_Surface& surface, const SDL_Rect& r) {
  const uint32_t mask = surface.format->Amask;
  bool opaque = true, clear = true;
  for (int y = r.y; y < r.y + r.h && (opaque || clear); ++y) {
    const uint32_t* row = SurfaceRow(surface, y);
    for (int x = r.x; x < r.x + r.w; ++x) {
      const uint32_t a = row[x] & mask;
      opaque = opaque && a == mask;
      clear = clear && a == 0;
    }
  }
  if (opaque) return SdlScaledCache::Piece::kOpaque;
  return clear ? SdlScaledCache::Piece::kClear : SdlScaledCache::Piece::kMixed;
}

}  // namespace

std::vector<SdlScaledCache::Piece> SdlScaledCache::Pieces(const SDL_Surface& surface) {
  std::vector<Piece> pieces;
  size_t rowStart = 0;  // the first piece of the previous row of tiles
  for (int y = 0; y < surface.h; y += kTileRows) {
    const int h = std::min(kTileRows, surface.h - y);
    const size_t start = pieces.size();
    for (int x = 0; x < surface.w; x += kTileColumns) {
      const SDL_Rect tile{x, y, std::min(kTileColumns, surface.w - x), h};
      const Piece::Kind kind = KindOf(surface, tile);
      if (pieces.size() > start && pieces.back().kind == kind) {
        pieces.back().rect.w += tile.w;
      } else {
        pieces.push_back({tile, kind});
      }
    }
    // A row of tiles all of one kind joins the one above when that is so too.
    if (pieces.size() == start + 1 && start == rowStart + 1 && start > 0 &&
        pieces[rowStart].kind == pieces[start].kind) {
      pieces[rowStart].rect.h += h;
      pieces.pop_back();
      continue;
    }
    rowStart = start;
  }
  return pieces;
}

bool SdlScaledCache::Key::operator==(const Key& o) const {
  return id == o.id && revision == o.revision && source.x == o.source.x && source.y == o.source.y &&
         source.w == o.source.w && source.h == o.source.h && width == o.width &&
         height == o.height && flip == o.flip;
}

SdlScaledCache::~SdlScaledCache() {
  Clear();
}

SdlScaledCache::Picture* SdlScaledCache::Find(TextureId id, uint64_t revision,
                                              const SDL_Rect& source, int width, int height,
                                              int flip, bool atOnce) {
  if (width <= 0 || height <= 0 || width * height < kMinPixels) return nullptr;
  const Key key{id, revision, source, width, height, flip};
  for (Entry& e : entries_) {
    if (e.key == key) {
      e.lastUsed = frame_;
      return &e.picture;
    }
  }
  if (!atOnce) {
    const bool resident = !TextureRegistry::Global().Get(id).pixels.empty();
    if (Sighted(key) < (resident ? kFramesToKeep : kFramesToKeepLazy)) return nullptr;
  }
  Entry* made = Make(key);
  return made ? &made->picture : nullptr;
}

int SdlScaledCache::Sighted(const Key& key) {
  for (Sighting& s : sightings_) {
    if (s.key == key) {
      if (s.frame != frame_) s.run = s.frame + 1 == frame_ ? s.run + 1 : 1;
      s.frame = frame_;
      return s.run;
    }
  }
  // A slot unused or whose run is over (not seen in this frame or the last) goes first: sizes that
  // come and go (units' animation frames) must not push out one that is drawn every frame.
  const size_t n = sightings_.size();
  size_t slot = nextSighting_;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (nextSighting_ + i) % n;
    if (sightings_[j].key.id == kNoTexture || sightings_[j].frame + 1 < frame_) {
      slot = j;
      break;
    }
  }
  sightings_[slot] = {key, frame_, 1};
  nextSighting_ = (slot + 1) % n;
  return 1;
}

// Frees the least recently used pictures not drawn this frame until `pixels` more fit.
bool SdlScaledCache::MakeRoom(size_t pixels) {
  if (pixels > kMaxPixels) return false;
  while (pixels_ + pixels > kMaxPixels) {
    auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& p, const Entry& q) { return p.lastUsed < q.lastUsed; });
    if (oldest == entries_.end() || oldest->lastUsed == frame_) return false;
    Release(*oldest);
    *oldest = std::move(entries_.back());
    entries_.pop_back();
  }
  return true;
}

SDL_Surface* SdlScaledCache::Stretch(const Key& key) {
  // The registry's pixels are 0xRRGGBBAA words, which is SDL's RGBA8888 as the renderer's own
  // copy of the texture holds it. A lazy texture's pixels are loaded for this and let go after.
  TextureRegistry& registry = TextureRegistry::Global();
  const TextureView view = registry.Acquire(key.id);
  if (view.revision != key.revision || view.pixels.empty()) {
    registry.ReleasePixels(key.id);
    return nullptr;
  }
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(view.pixels.data()), view.width,
                                         view.height, 32, view.width * 4, SDL_PIXELFORMAT_RGBA8888);
  SDL_Surface* to =
      SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Rect source = key.source;
  const bool stretched = from && to && SDL_SoftStretchLinear(from, &source, to, nullptr) == 0;
  SDL_FreeSurface(from);
  registry.ReleasePixels(key.id);
  if (!stretched) {
    SDL_FreeSurface(to);
    return nullptr;
  }
  if (key.flip == 0) return to;
  // A mirrored copy goes through an ARGB8888 surface that is mirrored pixel for pixel; the whole
  // texture at its own size the renderer mirrors in its own format.
  const bool ownSize = key.width == key.source.w && key.height == key.source.h &&
                       key.source.x == 0 && key.source.y == 0 && key.source.w == view.width &&
                       key.source.h == view.height;
  SDL_Surface* mirrored = SDL_CreateRGBSurfaceWithFormat(
      0, key.width, key.height, 32, ownSize ? SDL_PIXELFORMAT_RGBA8888 : SDL_PIXELFORMAT_ARGB8888);
  if (mirrored) {
    for (int y = 0; y < key.height; ++y) {
      const uint32_t* in = SurfaceRow(*to, (key.flip & SDL_FLIP_VERTICAL) ? key.height - 1 - y : y);
      auto* out = const_cast<uint32_t*>(SurfaceRow(*mirrored, y));
      for (int x = 0; x < key.width; ++x) {
        const uint32_t p = in[(key.flip & SDL_FLIP_HORIZONTAL) ? key.width - 1 - x : x];
        out[x] = ownSize ? p : (p >> 8) | (p << 24);  // RGBA to ARGB
      }
    }
  }
  SDL_FreeSurface(to);
  return mirrored;
}

SdlScaledCache::Entry* SdlScaledCache::Make(const Key& key) {
  const size_t pixels = static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
  if (key.revision == 0 || !MakeRoom(pixels)) return nullptr;
  SDL_Surface* stretched = Stretch(key);
  SDL_Texture* texture = stretched ? MakeStreamingTexture(renderer_, *stretched) : nullptr;
  const bool opaque = stretched && AllOpaque(*stretched);
  const SDL_Rect ink = stretched ? InkBounds(*stretched) : SDL_Rect{};
  // Small pictures (a unit's frame) are blended whole: pieces would save little.
  std::vector<Piece> pieces =
      stretched && pixels >= kMinPiecesPixels ? Pieces(*stretched) : std::vector<Piece>{};
  SDL_FreeSurface(stretched);
  if (texture == nullptr) {
    // The renderer's own scaling still draws it.
    Log::Warning("Render: cannot keep a stretched picture of " + std::to_string(key.width) + "x" +
                 std::to_string(key.height) + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  pixels_ += pixels;
  entries_.push_back(
      {key, {texture, key.width, key.height, opaque, ink, std::move(pieces)}, frame_});
  return &entries_.back();
}

void SdlScaledCache::Release(Entry& entry) {
  if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  entry.picture.texture = nullptr;
  pixels_ -= static_cast<size_t>(entry.key.width) * static_cast<size_t>(entry.key.height);
}

void SdlScaledCache::EndFrame() {
  std::erase_if(entries_, [this](Entry& e) {
    if (e.lastUsed + kKeepFrames >= frame_) return false;
    Release(e);
    return true;
  });
  ++frame_;
}

void SdlScaledCache::Forget(TextureId id) {
  std::erase_if(entries_, [&](Entry& e) {
    if (e.key.id != id) return false;
    Release(e);
    return true;
  });
  for (Sighting& s : sightings_) {
    if (s.key.id == id) s = {};
  }
}

void SdlScaledCache::Clear() {
  for (Entry& e : entries_)
    Release(e);
  entries_.clear();
  sightings_.fill({});
}

}  // namespace rampart
