#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/base/log.h"
#include "platform/sdl/sdl_window.h"

namespace rampart {
namespace {

SDL_Color ToSdl(Color c) {
  uint32_t p = PackRgba(c);
  return {PixelR(p), PixelG(p), PixelB(p), PixelA(p)};
}

SDL_FRect ToSdl(const Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Part of a picture, [from, to), drawn from `at` on in dest.
struct Span {
  int from;
  int to;
  int at;
  // The part of this span inside [lo, hi), still drawn where it was.
  Span Within(int lo, int hi) const {
    const int a = std::max(from, lo);
    const int b = std::min(to, hi);
    return {a, b, at + (a - from)};
  }
};

// How far along a span of `length` pixels a scroll of `fraction` starts, in 0 … length − 1.
int WrappedStart(float fraction, int length) {
  if (!std::isfinite(fraction) || length <= 0) return 0;
  const int start = static_cast<int>(std::lround((fraction - std::floor(fraction)) * length));
  return start >= length ? 0 : start;
}

// A software renderer drawing into a new RGBA8888 surface of width × height; false and error
// set on failure.
bool MakeSurfaceRenderer(int width, int height, SDL_Surface*& surface, SDL_Renderer*& renderer,
                         std::string& error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "off-screen size " + std::to_string(width) + "x" + std::to_string(height) +
            " is out of range";
    return false;
  }
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (surface == nullptr) {
    error = std::string("cannot make an off-screen surface (") + SDL_GetError() + ")";
    return false;
  }
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    error = std::string("cannot make a software renderer (") + SDL_GetError() + ")";
    SDL_FreeSurface(surface);
    surface = nullptr;
    return false;
  }
  return true;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, FontOptions fonts)
    : SdlRenderBackend(window.Renderer(), nullptr, std::move(fonts)) {
  if (window.Renderer() != nullptr) return;
  window_ = &window;
  FollowWindowSize();
  if (surface_ == nullptr) Log::Error("Render: the window gets no frames");
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontOptions fonts)
    : renderer_(renderer),
      surface_(surface),
      modulated_(renderer, surface),
      text_(renderer, std::move(fonts), &modulated_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Stretching on the processor is what a software renderer spends its frame on; elsewhere
  // the graphics card stretches for free.
  KeepStretchedPictures(true);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    std::string& error,
                                                                    FontOptions fonts) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (!MakeSurfaceRenderer(width, height, surface, renderer, error)) return nullptr;
  return std::unique_ptr<SdlRenderBackend>(
      new SdlRenderBackend(renderer, surface, std::move(fonts)));
}

