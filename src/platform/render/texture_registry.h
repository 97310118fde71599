// Textures as the engine's own pixel buffers. Content code creates textures here at any time,
// before a window or renderer exists; a render backend uploads each texture lazily the first
// time it is drawn and again whenever its pixels change (tracked by a revision number).
// Main thread only.
#pragma once

#include <cstdint>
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
  std::span<const uint32_t> pixels;  // 0xRRGGBBAA, rows top to bottom
  /// Every pixel has full alpha: a backend may copy the picture without blending.
  bool opaque = false;
};

class TextureRegistry {
 public:
  /// The process-wide registry every backend reads.
  static TextureRegistry& Global();

  /// Copies w × h pixels (0xRRGGBBAA, rows top to bottom). A non-positive size, a size over
  /// kMaxSide or a null buffer is refused with a warning and returns kNoTexture.
  TextureId Create(int width, int height, const uint32_t* rgba);
  /// Replaces the pixels of an existing texture of the same size; false (and a warning) when the
  /// id is unknown or the buffer is missing.
  bool Update(TextureId id, const uint32_t* rgba);
  /// Forgets a texture; unknown ids are ignored.
  void Destroy(TextureId id);
  /// The texture, or an empty view (revision 0, no pixels) when the id is unknown.
  TextureView Get(TextureId id) const;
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
    std::vector<uint32_t> pixels;
  };
  const Entry* Find(TextureId id) const;

  std::vector<Entry> entries_;
  std::vector<TextureId> freeIds_;
  uint64_t nextRevision_ = 1;
  int liveCount_ = 0;
};

}  // namespace rampart
