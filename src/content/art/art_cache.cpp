/*
 * Keeps packed art in one file, laid out as a 64-byte header, the folded pages and then a table of
 * pages and sequences. ArtCacheWriter appends pages to a temporary file; Finish adds the table,
 * then the real header, and renames the file into place. ReadArtCache refuses a file whose header,
 * key, size, checksum or table does not hold up, and hands back the table with the open file.
 * Pixels are unfolded later, page by page, by LoadCachedPage, which works on a writer's file as
 * well.
 */
#include "content/art/art_cache.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/render/texture_registry.h"

#if __has_include("art_fingerprint.h")
#include "art_fingerprint.h"  // made by the build from the painters' sources
#else
// With this fixed text a change in the painters' sources does not alter the key by itself;
// kArtPainterVersion has to be raised for that.
#define RAMPART_ART_FINGERPRINT "no fingerprint"
#endif

namespace rampart::art {

namespace fs = std::filesystem;

// --- The open file ---------------------------------------------------------------------------

class ArtCacheFile {
 public:
  // Unbuffered: reads and writes are big, and a page read later must come from the file as
  // it is then, not from a buffer filled at opening.
  explicit ArtCacheFile(std::FILE* f) : file_(f) { std::setvbuf(file_, nullptr, _IONBF, 0); }
  ~ArtCacheFile() { std::fclose(file_); }
  // The object owns the stream, and a copy would close it a second time. Sharing goes through
  // shared_ptr, which keeps the file open as long as somebody may still load pages.
  ArtCacheFile(const ArtCacheFile&) = delete;
  ArtCacheFile& operator=(const ArtCacheFile&) = delete;

  // Every access seeks first, which also lets reads and writes take turns on one stream.
  bool ReadAt(uint64_t offset, void* data, size_t size) {
    if (!Seek(offset)) return false;
    // A short count is a failure whether the file ended or an error struck; Failed() tells the two
    // apart.
    return std::fread(data, 1, size, file_) == size;
  }
  bool WriteAt(uint64_t offset, const void* data, size_t size) {
    if (!Seek(offset)) return false;
    return std::fwrite(data, 1, size, file_) == size;
  }
  bool Flush() { return std::fflush(file_) == 0; }
  // True when the last access failed with an error rather than at the end of the file.
  bool Failed() const { return std::ferror(file_) != 0; }
  // The file's size in bytes, or -1.
  int64_t Size() {
    // This moves the stream's position, which does no harm because ReadAt and WriteAt seek for
    // themselves.
    if (fseeko(file_, 0, SEEK_END) != 0) return -1;
    return static_cast<int64_t>(ftello(file_));
  }

 private:
  bool Seek(uint64_t offset) { return fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0; }

