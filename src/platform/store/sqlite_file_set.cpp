#include "platform/store/sqlite_file_set.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace rampart {
namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// Sizes of the journals' headers: a "-wal" frame and a "-journal" page record start after them
// (SQLite pads the rollback header to a sector, never less than 512 bytes).
constexpr std::uintmax_t kWalHeaderBytes = 32;
constexpr std::uintmax_t kRollbackHeaderBytes = 512;

// What the header of a rollback journal says: whether it is valid (SQLite's magic number) and
// the size in pages of the file when its transaction began.
struct RollbackHeader {
  bool valid = false;
  uint32_t initialPages = 0;
};

RollbackHeader ReadRollbackHeader(const std::string& path) {
  static constexpr unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  unsigned char header[20] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  RollbackHeader found;
  found.valid = std::equal(std::begin(kMagic), std::end(kMagic), header);
  found.initialPages = (uint32_t{header[16]} << 24) | (uint32_t{header[17]} << 16) |
                       (uint32_t{header[18]} << 8) | uint32_t{header[19]};
  return found;
}

}  // namespace

SqliteFileSet::SqliteFileSet(std::string path, RenameFunction rename)
    : path_(std::move(path)), rename_(std::move(rename)) {}

bool SqliteFileSet::FileExists() const {
  return Exists(path_);
}

bool SqliteFileSet::HasJournal() const {
  return Exists(path_ + "-wal") || Exists(path_ + "-journal");
}

bool SqliteFileSet::JournalsHoldUnseenContent() const {
  const std::string wal = path_ + "-wal";
  if (Exists(wal) && SizeOf(wal) > kWalHeaderBytes && SizeOf(path_) == 0) return true;
  const std::string journal = path_ + "-journal";
  if (!Exists(journal)) return false;
  if (SizeOf(journal) > kRollbackHeaderBytes) return true;
  const RollbackHeader header = ReadRollbackHeader(journal);
  return header.valid && header.initialPages != 0;
}

bool SqliteFileSet::RollsBackToEmpty() const {
  const std::string journal = path_ + "-journal";
  if (!Exists(journal)) return false;
  // Both journals at once are none of SQLite's doing: let the inspection judge the file.
  const std::string wal = path_ + "-wal";
  if (Exists(wal) && SizeOf(wal) > kWalHeaderBytes) return false;
  const RollbackHeader header = ReadRollbackHeader(journal);
  return header.valid && header.initialPages == 0;
}

std::error_code SqliteFileSet::Rename(const std::string& from, const std::string& to) const {
  if (rename_) return rename_(from, to);
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

// A name none of whose members exists yet.
std::string SqliteFileSet::FreeName(const std::string& infix) const {
  const std::string stem = path_ + infix + Timestamp();
  auto taken = [](const std::string& name) {
    if (Exists(name)) return true;
    for (const char* suffix : kJournalSuffixes) {
      if (Exists(name + suffix)) return true;
    }
    return false;
  };
  std::string target = stem;
  for (int n = 2; taken(target); ++n)
    target = stem + "-" + std::to_string(n);
  return target;
}

std::string SqliteFileSet::MoveAside(std::string& error) const {
  const std::string target = FreeName(".damaged-");
  std::vector<std::pair<std::string, std::string>> moves;
  for (const char* suffix : kJournalSuffixes) {
    if (Exists(path_ + suffix)) moves.emplace_back(path_ + suffix, target + suffix);
  }
  // The file goes last: until it has moved, nothing at its place looks like a fresh start.
  if (FileExists()) moves.emplace_back(path_, target);

  for (size_t done = 0; done < moves.size(); ++done) {
    const std::error_code failed = Rename(moves[done].first, moves[done].second);
    if (!failed) continue;
    error = "cannot move " + moves[done].first + " aside: " + failed.message();
    while (done-- > 0) {
      if (const std::error_code undo = Rename(moves[done].second, moves[done].first)) {
        Log::Error("Settings: cannot move " + moves[done].second + " back to " + moves[done].first +
                   ": " + undo.message());
      }
    }
    return {};
  }
  return target;
}

SqliteFileSet::Presence SqliteFileSet::Present() const {
  return {Exists(path_ + "-wal"), Exists(path_ + "-shm")};
}

void SqliteFileSet::RemoveLeftoversSince(const Presence& before) const {
  std::error_code error;
  if (!before.wal && Exists(path_ + "-wal") && SizeOf(path_ + "-wal") == 0) {
    fs::remove(path_ + "-wal", error);
  }
  if (!before.shm && Exists(path_ + "-shm")) fs::remove(path_ + "-shm", error);
}

}  // namespace rampart
