/*
 * Records draw calls into the current list and repeats them on the inner backend when there is
 * one. BeginFrame empties the list, the drawing methods append to it in call order, and EndFrame
 * makes it the last finished frame. Size, text measure and pixels come from the inner backend if
 * present, so records agree with what it draws.
 */
#include "platform/headless/recording_render_backend.h"

#include <utility>

#include "platform/render/utf8_text.h"

namespace rampart {

RecordingRenderBackend::RecordingRenderBackend(PixelSize size, RenderBackend* inner)
    : size_(size), inner_(inner) {}

void RecordingRenderBackend::BeginFrame(Color clear) {
  // Discards calls made since the last EndFrame, so drawing outside a frame does not leak into the
  // next one, though it has already been forwarded.
  current_.Clear();
  clear_ = clear;
  inFrame_ = true;
  if (inner_ != nullptr) inner_->BeginFrame(clear);
}

void RecordingRenderBackend::EndFrame() {
  // Swap keeps both lists' buffers, so steady frames record without allocating.
  std::swap(current_, last_);
  // After the swap this holds the frame before the one just finished; clearing it stops those
  // stale calls showing through CurrentFrame().
  current_.Clear();
  inFrame_ = false;
  ++frames_;
  if (inner_ != nullptr) inner_->EndFrame();
}

// With an inner backend `size_` is not consulted, so SetOutputSize has no visible effect then.
PixelSize RecordingRenderBackend::OutputSize() const {
  return inner_ != nullptr ? inner_->OutputSize() : size_;
}

void RecordingRenderBackend::FillRect(const Rect& rect, Color color) {
  current_.AddFillRect(rect, color);
  if (inner_ != nullptr) inner_->FillRect(rect, color);
}

void RecordingRenderBackend::DrawRectOutline(const Rect& rect, Color color, float thickness) {
  current_.AddOutlineRect(rect, color, thickness);
  if (inner_ != nullptr) inner_->DrawRectOutline(rect, color, thickness);
}

void RecordingRenderBackend::DrawLine(Vec2 from, Vec2 to, Color color, float thickness) {
  current_.AddLine(from, to, color, thickness);
  if (inner_ != nullptr) inner_->DrawLine(from, to, color, thickness);
}

void RecordingRenderBackend::DrawQuad(const TextureQuad& quad) {
  current_.AddQuad(quad);
  if (inner_ != nullptr) inner_->DrawQuad(quad);
}

void RecordingRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                           std::span<const int> indices) {
  current_.AddTriangles(texture, vertices, indices);
  if (inner_ != nullptr) inner_->DrawTriangles(texture, vertices, indices);
}

void RecordingRenderBackend::DrawText(std::string_view utf8, float x, float y, float pixelSize,
                                      Color color, TextAlign align, FontStyle style) {
  // The size is measured at recording time and stored with the call, so a reader of the list needs
  // no font. It goes through MeasureText to use the inner backend's metrics when available.
  current_.AddText(utf8, x, y, pixelSize, color, align, style, MeasureText(utf8, pixelSize, style));
  if (inner_ != nullptr) inner_->DrawText(utf8, x, y, pixelSize, color, align, style);
}

Vec2 RecordingRenderBackend::MeasureText(std::string_view utf8, float pixelSize, FontStyle style) {
  if (inner_ != nullptr) return inner_->MeasureText(utf8, pixelSize, style);
  // The approximation takes no font style, so bold and regular text measure the same here.
  return ApproximateTextSize(utf8, pixelSize);
}

void RecordingRenderBackend::SetClipRect(const Rect& rect) {
  current_.AddSetClip(rect);
  if (inner_ != nullptr) inner_->SetClipRect(rect);
}

void RecordingRenderBackend::ClearClipRect() {
  current_.AddClearClip();
  if (inner_ != nullptr) inner_->ClearClipRect();
}

bool RecordingRenderBackend::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
  // Alone there is nothing rasterised; the caller's buffer and dimensions are left unchanged.
  if (inner_ == nullptr) return false;
  return inner_->ReadPixels(pixels, width, height);
}

void RecordingRenderBackend::ReleaseTexture(TextureId id) {
  // The inner backend's copy must go too; DestroyTexture on it would unregister twice, which
  // the registry ignores, so this is safe.
  if (inner_ != nullptr) inner_->DestroyTexture(id);
}

}  // namespace rampart