  std::FILE* file_;
};

namespace {

// --- Header -----------------------------------------------------------------------------------

constexpr char kMagic[8] = {'R', 'A', 'M', 'P', 'A', 'R', 'T', 'A'};
// Numbers are stored as they lie in memory. A machine of the opposite byte order would read this
// one as 0x04030201 and so know the others are not in its own order.
constexpr uint32_t kByteOrder = 0x01020304u;
// Also the file offset of the first page.
constexpr size_t kHeaderBytes = 64;

struct Header {
  uint32_t byteOrder = kByteOrder;
  uint32_t format = kArtCacheFormat;
  uint64_t key = 0;
  uint64_t pixelBytes = 0;
  uint64_t tableBytes = 0;
  // Covers the stored page bytes followed by the table, in file order. The header is not part of
  // it and carries a sum of its own.
  uint64_t checksum = 0;
};

// Byte layout: magic, byte order, format, key, pixel bytes, table bytes, checksum, 8 zero
// bytes, and the checksum of the 56 bytes before it.
void PutHeader(const Header& h, unsigned char* out) {
  // Bytes 48 to 55 are not written below but are summed, so they must be zero for equal headers to
  // give equal bytes.
  std::memset(out, 0, kHeaderBytes);
  std::memcpy(out, kMagic, 8);
  std::memcpy(out + 8, &h.byteOrder, 4);
  std::memcpy(out + 12, &h.format, 4);
  std::memcpy(out + 16, &h.key, 8);
  std::memcpy(out + 24, &h.pixelBytes, 8);
  std::memcpy(out + 32, &h.tableBytes, 8);
  std::memcpy(out + 40, &h.checksum, 8);
  uint64_t check = Hash64().Bytes(out, 56).Value();
  std::memcpy(out + 56, &check, 8);
}

// Fills `h` from the bytes; the reason when they are not a usable header of this format.
std::string TakeHeader(const unsigned char* in, Header& h) {
  // The magic is tested before the sum so that a foreign file is not reported as a damaged cache,
  // and the sum before the fields so that none is used from a damaged header.
  if (std::memcmp(in, kMagic, 8) != 0) return "it is not an art cache";
  uint64_t check = 0;
  std::memcpy(&check, in + 56, 8);
  if (Hash64().Bytes(in, 56).Value() != check) return "its header is damaged";
  std::memcpy(&h.byteOrder, in + 8, 4);
  std::memcpy(&h.format, in + 12, 4);
  std::memcpy(&h.key, in + 16, 8);
  std::memcpy(&h.pixelBytes, in + 24, 8);
  std::memcpy(&h.tableBytes, in + 32, 8);
  std::memcpy(&h.checksum, in + 40, 8);
  if (h.byteOrder != kByteOrder) return "it was made on another kind of machine";
  if (h.format != kArtCacheFormat) {
    return "it is from another version of the game (format " + std::to_string(h.format) + ")";
  }
  return {};
}

// --- Page pixels: runs of transparent pixels folded ------------------------------------------
// A word with the top bit set stands for that many transparent (zero) pixels; any other word n
// is followed by n pixels as they are.

constexpr uint32_t kRunBit = 0x80000000u;
constexpr size_t kMinRun = 3;  // shorter gaps cost less kept in a literal stretch

// For example 0 0 0 0 7 0 8 0 becomes 0x80000004, 3, 7, 0, 8, 0x80000001: four zeros folded, a
// literal stretch of three that swallows the single zero, and the closing zero folded.
std::vector<uint32_t> EncodePage(std::span<const uint32_t> px) {
  std::vector<uint32_t> out;
  out.reserve(px.size() / 2 + 16);
  const size_t n = px.size();
  auto zerosFrom = [&](size_t i) {
    size_t z = i;
    while (z < n && px[z] == 0)
      ++z;
    return z - i;
  };
  size_t i = 0;
  while (i < n) {
    size_t zeros = zerosFrom(i);
    // A gap that reaches the end is folded even when short. This test and the one that ends a
    // literal stretch must agree: if that one stopped at a gap not folded here, an empty stretch
    // would be written and i would never advance.
    if (zeros >= kMinRun || i + zeros == n) {
      out.push_back(kRunBit | static_cast<uint32_t>(zeros));
      i += zeros;
      continue;
    }
    size_t end = i;
    while (end < n) {
      size_t z = px[end] == 0 ? zerosFrom(end) : 0;
      if (z >= kMinRun || (z > 0 && end + z == n)) break;
      // Steps over a short gap in one go; for an opaque pixel z is 0 and the step is 1.
      end += std::max<size_t>(z, 1);
    }
    out.push_back(static_cast<uint32_t>(end - i));
    out.insert(out.end(), px.begin() + static_cast<std::ptrdiff_t>(i),
               px.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
  }
  return out;
}

// False when the words do not describe exactly out.size() pixels; `out` may be partly filled by
// then.
bool DecodePage(std::span<const uint32_t> words, std::span<uint32_t> out) {
  size_t o = 0, w = 0;
  while (w < words.size()) {
    const uint32_t token = words[w++];
    const size_t count = token & ~kRunBit;
    // The encoder writes no zero counts for a page, so one means damage. The room is found by
    // subtraction, which cannot wrap because o never passes out.size().
    if (count == 0 || count > out.size() - o) return false;
    if ((token & kRunBit) != 0) {
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(o), count, 0u);
    } else {
      if (count > words.size() - w) return false;
      std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(w), count,
                  out.begin() + static_cast<std::ptrdiff_t>(o));
      w += count;
    }
    o += count;
  }
  return o == out.size();
}

// --- Table ------------------------------------------------------------------------------------

class TableWriter {
 public:
  // Values go in back to back, without padding or type marks, so TableReader must take the same
  // types in the same order.
  void U32(uint32_t v) { Raw(&v, 4); }
  void U64(uint64_t v) { Raw(&v, 8); }
  void I32(int v) { Raw(&v, 4); }
  void F32(float v) { Raw(&v, 4); }
  void Text(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }
  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  void Raw(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  std::vector<unsigned char> bytes_;
};

// Reads what TableWriter wrote; any read past the end sets Bad() and gives zeros, so a damaged
// table never reads outside its buffer.
class TableReader {
 public:
  explicit TableReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  uint32_t U32() { return Take<uint32_t>(); }
  uint64_t U64() { return Take<uint64_t>(); }
  int I32() { return Take<int>(); }
  float F32() { return Take<float>(); }
  std::string Text() {
    uint32_t n = U32();
    // Checked before the string is made, so a damaged length cannot ask for gigabytes.
    if (n > Left()) return Spoil<std::string>();
    std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
    return s;
  }
  /// A count of items of at least `itemBytes` each, refused when more than the rest could hold.
  uint32_t Count(size_t itemBytes) {
    uint32_t n = U32();
    // With 100 bytes left and items of 32, a count of 3 passes (96) and 4 is refused (128). This
    // bounds the callers' loops before they start.
    return static_cast<size_t>(n) * itemBytes > Left() ? Spoil<uint32_t>() : n;
  }
  bool Bad() const { return bad_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  size_t Left() const { return bytes_.size() - at_; }
  template <class T>
  T Spoil() {
    bad_ = true;
    // Leaves nothing for later reads, so after one failure the following numbers fail too and the
    // loops stop at their Bad() test.
    at_ = bytes_.size();
    return T{};
  }
  template <class T>
  T Take() {
    if (sizeof(T) > Left()) return Spoil<T>();
    T v;
    // Copied rather than read through a cast pointer, since texts of odd lengths leave the
    // following numbers unaligned.
    std::memcpy(&v, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return v;
  }
  std::span<const unsigned char> bytes_;
  size_t at_ = 0;
  bool bad_ = false;
};

// ReadTable and ReadSequence mirror this order field by field. A change here needs the same change
// there, a fresh look at the sizes they pass to Count, and a new kArtCacheFormat so that older
// files are refused.
std::vector<unsigned char> WriteTable(const std::vector<CachedArt>& jobs) {
  TableWriter t;
  t.U32(static_cast<uint32_t>(jobs.size()));
  for (const CachedArt& job : jobs) {
    t.U32(static_cast<uint32_t>(job.pages.size()));
    for (const CachedPage& p : job.pages) {
      t.I32(p.width);
      t.I32(p.height);
      t.U64(p.offset);
      t.U64(p.bytes);
      t.U64(p.checksum);
    }
    t.U32(static_cast<uint32_t>(job.sequences.size()));
    for (const PackedSequence& s : job.sequences) {
      t.Text(s.group);
      t.Text(s.anim);
      t.U32(static_cast<uint32_t>(s.anchors.size()));
      for (const ArtAnchor& a : s.anchors) {
        t.Text(a.name);
        t.F32(a.offset.x);
        t.F32(a.offset.y);
      }
      t.U32(static_cast<uint32_t>(s.frames.size()));
      for (const PackedFrame& f : s.frames) {
        t.U32(f.page);
        t.I32(f.x);
        t.I32(f.y);
        t.I32(f.width);
        t.I32(f.height);
        t.F32(f.pivot.x);
        t.F32(f.pivot.y);
        t.F32(f.pixelsPerUnit);
      }
    }
  }
  return t.Bytes();
}

// The end is tested by subtraction so that a huge offset or length cannot wrap. With 100 pixel
// bytes the section ends at 164, and a page at offset 144 may take at most 20 bytes. Lengths must
// be multiples of 4 because LoadCachedPage reads whole words.
bool PageFits(const CachedPage& p, uint64_t pixelBytes) {
  const uint64_t pixelEnd = kHeaderBytes + pixelBytes;
  return p.width > 0 && p.height > 0 && p.width <= TextureRegistry::kMaxSide &&
         p.height <= TextureRegistry::kMaxSide && p.bytes % 4 == 0 && p.bytes > 0 &&
         p.offset >= kHeaderBytes && p.offset <= pixelEnd && p.bytes <= pixelEnd - p.offset;
}

// Subtracting the frame's size avoids overflow in x + width: on a page 256 wide, a frame 64 wide
// may start at 192 at the latest. The pages must have passed PageFits before.
bool FrameFits(const PackedFrame& f, const std::vector<CachedPage>& pages) {
  if (f.page >= pages.size()) return false;
  const CachedPage& p = pages[f.page];
  return f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 && f.x <= p.width - f.width &&
         f.y <= p.height - f.height && math::IsFinite(f.pivot) && f.pixelsPerUnit > 0.0f;
}

bool ReadSequence(TableReader& t, const std::vector<CachedPage>& pages, PackedSequence& s) {
  s.group = t.Text();
  s.anim = t.Text();
  // The least size of an anchor: the length of an empty name and two floats. A frame below is
  // eight 4-byte fields, so 32.
  uint32_t anchors = t.Count(12);
  for (uint32_t i = 0; i < anchors && !t.Bad(); ++i) {
    ArtAnchor a;
    a.name = t.Text();
    a.offset.x = t.F32();
    a.offset.y = t.F32();
    s.anchors.push_back(std::move(a));
  }
  uint32_t frames = t.Count(32);
  for (uint32_t i = 0; i < frames && !t.Bad(); ++i) {
    PackedFrame f;
    f.page = t.U32();
    f.x = t.I32();
    f.y = t.I32();
    f.width = t.I32();
    f.height = t.I32();
    f.pivot.x = t.F32();
    f.pivot.y = t.F32();
    f.pixelsPerUnit = t.F32();
    if (!t.Bad() && !FrameFits(f, pages)) return false;
    s.frames.push_back(f);
  }
  // A sequence without frames counts as damage.
  return !t.Bad() && !s.frames.empty();
}

bool ReadTable(std::span<const unsigned char> bytes, uint64_t pixelBytes,
               std::vector<CachedArt>& jobs) {
  TableReader t(bytes);
  // Least sizes again: a job is two counts (8), a page 4 + 4 + 8 + 8 + 8 (32), a sequence two text
  // lengths and two counts (16).
  uint32_t jobCount = t.Count(8);
  for (uint32_t j = 0; j < jobCount && !t.Bad(); ++j) {
    CachedArt job;
    uint32_t pages = t.Count(32);
    for (uint32_t i = 0; i < pages && !t.Bad(); ++i) {
      CachedPage p;
      p.width = t.I32();
      p.height = t.I32();
      p.offset = t.U64();
      p.bytes = t.U64();
      p.checksum = t.U64();
      if (!t.Bad() && !PageFits(p, pixelBytes)) return false;
      job.pages.push_back(p);
    }
    uint32_t sequences = t.Count(16);
    for (uint32_t i = 0; i < sequences && !t.Bad(); ++i) {
      PackedSequence s;
      if (!ReadSequence(t, job.pages, s)) return false;
      job.sequences.push_back(std::move(s));
    }
    jobs.push_back(std::move(job));
  }
  // Bytes left over mean that the table was not read the way it was written, so they are refused
  // as well.
  return !t.Bad() && t.AtEnd();
}

std::string Reason(const char* what, int error) {
  return std::string(what) + " (" + std::strerror(error) + ")";
}

// Sums the pixel section in pieces, so checking a big file needs no big buffer.
bool HashRange(ArtCacheFile& file, uint64_t offset, uint64_t size, Hash64& hash) {
  // At most 1 MiB at a time; 2.5 MiB take three reads. The writer sums page by page instead, so
  // Hash64 must give the same value however the bytes are split.
  std::vector<unsigned char> chunk(std::min<uint64_t>(size, 1u << 20));
  while (size > 0) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(size, chunk.size()));
    if (!file.ReadAt(offset, chunk.data(), n)) return false;
    hash.Bytes(chunk.data(), n);
    offset += n;
    size -= n;
  }
  return true;
}

// Temporary files left by a game that stopped while writing; younger ones may still be written.
void RemoveStaleTemporaries(const fs::path& path) {
  std::error_code error;
  const std::string prefix = path.filename().string() + ".tmp-";
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::directory_entry& e : fs::directory_iterator(path.parent_path(), error)) {
    std::error_code entryError;
    if (e.path().filename().string().rfind(prefix, 0) != 0) continue;
    // When the time cannot be read, last_write_time returns the smallest time there is, which
    // would look old; the second test keeps such a file.
    if (e.last_write_time(entryError) < old && !entryError) fs::remove(e.path(), entryError);
  }
}

}  // namespace

