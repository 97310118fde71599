/*
 * Draws and measures UTF-8 text with SDL_ttf, keeping rendered blocks as white textures that are
 * tinted at draw time. Text is cut at newlines, and each line into runs of one direction, script
 * and font; Layout measures those runs and Compose paints them with the same splitting, so the two
 * agree. Draw goes through Lookup, which finds the block in a least-recently-used cache or builds
 * it. Measure reads sizes from that cache but adds nothing to it. Splitting and measuring leave
 * their results in the shared members runs_ and scratch_, so the order of those calls matters.
 */
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/render/utf8_text.h"
#include "platform/sdl/sdl_ink.h"
#include "platform/sdl/sdl_modulated_copy.h"

namespace rampart {
namespace {

// A joined strip may cover this many more pixels than two strips apart: about what one more
// copy costs on the software renderer.
constexpr int kStripSlack = 48;

// Draw and Measure clamp sizes to this range, which also keeps a size within the 20 bits FontFor
// gives it. With kMaxSide, a block's surface takes at most 8192 × 8192 × 4 bytes, 256 MiB.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 256;
constexpr int kMaxSide = 8192;
constexpr size_t kMaxBytes = 8192;

// Different strings can share a hash, so Lookup and Measure still compare text, size and key after
// a hit.
uint64_t HashText(std::string_view text, int size, uint8_t key) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text)
    h = (h ^ c) * 1099511628211ull;
  // The key fills the low 8 bits and the size sits above it, so they cannot overlap: size 16 with
  // key 5 gives 0x1005.
  h ^= (static_cast<uint64_t>(size) << 8) | key;
  return h * 1099511628211ull;
}

// Covers the control characters, the space and DEL. The no-break space U+00A0 lies just outside,
// so it is given a font like a letter.
bool IsSpaceOrControl(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c < 0xA0);
}

// Fonts for the characters the first font lacks, below a font folder.
const std::vector<std::string>& ScriptFallbacks() {
  static const std::vector<std::string> files = {
      "opentype/noto/NotoSansCJK-Regular.ttc",
      "truetype/wqy/wqy-microhei.ttc",
      "truetype/wqy/wqy-zenhei.ttc",
      "truetype/droid/DroidSansFallbackFull.ttf",
      "truetype/arphic/uming.ttc",
      "truetype/noto/NotoSansDevanagari-Regular.ttf",
      "truetype/noto/NotoSansArabic-Regular.ttf",
      "truetype/freefont/FreeSans.ttf",
  };
  return files;
}

// The font folders, the user's first.
std::vector<std::string> FontFolders() {
  // Order is priority, since FindFontFile takes the first hit. A variable that is unset or not an
  // absolute path adds no folder.
  std::vector<std::string> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome == '/') folders.push_back(std::string(dataHome) + "/fonts");
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') folders.push_back(std::string(home) + "/.local/share/fonts");
  folders.push_back("/usr/local/share/fonts");
  folders.push_back("/usr/share/fonts");
  return folders;
}

// Every one of `relativePaths` that is found, in order.
void AddFound(std::vector<std::string>& out, const std::vector<std::string>& relativePaths) {
  // Each path is searched on its own, so every file found is kept; handing over the whole list
  // would yield just one.
  for (const std::string& path : relativePaths) {
    std::string found = FindFontFile({path});
    if (!found.empty()) out.push_back(std::move(found));
  }
}

// Where each file of `preferred` sits in `files` (added at the end when it is not there yet).
std::vector<size_t> PlaceFonts(std::vector<std::string>& files,
                               const std::vector<std::string>& preferred) {
  // The indices stay valid because files only grows at its end. A file already listed keeps its
  // place, so FontFor opens it once per style and size whether it is reached as a preferred font
  // or as a general fallback.
  std::vector<size_t> at;
  std::error_code ec;
  for (const std::string& f : preferred) {
    if (!std::filesystem::is_regular_file(f, ec)) continue;
    auto it = std::find(files.begin(), files.end(), f);
    if (it == files.end()) it = files.insert(files.end(), f);
    at.push_back(static_cast<size_t>(it - files.begin()));
  }
  return at;
}

}  // namespace

