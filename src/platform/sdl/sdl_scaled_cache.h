// SdlScaledCache: pictures stretched once and kept, for SDL's software renderer. That renderer
// stretches a scaled copy anew on every draw, and for a copy reaching past the edge of the
// output it first stretches the whole picture into a temporary surface it allocates and frees
// each time: a 1800x720 backdrop layer costs a 5 MB allocation and 1.3 million interpolated
// pixels per frame. Kept here, the stretched picture is drawn as a plain 1:1 copy.
//
// A kept picture is made with SDL_SoftStretchLinear from the same pixels the renderer holds,
// which is what the renderer's linear scaling does itself, so the copy shows the very same
// pixels. A mirrored one is kept as the renderer's mirrored copy makes it: stretched, turned
// into ARGB8888 and mirrored, then blended from that format. A plain quad is kept from its second
// frame in a row at the same size (a picture whose size changes every frame, such as a bar being
// filled, is never kept); a scrolled layer at once. Pictures unused for a while, or beyond the
// pixel budget, are let go. Kept pictures are streaming textures, so that tinted copies can be
// drawn from their pixels (SdlModulatedCopy), and know which of their parts are opaque.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/texture_registry.h"

namespace rampart {

class SdlScaledCache {
 public:
  /// A part of a kept picture that is all opaque (copied without blending: the same pixels),
  /// all transparent (left out), or neither (blended).
  struct Piece {
    enum Kind : uint8_t { kMixed, kOpaque, kClear };
    SDL_Rect rect{};
    Kind kind = kMixed;
  };
  /// The picture is looked at in tiles of this many rows and columns; neighbouring tiles of a
  /// kind are joined (a copy has a cost of its own).
  static constexpr int kTileRows = 32;
  static constexpr int kTileColumns = 64;
  /// Pictures smaller than this (in pixels) are not cut into pieces.
  static constexpr size_t kMinPiecesPixels = size_t{32} << 10;
  /// The pieces of a 32-bit surface with alpha: rows of tiles top to bottom, each row's pieces
  /// left to right, together covering the surface.
  static std::vector<Piece> Pieces(const SDL_Surface& surface);

  /// A kept picture: the source rectangle stretched to width × height.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    /// Every pixel of the stretched picture has full alpha.
    bool opaque = false;
    /// The part that is not fully transparent (see InkBounds).
    SDL_Rect ink{};
    /// The picture in pieces by what shows through (see Pieces).
    std::vector<Piece> pieces;
  };

  /// Pictures smaller than this (in pixels) are left to the renderer. Even a small stretched
  /// copy costs the renderer a temporary picture it allocates and frees on every draw (an
  /// icon, a bar's end), so only the tiniest are left.
  static constexpr int kMinPixels = 64;
  /// Frames in a row a size must be seen before its picture is kept. For a lazy texture whose
  /// pixels are not in memory, keeping the picture loads them once more (from a file, or by
  /// painting them), so its size must hold for longer (a bar sliding down never qualifies).
  static constexpr int kFramesToKeep = 2;
  static constexpr int kFramesToKeepLazy = 30;
  /// Frames an unused picture is kept.
  static constexpr uint64_t kKeepFrames = 120;
  /// Pixels kept at most (4 bytes each).
  static constexpr size_t kMaxPixels = size_t{8} << 20;

  explicit SdlScaledCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlScaledCache();
  SdlScaledCache(const SdlScaledCache&) = delete;
  SdlScaledCache& operator=(const SdlScaledCache&) = delete;

  /// The source of the texture stretched to width × height and mirrored as `flip` says (an
  /// SDL_RendererFlip), or null when it is not kept (yet): the caller then draws as before.
  /// `atOnce` keeps it on its first use.
  /// `revision` is the texture's revision as the renderer uploaded it.
  Picture* Find(TextureId id, uint64_t revision, const SDL_Rect& source, int width, int height,
                int flip, bool atOnce);
  /// Ends a frame: lets go of pictures unused for kKeepFrames frames.
  void EndFrame();
  /// Lets go of every picture of the texture.
  void Forget(TextureId id);
  void Clear();

  int Count() const { return static_cast<int>(entries_.size()); }
  size_t Pixels() const { return pixels_; }

 private:
  struct Key {
    TextureId id = kNoTexture;
    uint64_t revision = 0;
    SDL_Rect source{};
    int width = 0;
    int height = 0;
    int flip = 0;
    bool operator==(const Key& o) const;
  };
  struct Entry {
    Key key;
    Picture picture;
    uint64_t lastUsed = 0;
  };
  /// A size seen, waiting to be seen long enough.
  struct Sighting {
    Key key;
    uint64_t frame = 0;  // last frame it was seen in
    int run = 0;         // frames in a row it was seen in, up to that one
  };

  /// Notes the key in this frame; the frames in a row it has been seen in, this one included.
  int Sighted(const Key& key);
  bool MakeRoom(size_t pixels);
  Entry* Make(const Key& key);
  /// The stretched surface the renderer would blend from, or null.
  static SDL_Surface* Stretch(const Key& key);
  void Release(Entry& entry);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
  std::array<Sighting, 256> sightings_{};
  size_t nextSighting_ = 0;
  size_t pixels_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace rampart