void SdlRenderBackend::FollowWindowSize() {
  const PixelSize size = window_->OutputSize();
  if (size.width < 1 || size.height < 1) return;  // minimised: keep the frame it has
  if (surface_ != nullptr && surface_->w == size.width && surface_->h == size.height) return;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;
  if (!MakeSurfaceRenderer(size.width, size.height, surface, renderer, error)) {
    Log::Warning("Render: cannot follow the window's size (" + error + ")");
    return;
  }
  // Everything uploaded belongs to the old renderer: it goes with it and is uploaded again
  // when next drawn, as after a lost device.
  ForgetUploads();
  if (surface_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  renderer_ = renderer;
  surface_ = surface;
  modulated_.Retarget(renderer_, surface_);
  text_.SetRenderer(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawBlendNone_ = false;
  KeepStretchedPictures(keepStretched_);
}

void SdlRenderBackend::ForgetUploads() {
  text_.ClearCache();
  scaled_.reset();
  for (Uploaded& u : textures_) {
    if (u.texture != nullptr) SDL_DestroyTexture(u.texture);
    u = {};
  }
  backdrop_.keptCount = 0;
}

SdlRenderBackend::~SdlRenderBackend() {
  ForgetUploads();
  if (surface_ != nullptr) {
    // The software renderer belongs to this backend when it draws into a surface of its own.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
}

void SdlRenderBackend::SetColor(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderBackend::SetDrawBlend(bool opaque) {
  if (opaque == drawBlendNone_) return;
  drawBlendNone_ = opaque;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::BeginFrame(Color clear) {
  if (window_ != nullptr) FollowWindowSize();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  // The clear waits for the first drawing: a scene that starts with an opaque fill of the
  // whole output (a camera's background) makes it needless.
  clear_ = clear;
  clearPending_ = true;
  float scaleX = 1.0f, scaleY = 1.0f;
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  plainScale_ = scaleX == 1.0f && scaleY == 1.0f && logicalW == 0 && logicalH == 0;
  modulated_.SetPlain(plainScale_);
  backdrop_.noting = backdrop_.enabled && surface_ != nullptr && scaled_ != nullptr && plainScale_;
  backdrop_.count = 0;
}

void SdlRenderBackend::ClearIfPending() {
  FlushBackdrop();
  if (!clearPending_) return;
  clearPending_ = false;
  SetColor(clear_);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
  ClearIfPending();
  if (scaled_) scaled_->EndFrame();
  SDL_RenderPresent(renderer_);
  if (window_ != nullptr && surface_ != nullptr) window_->Present(*surface_);
}

PixelSize SdlRenderBackend::OutputSize() const {
  // Drawing into a window of its own: the window's size, which the next frame will have.
  return window_ != nullptr ? window_->OutputSize() : FrameSize();
}

PixelSize SdlRenderBackend::FrameSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlRenderBackend::FillRect(const Rect& rect, Color color) {
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
  const bool opaque = PixelA(PackRgba(color)) == 255;
  if (backdrop_.count > 0) FlushBackdrop();  // drawn over the backdrop
  const SDL_FRect r = ToSdl(rect);
  if (clearPending_) {
    if (CoversOutput(opaque, color, r)) {
      // The fill is what the clear would have been: it waits in its place, in case a
      // picture covering everything comes next.
      clear_ = color;
      return;
    }
    ClearIfPending();
  }
  // Blending a colour of full alpha gives that colour: a plain fill is the same, and far
  // cheaper on the software renderer.
  SetDrawBlend(opaque);
  SetColor(color);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderBackend::DrawRectOutline(const Rect& rect, Color color, float thickness) {
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
  float t = std::min({std::max(thickness, 1.0f), rect.width * 0.5f, rect.height * 0.5f});
  FillRect({rect.x, rect.y, rect.width, t}, color);
  FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
  FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
  FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void SdlRenderBackend::DrawLine(Vec2 from, Vec2 to, Color color, float thickness) {
  if (!math::IsFinite(from) || !math::IsFinite(to)) return;
  if (!(thickness > 1.5f)) {
    ClearIfPending();
    SetDrawBlend(false);
    SetColor(color);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
    return;
  }
  // A thick line is a quad of two triangles along the segment.
  Vec2 dir = (to - from).Normalized();
  Vec2 side = Vec2{-dir.y, dir.x} * (thickness * 0.5f);
  const Vertex quad[4] = {{from + side, {}, color},
                          {to + side, {}, color},
                          {to - side, {}, color},
                          {from - side, {}, color}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(kNoTexture, quad, idx);
}

const SdlRenderBackend::Uploaded* SdlRenderBackend::Upload(TextureId id) {
  TextureRegistry& registry = TextureRegistry::Global();
  TextureView view = registry.Get(id);
  if (view.revision == 0) {
    // Destroyed in the registry behind our back: let the uploaded copy go as well.
    if (id != kNoTexture && id <= textures_.size()) ReleaseTexture(id);
    return nullptr;
  }
  if (textures_.size() < id) textures_.resize(id);
  Uploaded& u = textures_[id - 1];
  if (u.revision == view.revision) return u.texture != nullptr ? &u : nullptr;
  if (u.texture != nullptr && (u.width != view.width || u.height != view.height)) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (u.texture == nullptr) {
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                  view.width, view.height);
    if (u.texture == nullptr) {
      Log::Warning("Render: cannot upload texture " + std::to_string(id) + " (" + SDL_GetError() +
                   ")");
      u.revision = view.revision;  // do not retry every frame
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
  }
  view = registry.Acquire(id);
  u.opaque = view.opaque;
  SDL_UpdateTexture(u.texture, nullptr, view.pixels.data(), view.width * 4);
  // The texture holds its own copy now; a lazy picture need not stay in memory twice.
  registry.ReleasePixels(id);
  u.revision = view.revision;
  u.width = view.width;
  u.height = view.height;
  return &u;
}

void SdlRenderBackend::ReleaseTexture(TextureId id) {
  if (scaled_) scaled_->Forget(id);
  if (id == kNoTexture || id > textures_.size()) return;
  Uploaded& u = textures_[id - 1];
  if (u.texture != nullptr) SDL_DestroyTexture(u.texture);
  u = {};
}

void SdlRenderBackend::KeepStretchedPictures(bool keep) {
  keepStretched_ = keep;
  if (!keep) {
    scaled_.reset();
  } else if (!scaled_ && IsSoftware(renderer_)) {
    scaled_ = std::make_unique<SdlScaledCache>(renderer_);
  }
}

int SdlRenderBackend::KeptStretchedPictures() const {
  return scaled_ ? scaled_->Count() : 0;
}

int SdlRenderBackend::UploadedTextures() const {
  int n = 0;
  for (const Uploaded& u : textures_)
    n += u.texture != nullptr;
  return n;
}

struct SdlRenderBackend::Placement {
  SDL_Rect source;
  SDL_FRect dest;
};

SdlRenderBackend::Placement SdlRenderBackend::Place(const TextureQuad& quad,
                                                    const Uploaded& u) const {
  Placement at{{0, 0, u.width, u.height}, ToSdl(quad.dest)};
  if (quad.source.width > 0.0f && quad.source.height > 0.0f) {
    at.source = {static_cast<int>(std::lround(quad.source.x)),
                 static_cast<int>(std::lround(quad.source.y)),
                 static_cast<int>(std::lround(quad.source.width)),
                 static_cast<int>(std::lround(quad.source.height))};
  }
  if (quad.rotation == 0.0f) {
    // Snap both edges, not the origin and the size, so neighbouring pieces (a sliced panel, a
    // tiled strip) share their edge pixels and leave no hairline gap at fractional scales.
    SDL_FRect& d = at.dest;
    float x0 = std::round(d.x);
    float y0 = std::round(d.y);
    d = {x0, y0, std::max(1.0f, std::round(d.x + d.w) - x0),
         std::max(1.0f, std::round(d.y + d.h) - y0)};
  }
  return at;
}

void SdlRenderBackend::PrepareCopy(SDL_Texture* texture, bool opaque, Color tint) {
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // An opaque picture at full alpha covers what lies below: copying it is the same as blending.
  SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SdlScaledCache::Picture* SdlRenderBackend::FindKept(const TextureQuad& quad, const Uploaded& u,
                                                    const Placement& at) {
  if (!scaled_ || !plainScale_ || clipped_ || quad.rotation != 0.0f) return nullptr;
  const int width = static_cast<int>(at.dest.w);
  const int height = static_cast<int>(at.dest.h);
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  // A 1:1 copy is drawn from the texture itself, unless mirrored: the renderer mirrors into a
  // temporary picture it allocates on every draw, so the mirrored picture is kept.
  if (width == at.source.w && height == at.source.h && flip == 0) return nullptr;
  return scaled_->Find(quad.texture, u.revision, at.source, width, height, flip, false);
}

void SdlRenderBackend::DrawKept(const TextureQuad& quad, const SdlScaledCache::Picture& kept,
                                const Placement& at) {
  CoverIfWhole(kept.opaque, quad.tint, at.dest);
  ClearIfPending();
  // Only the part that is not fully transparent changes anything.
  const SDL_Rect& ink = kept.ink;
  if (ink.w <= 0 || ink.h <= 0) return;
  CopyKept(kept, ink, at.dest.x + static_cast<float>(ink.x), at.dest.y + static_cast<float>(ink.y),
           quad.tint);
}

bool SdlRenderBackend::CoversOutput(bool opaque, Color tint, const SDL_FRect& to) const {
  if (!opaque || clipped_ || PixelA(PackRgba(tint)) != 255) return false;
  const PixelSize out = FrameSize();
  return to.x <= 0.0f && to.y <= 0.0f && to.x + to.w >= static_cast<float>(out.width) &&
         to.y + to.h >= static_cast<float>(out.height);
}

void SdlRenderBackend::CoverIfWhole(bool opaque, Color tint, const SDL_FRect& to) {
  if (clearPending_ && CoversOutput(opaque, tint, to)) clearPending_ = false;
}

bool SdlRenderBackend::BackdropCopy::operator==(const BackdropCopy& o) const {
  const TextureQuad& a = quad;
  const TextureQuad& b = o.quad;
  return a.texture == b.texture && a.source == b.source && a.dest == b.dest &&
         a.rotation == b.rotation && a.pivot == b.pivot && a.flipX == b.flipX &&
         a.flipY == b.flipY && a.tint == b.tint && offset == o.offset && scrolled == o.scrolled &&
         revision == o.revision;
}

bool SdlRenderBackend::NoteBackdrop(const TextureQuad& quad, Vec2 offset, bool scrolled,
                                    uint64_t revision) {
  Backdrop& b = backdrop_;
  if (b.count == 0) {
    // The backdrop starts from the clear (or the opaque fill that took its place).
    if (!clearPending_) {
      b.noting = false;
      return false;
    }
    b.base = clear_;
  }
  if (clipped_ || b.count == kBackdropCopies) {
    FlushBackdrop();
    return false;
  }
  b.copies[b.count++] = {quad, offset, scrolled, revision};
  return true;
}

void SdlRenderBackend::FlushBackdrop() {
  Backdrop& b = backdrop_;
  if (!b.noting) return;
  b.noting = false;
  const size_t count = std::exchange(b.count, 0);
  if (count == 0) return;
  const PixelSize out = FrameSize();
  const size_t rowBytes = static_cast<size_t>(out.width) * 4;
  const bool same = count >= 2 && count == b.keptCount && b.width == out.width &&
                    b.height == out.height && b.base == b.keptBase &&
                    std::equal(b.copies.begin(), b.copies.begin() + count, b.kept.begin());
  SDL_RenderFlush(renderer_);
  auto* target = static_cast<uint8_t*>(surface_->pixels);
  if (same) {
    for (int y = 0; y < out.height; ++y) {
      std::memcpy(target + static_cast<ptrdiff_t>(y) * surface_->pitch,
                  b.pixels.data() + static_cast<size_t>(y) * out.width, rowBytes);
    }
    clearPending_ = false;
    ++b.reuses;
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    const BackdropCopy& c = b.copies[i];
    // A scrolled copy was noted only once its picture was kept for this frame.
    if (c.scrolled) {
      (void)DrawScrolledQuad(c.quad, c.offset);
    } else {
      DrawQuad(c.quad);
    }
  }
  b.keptCount = 0;
  if (count < 2) return;  // one copy costs what copying it back would
  SDL_RenderFlush(renderer_);
  b.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(b.pixels.data() + static_cast<size_t>(y) * out.width,
                target + static_cast<ptrdiff_t>(y) * surface_->pitch, rowBytes);
  }
  b.width = out.width;
  b.height = out.height;
  b.keptBase = b.base;
  std::copy(b.copies.begin(), b.copies.begin() + count, b.kept.begin());
  b.keptCount = count;
}

void SdlRenderBackend::CopyKept(const SdlScaledCache::Picture& kept, const SDL_Rect& from, float x,
                                float y, Color tint) {
  if (modulated_.Copy(kept.texture, from, static_cast<int>(x), static_cast<int>(y), ToSdl(tint)))
    return;
  PrepareCopy(kept.texture, kept.opaque, tint);
  const bool plain = PixelA(PackRgba(tint)) == 255;
  if (kept.opaque || !plain || kept.pieces.empty()) {
    const SDL_FRect to{x, y, static_cast<float>(from.w), static_cast<float>(from.h)};
    SDL_RenderCopyF(renderer_, kept.texture, &from, &to);
    return;
  }
  // Opaque parts at full alpha are copied, clear ones left out, the rest blended: the blended
  // ones first, then the opaque ones (they do not overlap), so that the blend mode changes at
  // most once, unless the opaque ones are copied by the backend itself.
  bool copying = false;  // the texture's blend mode set to none
  for (const bool opaquePass : {false, true}) {
    for (const SdlScaledCache::Piece& piece : kept.pieces) {
      if (piece.rect.y >= from.y + from.h) break;
      SDL_Rect part;
      if ((piece.kind == SdlScaledCache::Piece::kOpaque) != opaquePass ||
          piece.kind == SdlScaledCache::Piece::kClear ||
          !SDL_IntersectRect(&piece.rect, &from, &part)) {
        continue;
      }
      const float toX = x + static_cast<float>(part.x - from.x);
      const float toY = y + static_cast<float>(part.y - from.y);
      if (opaquePass &&
          modulated_.CopyOpaque(kept.texture, part, static_cast<int>(toX), static_cast<int>(toY)))
        continue;
      if (opaquePass && !copying) {
        SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
        copying = true;
      }
      const SDL_FRect to{toX, toY, static_cast<float>(part.w), static_cast<float>(part.h)};
      SDL_RenderCopyF(renderer_, kept.texture, &part, &to);
    }
  }
  if (copying) SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawQuad(const TextureQuad& quad) {
  if (!(quad.dest.width > 0.0f) || !(quad.dest.height > 0.0f)) return;
  const Uploaded* u = Upload(quad.texture);
  if (u == nullptr) return;
  Placement at = Place(quad, *u);
  if (backdrop_.noting && quad.rotation == 0.0f) {
    // Looked up while noted too: a backdrop copied back whole draws none of its copies, yet
    // their stretched pictures are still in use and must not be let go.
    (void)FindKept(quad, *u, at);
    if (NoteBackdrop(quad, {}, false, u->revision)) return;
  }
  // Looked up (again) after noting ends, since drawing the noted copies may move kept pictures.
  if (const SdlScaledCache::Picture* kept = FindKept(quad, *u, at)) {
    DrawKept(quad, *kept, at);
    return;
  }
  ClearIfPending();
  SDL_FRect& dest = at.dest;
  SDL_FPoint center{quad.pivot.x * dest.w, quad.pivot.y * dest.h};
  int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  // Turned and mirrored copies go through the renderer's own path, blended as they always were.
  const bool plain = quad.rotation == 0.0f && flip == 0;
  PrepareCopy(u->texture, plain && u->opaque, quad.tint);
  double angle = std::isfinite(quad.rotation) ? quad.rotation : 0.0;
  SDL_RenderCopyExF(renderer_, u->texture, &at.source, &dest, angle, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderBackend::DrawScrolledQuad(const TextureQuad& quad, Vec2 offset) {
  if (!scaled_ || !plainScale_ || clipped_ || quad.rotation != 0.0f || quad.flipX || quad.flipY)
    return false;
  if (!(quad.dest.width > 0.0f) || !(quad.dest.height > 0.0f)) return false;
  const Uploaded* u = Upload(quad.texture);
  if (u == nullptr) return false;
  const Placement at = Place(quad, *u);
  const int width = static_cast<int>(at.dest.w);
  const int height = static_cast<int>(at.dest.h);
  // The picture at the size of dest: the texture itself when it is drawn 1:1, else stretched.
  SDL_Texture* picture = u->texture;
  SDL_Rect ink{at.source.x, at.source.y, width, height};  // the part worth copying
  bool opaque = u->opaque;
  SdlScaledCache::Picture* kept = nullptr;
  if (width != at.source.w || height != at.source.h) {
    kept = scaled_->Find(quad.texture, u->revision, at.source, width, height, 0, true);
    if (kept == nullptr) return false;
    picture = kept->texture;
    ink = kept->ink;
    opaque = kept->opaque;
  }
  if (backdrop_.noting && NoteBackdrop(quad, offset, true, u->revision)) return true;
  CoverIfWhole(opaque, quad.tint, at.dest);
  ClearIfPending();
  PrepareCopy(picture, opaque, quad.tint);
  const SDL_Point origin{picture == u->texture ? at.source.x : 0,
                         picture == u->texture ? at.source.y : 0};
  // dest shows the picture from (startX, startY) to its end, then from its start again: up to
  // four pieces, each cut down to the ink.
  const int startX = WrappedStart(offset.x, width);
  const int startY = WrappedStart(offset.y, height);
  const Span xs[2] = {{startX, width, 0}, {0, startX, width - startX}};
  const Span ys[2] = {{startY, height, 0}, {0, startY, height - startY}};
  for (const Span& y : ys) {
    const Span inkY = y.Within(ink.y - origin.y, ink.y - origin.y + ink.h);
    if (inkY.from >= inkY.to) continue;
    for (const Span& x : xs) {
      const Span inkX = x.Within(ink.x - origin.x, ink.x - origin.x + ink.w);
      if (inkX.from >= inkX.to) continue;
      const SDL_Rect from{origin.x + inkX.from, origin.y + inkY.from, inkX.to - inkX.from,
                          inkY.to - inkY.from};
      const float toX = at.dest.x + static_cast<float>(inkX.at);
      const float toY = at.dest.y + static_cast<float>(inkY.at);
      if (kept != nullptr) {
        CopyKept(*kept, from, toX, toY, quad.tint);
        continue;
      }
      const SDL_FRect to{toX, toY, static_cast<float>(from.w), static_cast<float>(from.h)};
      SDL_RenderCopyF(renderer_, picture, &from, &to);
    }
  }
  return true;
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (vertices.size() < 3) return;
  ClearIfPending();
  SDL_Texture* sdlTexture = nullptr;
  if (texture != kNoTexture) {
    const Uploaded* u = Upload(texture);
    if (u == nullptr) return;
    sdlTexture = u->texture;
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  } else {
    SetDrawBlend(false);
  }
  vertices_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    vertices_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  // Indices outside the vertex list would make SDL refuse the whole call; drop bad triangles.
  indices_.clear();
  const int count = static_cast<int>(vertices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] >= 0 && indices[t] < count && indices[t + 1] >= 0 && indices[t + 1] < count &&
        indices[t + 2] >= 0 && indices[t + 2] < count) {
      indices_.insert(indices_.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
  }
  if (!indices.empty() && indices_.empty()) return;
  const int vertexCount = indices.empty() ? count - count % 3 : count;
  SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), vertexCount,
                     indices_.empty() ? nullptr : indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlRenderBackend::DrawText(std::string_view utf8, float x, float y, float pixelSize,
                                Color color, TextAlign align, FontStyle style) {
  ClearIfPending();
  text_.Draw(utf8, x, y, pixelSize, color, align, style);
}

Vec2 SdlRenderBackend::MeasureText(std::string_view utf8, float pixelSize, FontStyle style) {
  return text_.Measure(utf8, pixelSize, style);
}

void SdlRenderBackend::SetClipRect(const Rect& rect) {
  ClearIfPending();
  clipped_ = true;
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             std::max(0, static_cast<int>(std::ceil(rect.width))),
             std::max(0, static_cast<int>(std::ceil(rect.height)))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearClipRect() {
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
  ClearIfPending();
  PixelSize size = FrameSize();
  if (size.width <= 0 || size.height <= 0) return false;
  pixels.resize(static_cast<size_t>(size.width) * size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                           size.width * 4) != 0) {
    Log::Warning(std::string("Render: cannot read pixels (") + SDL_GetError() + ")");
    return false;
  }
  width = size.width;
  height = size.height;
  return true;
}

}  // namespace rampart
