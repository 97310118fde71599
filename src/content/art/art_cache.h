// The art cache: the catalogue's packed pages and sprite tables kept in one file of the user's
// cache folder, so a start with the file in place loads the art instead of painting it.
//
// The file: a header (magic, byte order, format version, key, the sizes of its two sections, a
// checksum of both and one of the header itself), then every page's pixels (zero runs folded,
// each page with a checksum of its own in the table), then the table of jobs, pages and
// sequences. A file whose header, sizes or checksums do not add up, or that was made for
// another key or format, is refused with the reason, and the art is painted again.
//
// The key (ArtCacheKey) changes whenever the art could come out different: a new
// kArtPainterVersion, any change to the painters' sources (a fingerprint the build takes of
// src/content/art and the pixel and maths code they use), another compiler, another list of
// catalogue jobs (their names, which carry their parameters), or other packing constants.
//
// Main thread only, except PackArt's output being handed in.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/art/packed_art.h"
#include "platform/base/hash64.h"

namespace rampart::art {

/// Raise when the painters change in a way the source fingerprint cannot see (none known).
inline constexpr uint32_t kArtPainterVersion = 1;
/// Raise when the file layout changes.
inline constexpr uint32_t kArtCacheFormat = 1;
/// The file's name in the cache folder.
inline constexpr const char* kArtCacheFileName = "art.cache";

/// The key of a catalogue made of these jobs (in order) packed with these constants.
uint64_t ArtCacheKey(std::span<const std::string> jobNames, std::span<const int> packing);

/// Where a page's pixels lie in the cache file.
struct CachedPage {
  int width = 0;
  int height = 0;
  uint64_t offset = 0;    // from the start of the file
  uint64_t bytes = 0;     // encoded size
  uint64_t checksum = 0;  // of the encoded bytes
};

/// A job's art as the file holds it: its pages' places instead of their pixels.
struct CachedArt {
  std::vector<CachedPage> pages;
  std::vector<PackedSequence> sequences;
};

/// An open cache file that lazy textures read their pages from; it stays readable while any
/// texture holds it, even after the file was replaced or removed in the folder.
class ArtCacheFile;

/// Reads a page's pixels (width × height) back from the file, checking its checksum; false
/// (pixels unspecified) when it cannot.
bool LoadCachedPage(ArtCacheFile& file, const CachedPage& page, std::span<uint32_t> pixels);

struct ArtCacheContents {
  std::vector<CachedArt> jobs;         // one per job, in order
  std::shared_ptr<ArtCacheFile> file;  // null when nothing could be read
  std::string problem;                 // why not, in a few words; empty on success
};

/// Opens and checks the cache file: everything is verified (sizes, both checksums, the table's
/// every field) before anything is returned. `jobCount` is how many jobs the caller expects.
ArtCacheContents ReadArtCache(const std::string& path, uint64_t key, size_t jobCount);

/// Writes a cache file job by job while the art is painted: into a temporary file beside the
/// final one, renamed into place by Finish, so a reader never sees half a file and two games
/// starting at once do not spoil each other's.
class ArtCacheWriter {
 public:
  /// Creates the folder when needed and starts the temporary file; see Ok.
  ArtCacheWriter(const std::string& path, uint64_t key);
  ~ArtCacheWriter();
  ArtCacheWriter(const ArtCacheWriter&) = delete;
  ArtCacheWriter& operator=(const ArtCacheWriter&) = delete;

  /// False once anything failed; Problem says what, and nothing more is written.
  bool Ok() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  /// Appends the next job's pages and notes its sequences; the pages' places in the file,
  /// empty when writing failed.
  std::vector<CachedPage> Append(const PackedArt& art);
  /// Writes the table and the header and puts the file in place; false when that failed (the
  /// temporary file is then removed).
  bool Finish();
  /// The file being written, to read appended pages back from; null once writing failed.
  std::shared_ptr<ArtCacheFile> File() const;

 private:
  void Fail(const std::string& what);

  std::string path_;
  std::string temporary_;
  uint64_t key_ = 0;
  std::shared_ptr<ArtCacheFile> file_;
  std::vector<CachedArt> jobs_;
  uint64_t pixelBytes_ = 0;
  Hash64 checksum_;  // of everything after the header, in file order
  std::string problem_;
  bool finished_ = false;
};

}  // namespace rampart::art
