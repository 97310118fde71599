#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

}  // namespace

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, FontOptions fonts)
    : SdlRenderBackend(window.Renderer(), nullptr, std::move(fonts)) {}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontOptions fonts)
    : renderer_(renderer), surface_(surface), text_(renderer, std::move(fonts)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    std::string& error,
                                                                    FontOptions fonts) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "off-screen size " + std::to_string(width) + "x" + std::to_string(height) +
            " is out of range";
    return nullptr;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (surface == nullptr) {
    error = std::string("cannot make an off-screen surface (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    error = std::string("cannot make a software renderer (") + SDL_GetError() + ")";
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderBackend>(
      new SdlRenderBackend(renderer, surface, std::move(fonts)));
}

SdlRenderBackend::~SdlRenderBackend() {
  text_.ClearCache();
  for (Uploaded& u : textures_) {
    if (u.texture != nullptr) SDL_DestroyTexture(u.texture);
  }
  if (surface_ != nullptr) {
    // The software renderer belongs to this backend only in off-screen mode.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
}

void SdlRenderBackend::SetColor(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderBackend::BeginFrame(Color clear) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetColor(clear);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
  SDL_RenderPresent(renderer_);
}

PixelSize SdlRenderBackend::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlRenderBackend::FillRect(const Rect& rect, Color color) {
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
  SetColor(color);
  SDL_FRect r = ToSdl(rect);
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
  SDL_UpdateTexture(u.texture, nullptr, view.pixels.data(), view.width * 4);
  // The texture holds its own copy now; a lazy picture need not stay in memory twice.
  registry.ReleasePixels(id);
  u.revision = view.revision;
  u.width = view.width;
  u.height = view.height;
  return &u;
}

void SdlRenderBackend::ReleaseTexture(TextureId id) {
  if (id == kNoTexture || id > textures_.size()) return;
  Uploaded& u = textures_[id - 1];
  if (u.texture != nullptr) SDL_DestroyTexture(u.texture);
  u = {};
}

int SdlRenderBackend::UploadedTextures() const {
  int n = 0;
  for (const Uploaded& u : textures_)
    n += u.texture != nullptr;
  return n;
}

void SdlRenderBackend::DrawQuad(const TextureQuad& quad) {
  if (!(quad.dest.width > 0.0f) || !(quad.dest.height > 0.0f)) return;
  const Uploaded* u = Upload(quad.texture);
  if (u == nullptr) return;
  SDL_Rect source{0, 0, u->width, u->height};
  if (quad.source.width > 0.0f && quad.source.height > 0.0f) {
    source = {static_cast<int>(std::lround(quad.source.x)),
              static_cast<int>(std::lround(quad.source.y)),
              static_cast<int>(std::lround(quad.source.width)),
              static_cast<int>(std::lround(quad.source.height))};
  }
  SDL_FRect dest = ToSdl(quad.dest);
  if (quad.rotation == 0.0f) {
    // Snap both edges, not the origin and the size, so neighbouring pieces (a sliced panel, a
    // tiled strip) share their edge pixels and leave no hairline gap at fractional scales.
    float x0 = std::round(dest.x);
    float y0 = std::round(dest.y);
    dest = {x0, y0, std::max(1.0f, std::round(dest.x + dest.w) - x0),
            std::max(1.0f, std::round(dest.y + dest.h) - y0)};
  }
  SDL_FPoint center{quad.pivot.x * dest.w, quad.pivot.y * dest.h};
  int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_Color tint = ToSdl(quad.tint);
  SDL_SetTextureColorMod(u->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(u->texture, tint.a);
  double angle = std::isfinite(quad.rotation) ? quad.rotation : 0.0;
  SDL_RenderCopyExF(renderer_, u->texture, &source, &dest, angle, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (vertices.size() < 3) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture != kNoTexture) {
    const Uploaded* u = Upload(texture);
    if (u == nullptr) return;
    sdlTexture = u->texture;
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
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
  text_.Draw(utf8, x, y, pixelSize, color, align, style);
}

Vec2 SdlRenderBackend::MeasureText(std::string_view utf8, float pixelSize, FontStyle style) {
  return text_.Measure(utf8, pixelSize, style);
}

void SdlRenderBackend::SetClipRect(const Rect& rect) {
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             std::max(0, static_cast<int>(std::ceil(rect.width))),
             std::max(0, static_cast<int>(std::ceil(rect.height)))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearClipRect() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderBackend::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
  PixelSize size = OutputSize();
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