// The folder outranks the order of the paths: the second path in a user's folder wins over the
// first path in /usr/share/fonts. Returns an empty string when nothing is found.
std::string FindFontFile(const std::vector<std::string>& relativePaths) {
  std::error_code ec;
  for (const std::string& folder : FontFolders()) {
    for (const std::string& path : relativePaths) {
      std::string full = folder + "/" + path;
      if (std::filesystem::is_regular_file(full, ec)) return full;
    }
  }
  return {};
}

FontOptions DefaultFontOptions() {
  FontOptions options;
  // Put first in both lists, this font becomes index 0 if the file exists: the primary font, tried
  // before the general fallbacks and setting line spacing and baseline.
  if (const char* custom = std::getenv("RAMPART_FONT"); custom != nullptr && *custom != '\0') {
    options.regular.push_back(custom);
    options.bold.push_back(custom);
  }
  AddFound(options.regular, {"truetype/dejavu/DejaVuSans.ttf"});
  AddFound(options.bold,
           {"truetype/dejavu/DejaVuSans-Bold.ttf", "opentype/noto/NotoSansCJK-Bold.ttc"});
  std::vector<std::string> fallbacks;
  AddFound(fallbacks, ScriptFallbacks());
  // Bold text gets the same regular-weight fallbacks, behind its own bold fonts, so a character
  // missing from those can still be drawn.
  for (const std::string& f : fallbacks) {
    options.regular.push_back(f);
    options.bold.push_back(f);
  }
  AddFound(options.arabic, {"truetype/noto/NotoSansArabic-Regular.ttf",
                            "truetype/noto/NotoNaskhArabic-Regular.ttf"});
  AddFound(options.arabicBold,
           {"truetype/noto/NotoSansArabic-Bold.ttf", "truetype/noto/NotoNaskhArabic-Bold.ttf"});
  AddFound(options.devanagari, {"truetype/noto/NotoSansDevanagari-Regular.ttf",
                                "truetype/lohit-devanagari/Lohit-Devanagari.ttf"});
  AddFound(options.devanagariBold, {"truetype/noto/NotoSansDevanagari-Bold.ttf",
                                    "truetype/lohit-devanagari/Lohit-Devanagari.ttf"});
  return options;
}

SdlText::SdlText(SDL_Renderer* renderer, FontOptions options, SdlModulatedCopy* copier)
    : renderer_(renderer), copier_(copier), options_(std::move(options)) {
  // Remembered because TTF_Quit may only balance a TTF_Init that succeeded.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    Log::Warning(std::string("Text: SDL_ttf did not start (") + TTF_GetError() +
                 "); text will not be drawn");
    return;
  }
  std::error_code ec;
  for (const std::string& f : options_.regular) {
    if (std::filesystem::is_regular_file(f, ec)) regularFiles_.push_back(f);
  }
  for (const std::string& f : options_.bold) {
    if (std::filesystem::is_regular_file(f, ec)) boldFiles_.push_back(f);
  }
  // Must come before PlaceFonts below, which would otherwise add script fonts to an empty list and
  // make one of them the primary bold font.
  if (boldFiles_.empty()) boldFiles_ = regularFiles_;
  if (regularFiles_.empty()) {
    Log::Warning("Text: no font file found (install fonts-dejavu-core); text will not be drawn");
    return;
  }
  // Bold falls back to the regular script fonts, so a bold label is never left without them.
  const auto& arabicBold = options_.arabicBold.empty() ? options_.arabic : options_.arabicBold;
  const auto& devanagariBold =
      options_.devanagariBold.empty() ? options_.devanagari : options_.devanagariBold;
  // Each index list belongs to the file list it was made from: regular indices into regularFiles_,
  // bold ones into boldFiles_. The same file can sit at different places in the two.
  arabicRegular_ = PlaceFonts(regularFiles_, options_.arabic);
  arabicBold_ = PlaceFonts(boldFiles_, arabicBold);
  devanagariRegular_ = PlaceFonts(regularFiles_, options_.devanagari);
  devanagariBold_ = PlaceFonts(boldFiles_, devanagariBold);
  if (arabicRegular_.empty()) {
    Log::Info(
        "Text: no Arabic font found (install fonts-noto-core); Arabic letters use the "
        "general fonts");
  }
  if (devanagariRegular_.empty()) {
    Log::Info(
        "Text: no Devanagari font found (install fonts-noto-core or fonts-lohit-deva); "
        "Hindi letters use the general fonts");
  }
}

