// A renderer without a window for tests and headless runs: it keeps each frame's draw calls as a
// DrawList (the last finished frame and the one being drawn) and, when given another backend,
// forwards every call to it as well. With an off-screen SDL renderer behind it a headless run
// both records and rasterises (screenshots); alone it needs no SDL at all and keeps no pixels.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/render_backend.h"

namespace rampart {

class RecordingRenderBackend : public RenderBackend {
 public:
  /// Output of the given size; forwards to `inner` when it is not null (not owned; it must
  /// outlive this backend). With an inner backend the output size is the inner one's.
  explicit RecordingRenderBackend(PixelSize size = {1280, 720}, RenderBackend* inner = nullptr);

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
  /// The inner backend's measure, or ApproximateTextSize without one.
  Vec2 MeasureText(std::string_view utf8, float pixelSize,
                   FontStyle style = FontStyle::Regular) override;
  void SetClipRect(const Rect& rect) override;
  void ClearClipRect() override;
  /// The inner backend's pixels; false without one.
  bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) override;

  /// Resizes the output of a backend without an inner one (a simulated window resize).
  void SetOutputSize(PixelSize size) { size_ = size; }
  /// Calls of the frame being drawn (since the last BeginFrame).
  const DrawList& CurrentFrame() const { return current_; }
  /// Calls of the last frame that reached EndFrame.
  const DrawList& LastFrame() const { return last_; }
  /// Clear colour given to the last BeginFrame.
  Color ClearColor() const { return clear_; }
  /// Frames finished so far.
  int FrameCount() const { return frames_; }
  /// True between BeginFrame and EndFrame.
  bool InFrame() const { return inFrame_; }

 protected:
  void ReleaseTexture(TextureId id) override;

 private:
  PixelSize size_;
  RenderBackend* inner_;
  DrawList current_;
  DrawList last_;
  Color clear_ = Color::Black();
  int frames_ = 0;
  bool inFrame_ = false;
};

}  // namespace rampart
