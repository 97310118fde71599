#include "platform/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/render/utf8_text.h"

namespace rampart {

Text::Text() {
  color = {0.196f, 0.196f, 0.196f, 1.0f};
  // Labels are usually decoration on top of controls; they should not catch the pointer.
  raycastTarget = false;
}

float Text::PixelSize(const UiLayout& layout) const {
  return static_cast<float>(fontSize) * sizeScale_ * layout.toScreen.YAxis().Length();
}

void Text::SetSizeScale(float scale) {
  sizeScale_ = scale >= 1.0f ? std::min(scale, 2.0f) : 1.0f;
}

std::string_view Text::DisplayedText(RenderBackend& backend, const UiLayout& layout) {
  if (!wrap) return text;
  float width = layout.rect.width * layout.toScreen.XAxis().Length();
  return Wrapped(backend, PixelSize(layout), width);
}

std::string_view Text::Wrapped(RenderBackend& backend, float pixelSize, float maxWidth) {
  if (wrappedFrom_ == text && wrappedSize_ == pixelSize && wrappedWidth_ == maxWidth) {
    return wrapped_;
  }
  wrappedFrom_ = text;
  wrappedSize_ = pixelSize;
  wrappedWidth_ = maxWidth;
  wrapped_.clear();
  // Greedy: add one word at a time, break before a word that would overflow the line.
  size_t lineStart = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t wordEnd = pos;
    char32_t first = DecodeUtf8(text, wordEnd);
    bool wide = IsWideCodePoint(first);
    if (first == '\n') {
      wrapped_.push_back('\n');
      lineStart = wrapped_.size();
      pos = wordEnd;
      continue;
    }
    if (!wide && first != ' ') {
      // A run of narrow characters up to a space, a line break or a wide character.
      while (wordEnd < text.size()) {
        size_t next = wordEnd;
        char32_t c = DecodeUtf8(text, next);
        if (c == ' ' || c == '\n' || IsWideCodePoint(c)) break;
        wordEnd = next;
      }
    }
    std::string_view word = std::string_view(text).substr(pos, wordEnd - pos);
    size_t before = wrapped_.size();
    wrapped_.append(word);
    bool lineHasWords = before > lineStart;
    if (word != " " && lineHasWords &&
        backend.MeasureText(std::string_view(wrapped_).substr(lineStart), pixelSize, fontStyle).x >
            maxWidth) {
      // Move the word to a new line, dropping the space that led to it.
      wrapped_.resize(before);
      if (!wrapped_.empty() && wrapped_.back() == ' ') wrapped_.pop_back();
      wrapped_.push_back('\n');
      lineStart = wrapped_.size();
      wrapped_.append(word);
    }
    pos = wordEnd;
  }
  return wrapped_;
}

void Text::DrawGraphic(const UiDrawContext& context) {
  if (text.empty()) return;
  Color main = FinalColor(context.alpha);
  if (!(main.a > 0.0f)) return;
  const UiLayout& layout = context.layout;
  float pixelSize = PixelSize(layout);
  if (!(pixelSize >= 0.5f) || !std::isfinite(pixelSize)) return;
  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  Vec2 anchor = layout.ScreenPoint(
      {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)});
  std::string_view shown = DisplayedText(context.backend, layout);
  float unit = layout.toScreen.YAxis().Length();  // screen pixels per canvas unit
  auto drawAt = [&](Vec2 offset, Color c) {
    // Canvas offsets are y up; the screen is y down.
    context.backend.DrawText(shown, anchor.x + offset.x * unit, anchor.y - offset.y * unit,
                             pixelSize, c, alignment, fontStyle);
  };
  if (shadow) drawAt(shadowDistance, Multiply(shadowColor, {1, 1, 1, main.a}));
  if (outline) {
    Color c = Multiply(outlineColor, {1, 1, 1, main.a});
    Vec2 d = outlineDistance;
    for (Vec2 o :
         std::array<Vec2, 4>{Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) {
      drawAt(o, c);
    }
  }
  drawAt({}, main);
}

}  // namespace rampart