SdlText::~SdlText() {
  ClearCache();
  // Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for files that
  // could not be opened.
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

// The index holds iterators into cache_, so both are emptied together. Any Entry pointer got from
// Lookup is dead afterwards.
void SdlText::ClearCache() {
  for (Entry& e : cache_)
    SDL_DestroyTexture(e.texture);
  cache_.clear();
  index_.clear();
  cachedPixels_ = 0;
}

const std::vector<std::string>& SdlText::Files(FontStyle style) const {
  return style == FontStyle::Bold ? boldFiles_ : regularFiles_;
}

// The style, file index and size occupy separate bit ranges of the map key: index 2 at size 16
// adds (2 << 20) + 16. The index must lie within Files(style).
TTF_Font* SdlText::FontFor(size_t fileIndex, FontStyle style, int size) {
  uint64_t key = (static_cast<uint64_t>(style) << 40) | (static_cast<uint64_t>(fileIndex) << 20) |
                 static_cast<uint64_t>(size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& path = Files(style)[fileIndex];
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (font == nullptr) {
    Log::Warning("Text: cannot open font " + path + " (" + TTF_GetError() + ")");
  }
  // A failed open is stored as null too, so the file is not tried again and the warning appears
  // once per style, file and size.
  fonts_.emplace(key, font);
  return font;
}

// The font preferred for an Arabic or Devanagari letter that has the glyph; null otherwise.
TTF_Font* SdlText::PreferredFont(char32_t c, FontStyle style, int size) {
  const TextScript script = ScriptOf(c);
  const bool bold = style == FontStyle::Bold;
  const std::vector<size_t>* list = nullptr;
  if (script == TextScript::Arabic) list = bold ? &arabicBold_ : &arabicRegular_;
  if (script == TextScript::Devanagari) list = bold ? &devanagariBold_ : &devanagariRegular_;
  if (list == nullptr) return nullptr;
  // The first font in the list with the glyph wins. On null, SplitFontRuns goes on to the primary
  // font and then the rest of the chain.
  for (size_t index : *list) {
    TTF_Font* font = FontFor(index, style, size);
    if (font != nullptr && TTF_GlyphIsProvided32(font, c)) return font;
  }
  return nullptr;
}

// Splits a line into runs of one direction and script (text_runs.h), in display order, and
// those into runs of characters that one font of the fallback chain can draw. Spaces stay with
// the run they are in, so a sentence is one run in the usual case.
void SdlText::SplitRuns(std::string_view line, FontStyle style, int size) {
  runs_.clear();
  SplitTextRuns(line, textRuns_);
  for (const TextRun& run : textRuns_) {
    // Marks where this text run's pieces start, so the reversal leaves earlier runs alone: pieces
    // A, B in reading order become B, A on screen.
    const size_t first = runs_.size();
    SplitFontRuns(line, run.begin, run.end, static_cast<uint8_t>(run.script), run.rightToLeft,
                  style, size);
    // A right-to-left run drawn in several fonts shows its last part at the left.
    if (run.rightToLeft)
      std::reverse(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.end());
  }
}

// Appends runs for the bytes [begin, end) of the line in reading order. For "  ab" in one font,
// the spaces set pending to 0, 'a' opens the run [0, 3) and 'b' extends it to [0, 4).
void SdlText::SplitFontRuns(std::string_view line, size_t begin, size_t end, uint8_t script,
                            bool rtl, FontStyle style, int size) {
  const size_t first = runs_.size();
  const size_t fileCount = Files(style).size();
  TTF_Font* primary = FontFor(0, style, size);
  size_t pos = begin;
  size_t pending = end;  // leading spaces wait for the font of the first character after them
  while (pos < end) {
    size_t at = pos;
    char32_t c = DecodeUtf8(line, pos);
    if (IsSpaceOrControl(c)) {
      // Once this segment has a run, spaces extend it, so in "a b" the letter b starts exactly
      // where the run ends and joins it.
      if (runs_.size() > first) {
        runs_.back().end = pos;
      } else if (pending == end) {
        pending = at;
      }
      continue;
    }
    TTF_Font* font = PreferredFont(c, style, size);
    if (font == nullptr) font = primary;
    // When no font in the chain has the glyph, font keeps the primary, which then draws its own
    // missing-glyph mark.
    if (font == nullptr || !TTF_GlyphIsProvided32(font, c)) {
      for (size_t i = 1; i < fileCount; ++i) {
        TTF_Font* candidate = FontFor(i, style, size);
        if (candidate != nullptr && TTF_GlyphIsProvided32(candidate, c)) {
          font = candidate;
          break;
        }
      }
    }
    if (font == nullptr) continue;
    if (pending != end) {
      at = pending;
      pending = end;
    }
    // Only touching pieces are joined. A character skipped for want of any font leaves a gap, and
    // the next one starts a new run.
    if (runs_.size() > first && runs_.back().font == font && runs_.back().end == at) {
      runs_.back().end = pos;
    } else {
      runs_.push_back({font, at, pos, script, rtl});
    }
  }
  // A segment of spaces alone goes with the first font.
  if (pending != end && runs_.size() == first && primary != nullptr) {
    runs_.push_back({primary, pending, end, script, rtl});
  }
}

// Direction and script are settings of the TTF_Font itself, which is shared by all runs using it,
// so they must be set again before each run is measured or rendered.
void SdlText::PrepareRun(const Run& run, std::string_view line) {
  scratch_.assign(line.substr(run.begin, run.end - run.begin));
  TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(run.font, ScriptTag(static_cast<TextScript>(run.script)));
}

// Leaves scratch_ and the font prepared for this run, which Compose relies on. A run that cannot
// be measured counts as 0 wide.
int SdlText::RunWidth(const Run& run, std::string_view line) {
  PrepareRun(run, line);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(run.font, scratch_.c_str(), &w, &h) != 0) return 0;
  return w;
}

Vec2 SdlText::Layout(std::string_view utf8, FontStyle style, int size) {
  TTF_Font* primary = FontFor(0, style, size);
  if (primary == nullptr) return ApproximateTextSize(utf8, static_cast<float>(size));
  int widest = 0;
  int lines = 0;
  size_t start = 0;
  // The <= lets a final newline count as an empty last line: "a\n" gives two lines, and an empty
  // string one.
  while (start <= utf8.size()) {
    size_t end = std::min(utf8.find('\n', start), utf8.size());
    std::string_view line = utf8.substr(start, end - start);
    SplitRuns(line, style, size);
    int width = 0;
    for (const Run& r : runs_)
      width += RunWidth(r, line);
    widest = std::max(widest, width);
    ++lines;
    start = end + 1;
  }
  // The last line adds the font's height rather than a full skip: three lines with skip 20 and
  // height 18 make 58.
  float height =
      static_cast<float>(TTF_FontLineSkip(primary) * (lines - 1) + TTF_FontHeight(primary));
  return {static_cast<float>(widest), height};
}

// Paints the block in white on a surface the caller must free; block is the size Layout gave for
// the same text, style and size. Null when the surface cannot be made.
SDL_Surface* SdlText::Compose(std::string_view utf8, FontStyle style, int size, int column,
                              Vec2 block) {
  const int width = std::clamp(static_cast<int>(std::ceil(block.x)), 1, kMaxSide);
  const int height = std::clamp(static_cast<int>(std::ceil(block.y)), 1, kMaxSide);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  // Transparent white, so filtering at glyph edges never darkens the tinted text.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  TTF_Font* primary = FontFor(0, style, size);
  const int lineSkip = TTF_FontLineSkip(primary);
  const int ascent = TTF_FontAscent(primary);
  const SDL_Color white{255, 255, 255, 255};
  int y = 0;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = std::min(utf8.find('\n', start), utf8.size());
    std::string_view line = utf8.substr(start, end - start);
    SplitRuns(line, style, size);
    int lineWidth = 0;
    for (const Run& r : runs_)
      lineWidth += RunWidth(r, line);
    float x = TextLineOffset(static_cast<TextAlign>(column), static_cast<float>(width),
                             static_cast<float>(lineWidth));
    for (const Run& r : runs_) {
      // Must directly precede the rendering: it puts this run's text in scratch_ and sets the
      // font's direction and script. After the width loop above, scratch_ holds the last run.
      int advance = RunWidth(r, line);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(r.font, scratch_.c_str(), white);
      if (glyphs != nullptr) {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        // Puts all fonts on the primary font's baseline: with a primary ascent of 20, a fallback
        // with ascent 24 starts 4 pixels higher.
        SDL_Rect at{static_cast<int>(std::lround(x)), y + ascent - TTF_FontAscent(r.font), 0, 0};
        SDL_BlitSurface(glyphs, nullptr, surface, &at);
        SDL_FreeSurface(glyphs);
      }
      x += static_cast<float>(advance);
    }
    y += lineSkip;
    start = end + 1;
  }
  return surface;
}

