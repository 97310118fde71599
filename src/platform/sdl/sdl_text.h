// Text for the SDL renderer: SDL_ttf fonts with per-character fallback (a Latin/Cyrillic/Greek
// font first, then CJK and other fonts when installed), shaping through SDL_ttf's HarfBuzz
// (Arabic joined and laid out right to left, Devanagari shaped; see text_runs.h), with Arabic
// and Devanagari fonts preferred for their letters, multi-line layout, and an LRU cache of
// rendered strings. Strings are rendered once in white and tinted when drawn, so a label that
// changes colour or fades costs no re-render; the cache key is the text, size, style and
// line alignment. A cache hit neither renders nor allocates. A draw copies only the inked
// strips of the string's picture (blending the transparent rest would change nothing).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/render_backend.h"
#include "platform/render/text_runs.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace rampart {

struct FontOptions {
  /// Font files tried in order for each character; missing files are skipped.
  std::vector<std::string> regular;
  std::vector<std::string> bold;
  /// Fonts tried first for Arabic and for Devanagari letters (before the lists above), regular
  /// and bold; missing files are skipped.
  std::vector<std::string> arabic;
  std::vector<std::string> arabicBold;
  std::vector<std::string> devanagari;
  std::vector<std::string> devanagariBold;
  /// Rendered strings kept, and the total texture pixels they may hold.
  size_t cacheEntries = 512;
  size_t cachePixels = size_t{16} << 20;
};

/// DejaVu Sans (regular and bold) first, then CJK and other script fonts, and Noto Sans Arabic
/// and Noto Sans Devanagari (or Lohit Devanagari) for those scripts, each looked for in the
/// user's and the system's font folders. RAMPART_FONT, when set, names a font tried before all
/// of them.
FontOptions DefaultFontOptions();
/// The first of `relativePaths` (below a font folder, such as "truetype/noto/X.ttf") found in
/// $XDG_DATA_HOME/fonts, ~/.local/share/fonts, /usr/local/share/fonts or /usr/share/fonts;
/// empty when none is.
std::string FindFontFile(const std::vector<std::string>& relativePaths);

class SdlModulatedCopy;

class SdlText {
 public:
  /// `copier`, when given, draws the tinted copies it can itself (see SdlModulatedCopy); it
  /// must outlive this.
  SdlText(SDL_Renderer* renderer, FontOptions options, SdlModulatedCopy* copier = nullptr);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  /// True when at least one font file opened.
  bool HasFont() const { return !regularFiles_.empty(); }
  void Draw(std::string_view utf8, float x, float y, float pixelSize, Color color, TextAlign align,
            FontStyle style);
  Vec2 Measure(std::string_view utf8, float pixelSize, FontStyle style);

  /// Strings in the cache now.
  size_t CachedStrings() const { return cache_.size(); }
  /// Strings rendered so far (cache misses).
  uint64_t RenderCount() const { return renders_; }
  /// Drops every cached texture.
  void ClearCache();
  /// Makes textures for another renderer from now on; the cache must be empty.
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

 private:
  struct Run {
    TTF_Font* font;
    size_t begin;  // byte range in the line
    size_t end;
    uint8_t script;  // TextScript
    bool rightToLeft;
  };
  struct Entry {
    uint64_t hash = 0;
    std::string text;
    int size = 0;
    uint8_t key = 0;  // style and alignment column
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    /// The inked parts of the picture (x, y, width, height): all a draw copies.
    std::vector<std::array<int, 4>> ink;
  };

  TTF_Font* FontFor(size_t fileIndex, FontStyle style, int size);
  const std::vector<std::string>& Files(FontStyle style) const;
  void SplitRuns(std::string_view line, FontStyle style, int size);
  void SplitFontRuns(std::string_view line, size_t begin, size_t end, uint8_t script, bool rtl,
                     FontStyle style, int size);
  TTF_Font* PreferredFont(char32_t c, FontStyle style, int size);
  /// Puts the run's text in scratch_ and tells its font the run's direction and script.
  void PrepareRun(const Run& run, std::string_view line);
  int RunWidth(const Run& run, std::string_view line);
  Vec2 Layout(std::string_view utf8, FontStyle style, int size);
  SDL_Surface* Compose(std::string_view utf8, FontStyle style, int size, int column, Vec2 block);
  const Entry* Lookup(std::string_view utf8, int size, FontStyle style, int column);
  /// The texture of a composed block: a streaming one when the copier reads pixels.
  SDL_Texture* MakeTexture(SDL_Surface& surface);
  void Evict();

  SDL_Renderer* renderer_;
  SdlModulatedCopy* copier_;
  FontOptions options_;
  std::vector<std::string> regularFiles_;  // files that exist
  std::vector<std::string> boldFiles_;
  // Positions in regularFiles_ / boldFiles_ of the fonts preferred for Arabic and Devanagari.
  std::vector<size_t> arabicRegular_, arabicBold_, devanagariRegular_, devanagariBold_;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;  // (style, file, size) → opened font
  std::list<Entry> cache_;                         // most recently used first
  std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
  size_t cachedPixels_ = 0;
  uint64_t renders_ = 0;
  bool ttfReady_ = false;
  std::vector<Run> runs_;  // scratch, reused
  std::vector<TextRun> textRuns_;
  std::string scratch_;  // NUL-terminated run text for SDL_ttf
};

}  // namespace rampart