// --- Key --------------------------------------------------------------------------------------

uint64_t ArtCacheKey(std::span<const std::string> jobNames, std::span<const int> packing) {
  Hash64 h;
  h.U64(kArtPainterVersion).Text(RAMPART_ART_FINGERPRINT);
#ifdef __VERSION__
  h.Text(__VERSION__);  // another compiler may round the painters' sums differently
#endif
  // The count ahead of each list marks where it ends, so names and packing numbers cannot run into
  // each other.
  h.U64(jobNames.size());
  for (const std::string& name : jobNames)
    h.Text(name);
  h.U64(packing.size());
  for (int p : packing)
    h.U64(static_cast<uint64_t>(static_cast<int64_t>(p)));
  return h.Value();
}

// --- Reading ----------------------------------------------------------------------------------

bool LoadCachedPage(ArtCacheFile& file, const CachedPage& page, std::span<uint32_t> pixels) {
  // The caller provides the buffer, and it must have exactly width x height pixels.
  if (pixels.size() != static_cast<size_t>(page.width) * page.height) return false;
  std::vector<uint32_t> words(page.bytes / 4);
  if (!file.ReadAt(page.offset, words.data(), page.bytes)) return false;
  // Each page has its own sum, so it can be checked without reading the rest, and checked again at
  // loading time, when the file may have changed since it was opened.
  if (Hash64().Bytes(words.data(), page.bytes).Value() != page.checksum) return false;
  return DecodePage(words, pixels);
}

