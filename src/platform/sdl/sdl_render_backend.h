// RenderBackend on SDL_Renderer: either a window's renderer, or an off-screen software renderer
// drawing into a surface (no window and no video driver needed), which headless runs use for
// screenshots. Textures from the TextureRegistry are uploaded on first use and re-uploaded
// when their revision changes. Text goes through SdlText.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_backend.h"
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

 protected:
  void ReleaseTexture(TextureId id) override;

 private:
  SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontOptions fonts);
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;  // 0: nothing uploaded
    int width = 0;
    int height = 0;
  };
  const Uploaded* Upload(TextureId id);
  void SetColor(Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned in off-screen mode, else null
  SdlText text_;
  std::vector<Uploaded> textures_;    // by texture id − 1
  std::vector<SDL_Vertex> vertices_;  // scratch for DrawTriangles and thick lines
  std::vector<int> indices_;
};

}  // namespace rampart
