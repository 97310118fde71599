// RenderBackend on SDL_Renderer: either a window's accelerated renderer, or a software renderer
// drawing into a surface of the backend's own: off screen (no window and no video driver
// needed), which headless runs use for screenshots, or a window's frames (a window without an
// accelerated renderer, see SdlWindow), then sized as the window at each frame's start and
// copied into it at its end. Textures from the TextureRegistry are uploaded on first use and
// re-uploaded when their revision changes. Text goes through SdlText.
//
// On the software renderer every pixel costs, so what needs no blending is copied (opaque
// fills, opaque pictures at full alpha: the same pixels either way), the frame's clear is left
// out when an opaque fill covers the whole output first, and large stretched pictures are kept
// stretched (SdlScaledCache) and drawn as plain copies, their opaque rows without blending, and
// an opaque picture covering the whole output first makes the clear needless too. Into its own
// off-screen surface it draws tinted 1:1 copies (kept pictures, text) itself (SdlModulatedCopy).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_backend.h"
#include "platform/sdl/sdl_modulated_copy.h"
#include "platform/sdl/sdl_scaled_cache.h"
#include "platform/sdl/sdl_text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace rampart {

class SdlWindow;

class SdlRenderBackend : public RenderBackend {
 public:
  /// Draws into the window's renderer; the window must outlive the backend.
  explicit SdlRenderBackend(SdlWindow& window, FontOptions fonts = DefaultFontOptions());
  /// A software renderer on a width × height surface; null and error set on failure.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(
      int width, int height, std::string& error, FontOptions fonts = DefaultFontOptions());
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize OutputSize() const override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawRectOutline(const Rect& rect, Color color, float thickness = 1.0f) override;
  void DrawLine(Vec2 from, Vec2 to, Color color, float thickness = 1.0f) override;
  void DrawQuad(const TextureQuad& quad) override;
  /// On the software renderer: the picture stretched once to the size of dest and kept, then
  /// drawn as up to four plain copies. False (the caller draws the pieces) elsewhere, and for
  /// turned or mirrored quads or while a clip rectangle is set.
  bool DrawScrolledQuad(const TextureQuad& quad, Vec2 offset) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     std::span<const int> indices = {}) override;
  void DrawText(std::string_view utf8, float x, float y, float pixelSize, Color color,
                TextAlign align = TextAlign::TopLeft,
                FontStyle style = FontStyle::Regular) override;
  Vec2 MeasureText(std::string_view utf8, float pixelSize,
                   FontStyle style = FontStyle::Regular) override;
  void SetClipRect(const Rect& rect) override;
  void ClearClipRect() override;
  bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) override;

  SdlText& Text() { return text_; }
  /// Textures uploaded now.
  int UploadedTextures() const;
  /// Stretched pictures kept now (always 0 on a renderer other than the software one).
  int KeptStretchedPictures() const;
  /// Whether the software renderer keeps stretched pictures (on by default); off draws every
  /// scaled copy through SDL's own scaling, for comparisons.
  void KeepStretchedPictures(bool keep);
  /// Whether tinted 1:1 copies into the backend's own off-screen surface are drawn by the
  /// backend (on by default); off leaves them to SDL, for comparisons.
  void DrawTintedCopiesItself(bool own) { modulated_.SetEnabled(own); }
  /// Whether the software renderer keeps a frame's backdrop while it stays the same (on by
  /// default; see Backdrop); off draws it every frame, for comparisons.
  void KeepBackdrops(bool keep) { backdrop_.enabled = keep; }
  /// Frames whose backdrop was copied from the kept one (see Backdrop).
  uint64_t BackdropReuses() const { return backdrop_.reuses; }

 protected:
  void ReleaseTexture(TextureId id) override;

 private:
  SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontOptions fonts);
  /// Drawing a window's frames: gives the surface the window's size when it has another (a
  /// new surface and renderer; what was uploaded is uploaded again when next drawn).
  void FollowWindowSize();
  /// Destroys every texture uploaded to the renderer (pictures, text, kept pictures).
  void ForgetUploads();
  /// The size of what is drawn into now.
  PixelSize FrameSize() const;
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;  // 0: nothing uploaded
    int width = 0;
    int height = 0;
    bool opaque = false;
  };
  /// Where a quad lands in whole pixels, and the part of the texture it shows.
  struct Placement;
  const Uploaded* Upload(TextureId id);
  Placement Place(const TextureQuad& quad, const Uploaded& u) const;
  /// The kept stretched (or mirrored) picture for an unturned quad, marked as used in this
  /// frame; null when the quad is drawn from its texture.
  SdlScaledCache::Picture* FindKept(const TextureQuad& quad, const Uploaded& u,
                                    const Placement& at);
  /// Draws the quad from its kept picture.
  void DrawKept(const TextureQuad& quad, const SdlScaledCache::Picture& kept, const Placement& at);
  /// Sets colour and alpha modulation and the blend mode (none when nothing shows through).
  void PrepareCopy(SDL_Texture* texture, bool opaque, Color tint);
  /// A 1:1 copy of `from` of a kept picture to (x, y): drawn here when tinted, else by the
  /// renderer, piece by piece.
  void CopyKept(const SdlScaledCache::Picture& kept, const SDL_Rect& from, float x, float y,
                Color tint);
  /// Leaves the pending clear out when an opaque picture at full alpha covers the output.
  void CoverIfWhole(bool opaque, Color tint, const SDL_FRect& to);
  /// Whether an opaque picture or fill at full alpha, drawn unclipped, covers the output.
  bool CoversOutput(bool opaque, Color tint, const SDL_FRect& to) const;
  /// While the frame's backdrop is being noted: notes this copy instead of drawing it (true),
  /// or ends the backdrop (false: the caller draws the copy).
  bool NoteBackdrop(const TextureQuad& quad, Vec2 offset, bool scrolled, uint64_t revision);
  /// Draws the noted backdrop: the kept one when the same copies were noted last time, else
  /// the copies themselves (then kept when there are several).
  void FlushBackdrop();
  void SetColor(Color color);
  /// The blend mode of fills and lines: none for an opaque colour.
  void SetDrawBlend(bool opaque);
  /// Clears the frame now if BeginFrame left the clear to be done.
  void ClearIfPending();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;         // owned with renderer_ when drawing into one, else null
  SdlWindow* window_ = nullptr;  // the window whose frames surface_ holds, if any
  SdlModulatedCopy modulated_;   // before text_, which draws through it
  SdlText text_;
  std::unique_ptr<SdlScaledCache> scaled_;  // software renderer only
  Color clear_;
  bool clearPending_ = false;
  bool drawBlendNone_ = false;
  bool clipped_ = false;
  bool plainScale_ = true;  // no render scale or logical size: kept pictures match 1:1
  bool keepStretched_ = true;
  /// The frame's backdrop on the software renderer's own surface: the clear (or the opaque
  /// fill of the whole output that took its place) and the copies of pictures the frame starts
  /// with (a sky, then scrolled layers of hills). While the view stands still a frame draws the
  /// same ones, so the result is kept and copied in one go instead.
  struct BackdropCopy {
    TextureQuad quad;
    Vec2 offset;
    bool scrolled = false;
    uint64_t revision = 0;
    bool operator==(const BackdropCopy& o) const;
  };
  static constexpr size_t kBackdropCopies = 8;
  struct Backdrop {
    bool enabled = true;
    bool noting = false;  // this frame's backdrop is being noted
    Color base;           // the colour it starts from
    Color keptBase;
    size_t count = 0;
    std::array<BackdropCopy, kBackdropCopies> copies;
    size_t keptCount = 0;  // what `pixels` shows (0: nothing)
    std::array<BackdropCopy, kBackdropCopies> kept;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    uint64_t reuses = 0;
  };
  Backdrop backdrop_;
  std::vector<Uploaded> textures_;    // by texture id − 1
  std::vector<SDL_Vertex> vertices_;  // scratch for DrawTriangles and thick lines
  std::vector<int> indices_;
};

}  // namespace rampart
