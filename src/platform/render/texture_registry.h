// Textures as the engine's own pixel buffers. Content code creates textures here at any time,
// before a window or renderer exists; a render backend uploads each texture lazily the first
// time it is drawn and again whenever its pixels change (tracked by a revision number). Big
// pictures that live in a file can be lazy: their pixels are loaded when a backend (or anyone
// else) first asks for them and let go again once the backend holds its own copy, so the process
// does not keep every picture twice. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/pixel.h"

namespace rampart {

/// Identity of a registered texture; 0 means "no texture". Ids of destroyed textures may be
/// reused, but a reused id always comes with a new revision.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// Read-only view of a registered texture.
struct TextureView {
  int width = 0;
  int height = 0;
  uint64_t revision = 0;             // changes whenever the pixels change
  std::span<const uint32_t> pixels;  // 0xRRGGBBAA, rows top to bottom; see Get and Acquire
  /// Every pixel has full alpha: a backend may copy the picture without blending. Known once
  /// the pixels have been in memory (a lazy texture reads false until first acquired).
  bool opaque = false;
};

/// Fills a lazy texture's pixels (width × height, 0xRRGGBBAA, rows top to bottom); false when
/// they cannot be had.
using PixelLoader = std::function<bool(std::span<uint32_t> pixels)>;

class TextureRegistry {
 public:
  /// The process-wide registry every backend reads.
  static TextureRegistry& Global();

  /// Copies w × h pixels (0xRRGGBBAA, rows top to bottom). A non-positive size, a size over
  /// kMaxSide or a null buffer is refused with a warning and returns kNoTexture.
  TextureId Create(int width, int height, const uint32_t* rgba);
  /// Takes the w × h pixels over without copying them; refused like the copying Create, and
  /// when the buffer holds another number of pixels.
  TextureId Create(int width, int height, std::vector<uint32_t>&& rgba);
  /// A lazy texture: its pixels come from `loader` when first acquired, and ReleasePixels lets
  /// them go again. `resident` are its pixels when they are already at hand (empty: load on
  /// first use; otherwise exactly w × h). Refused like Create, and without a loader. A loader
  /// that fails leaves the texture transparent, with one error logged.
  TextureId CreateLazy(int width, int height, PixelLoader loader,
                       std::vector<uint32_t> resident = {});
  /// Replaces the pixels of an existing texture of the same size; false (and a warning) when the
  /// id is unknown or the buffer is missing.
  bool Update(TextureId id, const uint32_t* rgba);
  /// Forgets a texture; unknown ids are ignored.
  void Destroy(TextureId id);
  /// The texture, or an empty view (revision 0, no pixels) when the id is unknown. Cheap, for
  /// sizes and revisions; `pixels` is empty while a lazy texture's pixels are not in memory.
  TextureView Get(TextureId id) const;
  /// The texture with its pixels, loading a lazy texture's pixels first when they are not in
  /// memory. The pixels stay valid until the texture changes or ReleasePixels.
  TextureView Acquire(TextureId id);
  /// Lets a lazy texture's pixels go once a backend has its own copy (they are loaded again if
  /// asked for); ordinary textures keep theirs, and unknown ids are ignored.
  void ReleasePixels(TextureId id);
  bool Contains(TextureId id) const;
  /// Number of live textures.
  int Count() const { return liveCount_; }
  /// Forgets every texture (between tests).
  void Clear();

  static constexpr int kMaxSide = 8192;

 private:
  struct Entry {
    int width = 0;
    int height = 0;
    uint64_t revision = 0;
    bool alive = false;
    bool opaque = false;
    std::vector<uint32_t> pixels;  // empty while a lazy texture's pixels are let go
    PixelLoader loader;            // set for lazy textures only
  };
  const Entry* Find(TextureId id) const;
  Entry* Find(TextureId id);
  TextureId Add(int width, int height, std::vector<uint32_t> pixels, PixelLoader loader);
  static bool SizeAllowed(int width, int height);

  std::vector<Entry> entries_;
  std::vector<TextureId> freeIds_;
  uint64_t nextRevision_ = 1;
  int liveCount_ = 0;
};

}  // namespace rampart