SDL_Texture* SdlText::MakeTexture(SDL_Surface& surface) {
  if (copier_ == nullptr || !copier_->WantsStreaming())
    return SDL_CreateTextureFromSurface(renderer_, &surface);
  // A streaming texture of the same format, whose pixels the copier can read.
  SDL_Texture* texture = MakeStreamingTexture(renderer_, surface);
  // If the streaming texture cannot be made, a plain one still shows the text, so null means both
  // ways failed.
  return texture != nullptr ? texture : SDL_CreateTextureFromSurface(renderer_, &surface);
}

// Returns the cached block, rendering it if needed. The entry stays owned by the cache, and the
// pointer holds only until a later Lookup or ClearCache removes it.
const SdlText::Entry* SdlText::Lookup(std::string_view utf8, int size, FontStyle style,
                                      int column) {
  // The column is 0 to 2 and fits the two low bits, below the style.
  const uint8_t key = static_cast<uint8_t>((static_cast<int>(style) << 2) | column);
  const uint64_t hash = HashText(utf8, size, key);
  auto found = index_.find(hash);
  if (found != index_.end()) {
    Entry& e = *found->second;
    if (e.size == size && e.key == key && e.text == utf8) {
      // Moves the entry to the front as most recently used. Splicing a list keeps its iterators
      // valid, so index_ needs no update.
      cache_.splice(cache_.begin(), cache_, found->second);
      return &e;
    }
    // A different string with the same hash: make room for the new one.
    cachedPixels_ -= static_cast<size_t>(e.width) * e.height;
    SDL_DestroyTexture(e.texture);
    cache_.erase(found->second);
    index_.erase(found);
  }
  Vec2 block = Layout(utf8, style, size);
  if (block.x < 1.0f) return nullptr;  // nothing visible (spaces only, or no font)
  SDL_Surface* surface = Compose(utf8, style, size, column, block);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = MakeTexture(*surface);
  Entry e;
  e.width = surface->w;
  e.height = surface->h;
  // The strips are read from the surface's pixels, so this must happen before the surface is
  // freed.
  for (const SDL_Rect& strip : InkStrips(*surface, kStripSlack))
    e.ink.push_back({strip.x, strip.y, strip.w, strip.h});
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Log::Warning(std::string("Text: cannot make a texture (") + SDL_GetError() + ")");
    return nullptr;
  }
  ++renders_;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  e.hash = hash;
  e.text.assign(utf8);
  e.size = size;
  e.key = key;
  e.texture = texture;
  cache_.push_front(std::move(e));
  index_[hash] = cache_.begin();
  cachedPixels_ += static_cast<size_t>(cache_.front().width) * cache_.front().height;
  Evict();
  return &cache_.front();
}