// On success `problem` is empty and `file` is set; on failure `problem` holds the reason, there
// are no jobs, and the file is closed on return.
ArtCacheContents ReadArtCache(const std::string& path, uint64_t key, size_t jobCount) {
  ArtCacheContents out;
  std::FILE* raw = std::fopen(path.c_str(), "rb");
  if (raw == nullptr) {
    out.problem = errno == ENOENT ? "there is none yet" : Reason("it cannot be read", errno);
    return out;
  }
  auto file = std::make_shared<ArtCacheFile>(raw);
  unsigned char bytes[kHeaderBytes];
  Header h;
  if (!file->ReadAt(0, bytes, kHeaderBytes)) {
    out.problem = file->Failed() ? Reason("it cannot be read", errno) : "it is truncated";
    return out;
  }
  out.problem = TakeHeader(bytes, h);
  if (!out.problem.empty()) return out;
  // A sound file can still hold the wrong pictures, so the key is compared before the longer work
  // of summing the contents.
  if (h.key != key) {
    out.problem = "it was painted by other painters or for other pictures";
    return out;
  }
  const int64_t size = file->Size();
  // Each length is held against the file's size by itself first, so a huge value can neither wrap
  // the sum round to a fitting total nor size the table buffer below. A file of 1064 bytes with
  // 800 pixel bytes must have a table of 200.
  if (size < 0 || h.pixelBytes > static_cast<uint64_t>(size) ||
      h.tableBytes > static_cast<uint64_t>(size) ||
      static_cast<uint64_t>(size) != kHeaderBytes + h.pixelBytes + h.tableBytes) {
    const bool shorter =
        size >= 0 &&
        (h.pixelBytes > static_cast<uint64_t>(size) || h.tableBytes > static_cast<uint64_t>(size) ||
         static_cast<uint64_t>(size) < kHeaderBytes + h.pixelBytes + h.tableBytes);
    out.problem = shorter ? "it is truncated" : "its size does not match its header";
    return out;
  }
  Hash64 sum;
  std::vector<unsigned char> table(h.tableBytes);
  if (!HashRange(*file, kHeaderBytes, h.pixelBytes, sum) ||
      !file->ReadAt(kHeaderBytes + h.pixelBytes, table.data(), table.size())) {
    out.problem = Reason("it cannot be read", errno);
    return out;
  }
  sum.Bytes(table.data(), table.size());
  if (sum.Value() != h.checksum) {
    out.problem = "it is damaged (its checksum does not match)";
    return out;
  }
  if (!ReadTable(table, h.pixelBytes, out.jobs) || out.jobs.size() != jobCount) {
    // ReadTable adds jobs as it goes, so a failure halfway leaves some behind.
    out.jobs.clear();
    out.problem = "its table is damaged";
    return out;
  }
  out.file = std::move(file);
  return out;
}