// Drops entries from the least recently used end until both limits hold. The newest one stays even
// if it exceeds the pixel limit alone, because Lookup returns a pointer to it.
void SdlText::Evict() {
  while (cache_.size() > 1 &&
         (cache_.size() > options_.cacheEntries || cachedPixels_ > options_.cachePixels)) {
    Entry& old = cache_.back();
    cachedPixels_ -= static_cast<size_t>(old.width) * old.height;
    SDL_DestroyTexture(old.texture);
    // The hash is read through old, so this must come before pop_back destroys the entry.
    index_.erase(old.hash);
    cache_.pop_back();
  }
}

void SdlText::Draw(std::string_view utf8, float x, float y, float pixelSize, Color color,
                   TextAlign align, FontStyle style) {
  // The negated comparisons also turn away NaN, which a plain <= 0 would let through.
  if (!HasFont() || utf8.empty() || !(pixelSize > 0.0f) || !(color.a > 0.0f)) return;
  if (utf8.size() > kMaxBytes) utf8 = utf8.substr(0, kMaxBytes);
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
  // Line alignment only changes the picture of a multi-line block.
  const bool multiLine = utf8.find('\n') != std::string_view::npos;
  // A single line uses column 0 whatever its alignment, so all alignments share one texture.
  const Entry* e = Lookup(utf8, size, style, multiLine ? static_cast<int>(align) % 3 : 0);
  if (e == nullptr) return;
  Vec2 offset =
      TextAlignOffset(align, {static_cast<float>(e->width), static_cast<float>(e->height)});
  uint32_t packed = PackRgba(color);
  // The modulation stays on the cached texture, so each draw sets it anew. White glyphs take on
  // exactly this colour, and one texture serves every colour.
  SDL_SetTextureColorMod(e->texture, PixelR(packed), PixelG(packed), PixelB(packed));
  SDL_SetTextureAlphaMod(e->texture, PixelA(packed));
  // The glyphs are blended, and blending a fully transparent pixel changes nothing: copying
  // the inked strips only draws the same pixels in a fraction of the time.
  const float left = std::round(x + offset.x);
  const float top = std::round(y + offset.y);
  const SDL_Color mod{PixelR(packed), PixelG(packed), PixelB(packed), PixelA(packed)};
  // Within 1e8, adding an ink offset of at most 8192 still fits an int. Larger or NaN positions go
  // to the float copy instead.
  const bool whole = std::fabs(left) < 1e8f && std::fabs(top) < 1e8f;
  for (const auto& [inkX, inkY, inkW, inkH] : e->ink) {
    const SDL_Rect from{inkX, inkY, inkW, inkH};
    if (copier_ && whole &&
        copier_->Copy(e->texture, from, static_cast<int>(left) + inkX, static_cast<int>(top) + inkY,
                      mod)) {
      continue;
    }
    const SDL_FRect to{left + static_cast<float>(inkX), top + static_cast<float>(inkY),
                       static_cast<float>(inkW), static_cast<float>(inkH)};
    SDL_RenderCopyF(renderer_, e->texture, &from, &to);
  }
}

// Gives the same size Draw would use, without making a texture or changing the cache's order.
Vec2 SdlText::Measure(std::string_view utf8, float pixelSize, FontStyle style) {
  if (utf8.empty() || !(pixelSize > 0.0f)) return {};
  if (!HasFont()) return ApproximateTextSize(utf8, pixelSize);
  // The cut and rounding must match Draw's, or the hash would miss the cached entry.
  if (utf8.size() > kMaxBytes) utf8 = utf8.substr(0, kMaxBytes);
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
  // A string drawn recently is measured from its cached texture.
  const int columns = utf8.find('\n') != std::string_view::npos ? 3 : 1;
  // Draw may have cached a multi-line block under any of three columns; they differ in line
  // placement but not in size, so the first hit will do.
  for (int column = 0; column < columns; ++column) {
    const uint8_t key = static_cast<uint8_t>((static_cast<int>(style) << 2) | column);
    auto found = index_.find(HashText(utf8, size, key));
    if (found != index_.end() && found->second->text == utf8 && found->second->size == size &&
        found->second->key == key) {
      return {static_cast<float>(found->second->width), static_cast<float>(found->second->height)};
    }
  }
  return Layout(utf8, style, size);
}

}  // namespace rampart