// --- Writing ----------------------------------------------------------------------------------

ArtCacheWriter::ArtCacheWriter(const std::string& path, uint64_t key) : path_(path), key_(key) {
  const fs::path target(path);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) {
    Fail("cannot create the folder " + target.parent_path().string() + " (" + error.message() +
         ")");
    return;
  }
  RemoveStaleTemporaries(target);
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The clock and part of the object's address keep two writers from sharing a file. The ".tmp-"
  // must match the prefix RemoveStaleTemporaries looks for, or leftovers would pile up.
  temporary_ = path + ".tmp-" + std::to_string(stamp) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this) & 0xffffff);
  // Opened for reading too, because pages can be loaded through File() while the writer is still
  // at work.
  std::FILE* raw = std::fopen(temporary_.c_str(), "w+b");
  if (raw == nullptr) {
    Fail(Reason(("cannot write in " + target.parent_path().string()).c_str(), errno));
    return;
  }
  file_ = std::make_shared<ArtCacheFile>(raw);
  // Holds the header's place. Until Finish overwrites it the magic is missing, so an unfinished
  // file cannot pass as a cache.
  unsigned char blank[kHeaderBytes] = {};
  if (!file_->WriteAt(0, blank, kHeaderBytes)) Fail(Reason("cannot write the cache", errno));
}

ArtCacheWriter::~ArtCacheWriter() {
  // Also applies when Finish failed, as finished_ is set only after the rename.
  if (!finished_ && !temporary_.empty()) {
    std::error_code error;
    fs::remove(temporary_, error);  // pages already handed out stay readable through file_
  }
}

void ArtCacheWriter::Fail(const std::string& what) {
  // The first problem is kept, since later ones are often just its consequences.
  if (problem_.empty()) problem_ = what;
}

std::shared_ptr<ArtCacheFile> ArtCacheWriter::File() const {
  return Ok() ? file_ : nullptr;
}

// Returns the places in the order of art.pages, ready for LoadCachedPage with File(); empty after
// a failure.
std::vector<CachedPage> ArtCacheWriter::Append(const PackedArt& art) {
  if (!Ok()) return {};
  CachedArt job;
  for (const PackedPage& page : art.pages) {
    std::vector<uint32_t> words = EncodePage(page.pixels);
    CachedPage place;
    place.width = page.width;
    place.height = page.height;
    // Pages lie end to end: stored sizes of 400 and 120 bytes give offsets 64 and 464, and the
    // next page starts at 584.
    place.offset = kHeaderBytes + pixelBytes_;
    place.bytes = words.size() * 4;
    place.checksum = Hash64().Bytes(words.data(), place.bytes).Value();
    if (!file_->WriteAt(place.offset, words.data(), place.bytes)) {
      Fail(Reason("cannot write the cache", errno));
      return {};
    }
    // Summed in the order of writing, because the reader sums the section from front to back.
    checksum_.Bytes(words.data(), place.bytes);
    pixelBytes_ += place.bytes;
    job.pages.push_back(place);
  }
  job.sequences = art.sequences;
  jobs_.push_back(std::move(job));
  return jobs_.back().pages;
}

bool ArtCacheWriter::Finish() {
  // A second call after success returns true without writing again; after a failure the answer
  // stays false.
  if (!Ok() || finished_) return Ok() && finished_;
  std::vector<unsigned char> table = WriteTable(jobs_);
  Header h;
  h.key = key_;
  h.pixelBytes = pixelBytes_;
  h.tableBytes = table.size();
  // The table joins the sum after the last page, as in ReadArtCache; the other order would make
  // the file look damaged.
  checksum_.Bytes(table.data(), table.size());
  h.checksum = checksum_.Value();
  unsigned char bytes[kHeaderBytes];
  PutHeader(h, bytes);
  // The header goes in last, once the pages and table it vouches for are written, and the flush
  // comes before the rename so that a write error still shows up while the former cache is in
  // place.
  if (!file_->WriteAt(kHeaderBytes + pixelBytes_, table.data(), table.size()) ||
      !file_->WriteAt(0, bytes, kHeaderBytes) || !file_->Flush()) {
    Fail(Reason("cannot write the cache", errno));
    return false;
  }
  std::error_code error;
  // The temporary lies in the target's folder, so the rename stays on one file system and replaces
  // a former cache in one step.
  fs::rename(temporary_, path_, error);
  if (error) {
    Fail("cannot put the cache in place (" + error.message() + ")");
    return false;
  }
  finished_ = true;
  return true;
}

}  // namespace rampart::art
