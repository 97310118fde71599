// The store under kill -9: a writer process (kill_writer/store_kill_writer.cpp) writes to the
// real SQLite store, single values, texts, a growing counter, deletes, checkpoints and batches,
// and says what it writes; it is killed with SIGKILL at a random moment, many times over on
// the same file. After each kill the file, as the kill left it, must pass SQLite's integrity
// check, hold every write the writer was told had returned, hold the write in flight either
// whole or not at all (a batch included), and open as a healthy store.
//
// RAMPART_KILL_ROUNDS sets the number of kills (300 by default), RAMPART_KILL_SEED the seed
// of the kill moments and the writers' choices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/store/sqlite_reader.h"
#include "store/kill_writer/store_kill_protocol.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  const int value = std::atoi(text);
  return value > 0 ? value : fallback;
}

// ---- What a key must hold ----

/// A value the writer stored: an integer, or StoreKillText(key, length).
struct Value {
  bool text = false;
  int number = 0;
  size_t length = 0;
  bool operator==(const Value&) const = default;
};
/// Nothing: the key must be absent.
using Slot = std::optional<Value>;
/// What the file must hold, key by key (a key not listed was never written).
using Model = std::map<std::string, Slot>;

/// One operation the writer announced.
struct Operation {
  int id = 0;
  char kind = '?';
  std::string key;
  int number = 0;
  size_t length = 0;
  bool acknowledged = false;

  /// The keys it writes and what each then holds.
  std::vector<std::pair<std::string, Slot>> Changes(const std::string& prefix) const {
    switch (kind) {
      case 'S':
        return {{key, Value{false, number, 0}}};
      case 'T':
        return {{key, Value{true, 0, length}}};
      case 'C':
        return {{"Coins", Value{false, number, 0}}};
      case 'D':
        return {{key, std::nullopt}};
      case 'B': {
        std::vector<std::pair<std::string, Slot>> changes;
        const int count = StoreKillBatchSize(id);
        for (int i = 0; i + 1 < count; ++i)
          changes.push_back({StoreKillBatchKey(prefix, id, i), Value{false, StoreKillInt(id) + i}});
        const std::string last = StoreKillBatchKey(prefix, id, count - 1);
        changes.push_back({last, Value{true, 0, StoreKillBatchTextLength(id)}});
        return changes;
      }
      default:
        return {};
    }
  }
};

// ---- One writer run ----

struct WriterRun {
  bool opened = false;
  bool killed = false;  ///< ended by our SIGKILL (not by itself)
  std::string stopped;  ///< the writer's "!" line, when it gave up
  std::vector<Operation> operations;
};

Operation ParseAnnouncement(const std::string& line) {
  std::istringstream in(line.substr(2));
  Operation op;
  in >> op.id >> op.kind;
  switch (op.kind) {
    case 'S':
      in >> op.key >> op.number;
      break;
    case 'T':
      in >> op.key >> op.length;
      break;
    case 'C':
      in >> op.number;
      break;
    case 'D':
      in >> op.key;
      break;
    default:
      break;
  }
  return op;
}

void ReadLines(const std::string& output, WriterRun& run) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == "O") {
      run.opened = true;
    } else if (line.rfind("> ", 0) == 0) {
      run.operations.push_back(ParseAnnouncement(line));
    } else if (line.rfind("< ", 0) == 0 && !run.operations.empty() &&
               run.operations.back().id == std::atoi(line.c_str() + 2)) {
      run.operations.back().acknowledged = true;
    } else if (line.rfind("! ", 0) == 0) {
      run.stopped = line.substr(2);
    }
  }
}

/// When the writer is killed: `delay` after it starts, or after it said the store is open
/// (so that a slow machine still sees kills among the writes).
struct KillMoment {
  std::chrono::microseconds delay{0};
  bool afterOpening = false;
};

/// Starts the writer on `file` and kills it at `moment`, collecting what it said.
WriterRun RunAndKill(const fs::path& file, int round, unsigned seed, KillMoment moment,
                     const fs::path& errors) {
  WriterRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  const std::string roundText = std::to_string(round);
  const std::string seedText = std::to_string(seed);
  const pid_t child = fork();
  if (child == 0) {
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out[1], STDOUT_FILENO);
    if (err >= 0) dup2(err, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execl(RAMPART_STORE_KILL_WRITER, RAMPART_STORE_KILL_WRITER, file.c_str(), roundText.c_str(),
          seedText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string output;
  char buffer[4096];
  // Waiting for the opening gives up after a few seconds: the kill then comes anyway.
  auto deadline = std::chrono::steady_clock::now() +
                  (moment.afterOpening ? std::chrono::seconds(5) : moment.delay);
  bool waitingForOpening = moment.afterOpening;
  bool open = true;
  // Reads while the writer works, so that its pipe never fills and holds it up.
  while (open && child > 0) {
    if (waitingForOpening && output.rfind("O\n", 0) == 0) {
      waitingForOpening = false;
      deadline = std::chrono::steady_clock::now() + moment.delay;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) break;
    pollfd waiting{out[0], POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) open = false;
    if (n > 0) output.append(buffer, static_cast<size_t>(n));
  }
  if (child > 0) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  // Whatever it wrote before it died is still in the pipe.
  ssize_t n = 0;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  ReadLines(output, run);
  return run;
}

// ---- The file as the kill left it ----

/// The save read as it lies, journal included, through the reader that changes nothing.
class FileAsLeft {
 public:
  explicit FileAsLeft(const fs::path& file) {
    if (SqliteReader::OpenUntouched(file.string(), nullptr, &db_) != SQLITE_OK) {
      sqlite3_close_v2(db_);
      db_ = nullptr;
    }
  }
  ~FileAsLeft() { sqlite3_close_v2(db_); }
  FileAsLeft(const FileAsLeft&) = delete;
  FileAsLeft& operator=(const FileAsLeft&) = delete;

  bool Readable() const { return db_ != nullptr; }

  /// "ok", or what the integrity check found.
  std::string Integrity() const {
    sqlite3_stmt* statement = nullptr;
    std::string verdict = "cannot run the integrity check";
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      verdict = text ? text : "";
    } else {
      verdict += std::string(": ") + sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return verdict;
  }

  /// What `key` holds: nothing when it is absent; "?" in `problem` when it holds something the
  /// writer never stores.
  Slot Lookup(const std::string& key, std::string& problem) const {
    sqlite3_stmt* statement = nullptr;
    Slot found;
    if (sqlite3_prepare_v2(db_, "SELECT type, value FROM settings WHERE key = ?1", -1, &statement,
                           nullptr) != SQLITE_OK) {
      problem = sqlite3_errmsg(db_);
      return found;
    }
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      const std::string kind = type ? type : "";
      if (kind == "int") {
        found = Value{false, sqlite3_column_int(statement, 1), 0};
      } else if (kind == "string") {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string value(text ? text : "",
                                static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
        found = Value{true, 0, value.size()};
        if (value != StoreKillText(key, value.size())) problem = "a text that was never written";
      } else {
        problem = "a value of type " + kind;
      }
    } else if (rc != SQLITE_DONE) {
      problem = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return found;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::string Describe(const Slot& slot) {
  if (!slot) return "nothing";
  if (slot->text) return "a text of " + std::to_string(slot->length) + " bytes";
  return std::to_string(slot->number);
}

/// The sizes of the file and its journals, for a failure's message.
std::string FilesLeft(const fs::path& file) {
  std::string sizes;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::error_code error;
    const auto size = fs::file_size(file.string() + suffix, error);
    if (!error) sizes += file.filename().string() + suffix + " " + std::to_string(size) + " bytes ";
  }
  return sizes.empty() ? "no file" : sizes;
}

// ---- The test ----

class StoreKillTest : public ::testing::Test {
 protected:
  void Fail(const std::string& what) {
    ++faults_;
    if (faults_ <= 10) ADD_FAILURE() << what;
  }

  /// Checks `key` against what it must hold; true when it does.
  bool Holds(const FileAsLeft& file, const std::string& key, const Slot& wanted, bool report) {
    std::string problem;
    const Slot found = file.Lookup(key, problem);
    if (problem.empty() && found == wanted) return true;
    if (report) {
      Fail("round " + std::to_string(round_) + ": \"" + key + "\" holds " + Describe(found) +
           (problem.empty() ? "" : " (" + problem + ")") + ", should hold " + Describe(wanted));
    }
    return false;
  }

  /// Takes in one run's operations: acknowledged ones must be there, the one in flight (the
  /// last, unacknowledged) whole or not at all.
  void Check(const FileAsLeft& file, const WriterRun& run) {
    const std::string prefix = "r" + std::to_string(round_) + ".";
    Model after = model_;
    std::set<std::string> touched;
    for (const Operation& op : run.operations) {
      if (!op.acknowledged) break;
      ++acknowledged_;
      for (const auto& [key, slot] : op.Changes(prefix)) {
        after[key] = slot;
        touched.insert(key);
      }
    }
    if (!run.operations.empty() && !run.operations.back().acknowledged) {
      ++inFlight_;
      CheckInFlight(file, run.operations.back(), prefix, after, touched);
    }
    for (const std::string& key : touched)
      lost_ += Holds(file, key, after.at(key), true) ? 0 : 1;
    model_ = std::move(after);
  }

  /// The operation the kill interrupted: its keys hold either all its values or all the ones
  /// before it. Its keys are taken out of `touched`, being checked here.
  void CheckInFlight(const FileAsLeft& file, const Operation& op, const std::string& prefix,
                     Model& after, std::set<std::string>& touched) {
    const auto changes = op.Changes(prefix);
    bool allNew = true;
    bool allOld = true;
    for (const auto& [key, slot] : changes) {
      const auto old = after.find(key);
      allNew = allNew && Holds(file, key, slot, false);
      allOld = allOld && Holds(file, key, old == after.end() ? Slot() : old->second, false);
      touched.erase(key);
    }
    if (allNew) {
      for (const auto& [key, slot] : changes)
        after[key] = slot;
    } else if (!allOld) {
      ++torn_;
      Fail("round " + std::to_string(round_) + ": operation " + std::to_string(op.id) + " (" +
           op.kind + ") was in flight and is neither whole nor absent");
    }
  }

  /// Every key ever written holds what it must.
  void CheckEverything(const FileAsLeft& file) {
    for (const auto& [key, slot] : model_)
      lost_ += Holds(file, key, slot, true) ? 0 : 1;
  }

  /// The file opens as a healthy store that reads the same through its own interface.
  void OpenAsTheGameDoes(const fs::path& file) {
    SettingsStore::Opening opening = SettingsStore::Open(file.string());
    if (opening.report.outcome != SettingsStore::OpenOutcome::kOpened) {
      ++damaged_;
      Fail("round " + std::to_string(round_) + ": opening the store: " + opening.report.detail);
      return;
    }
    const auto coins = model_.find("Coins");
    if (coins != model_.end() && coins->second &&
        opening.store->GetInt("Coins", -1) != coins->second->number) {
      ++lost_;
      Fail("round " + std::to_string(round_) + ": the store reads Coins " +
           std::to_string(opening.store->GetInt("Coins", -1)));
    }
  }

  int round_ = 0;
  Model model_;
  int faults_ = 0;
  int acknowledged_ = 0;
  int inFlight_ = 0;
  int lost_ = 0;
  int torn_ = 0;
  int damaged_ = 0;
};

TEST_F(StoreKillTest, KilledWritersLoseNothingAcknowledgedAndLeaveAHealthyFile) {
  const int rounds = EnvironmentNumber("RAMPART_KILL_ROUNDS", 300);
  const unsigned seed = static_cast<unsigned>(EnvironmentNumber("RAMPART_KILL_SEED", 20240611));
  testing::ScratchFolder folder("rampart_kill");
  const fs::path file = folder / "progress.db";
  const fs::path errors = folder / "writer.log";
  std::mt19937 random(seed);
  // Four kills in five land among the writes, up to 30 ms after the store is open; the others
  // in the first 10 ms of the writer, while it opens the file and recovers the journal the
  // previous kill left.
  std::uniform_int_distribution<int> delayUs(0, 30000);
  std::uniform_int_distribution<int> openingUs(0, 10000);
  std::uniform_int_distribution<int> kind(0, 4);
  int kills = 0;
  for (round_ = 0; round_ < rounds && faults_ < 10; ++round_) {
    const bool amongWrites = kind(random) != 0;
    const KillMoment moment{
        std::chrono::microseconds(amongWrites ? delayUs(random) : openingUs(random)), amongWrites};
    const WriterRun run =
        RunAndKill(file, round_, seed + static_cast<unsigned>(round_), moment, errors);
    kills += run.killed ? 1 : 0;
    if (!run.stopped.empty()) {
      ++damaged_;
      Fail("round " + std::to_string(round_) + ": the writer stopped: " + run.stopped);
      continue;
    }
    if (!run.killed) Fail("round " + std::to_string(round_) + ": the writer ended by itself");
    if (!fs::exists(file)) {
      // Killed before it made the file: nothing may have been acknowledged yet.
      if (!model_.empty() || run.opened) Fail("round " + std::to_string(round_) + ": no file");
      continue;
    }
    const FileAsLeft left(file);
    if (!left.Readable()) {
      ++damaged_;
      Fail("round " + std::to_string(round_) + ": the file cannot be read");
      continue;
    }
    if (const std::string verdict = left.Integrity(); verdict != "ok") {
      ++damaged_;
      Fail("round " + std::to_string(round_) + ": integrity check: " + verdict);
    }
    Check(left, run);
    if (round_ % 25 == 24 || round_ + 1 == rounds) CheckEverything(left);
    // Now and then the game opens the file between kills (and checkpoints it on closing).
    if (round_ % 10 == 9) OpenAsTheGameDoes(file);
  }
  const std::string summary =
      "store kill test: " + std::to_string(kills) + " kills in " + std::to_string(round_) +
      " rounds, " + std::to_string(acknowledged_) + " acknowledged writes, " +
      std::to_string(inFlight_) + " kills with a write in flight, " + std::to_string(lost_) +
      " lost, " + std::to_string(torn_) + " torn, " + std::to_string(damaged_) + " damaged";
  std::printf("%s\n", summary.c_str());
  RecordProperty("summary", summary);
  EXPECT_EQ(lost_, 0);
  EXPECT_EQ(torn_, 0);
  EXPECT_EQ(damaged_, 0);
  // The kills did land among the writes: most of them stopped one midway.
  EXPECT_GT(inFlight_, rounds / 4);
  EXPECT_GT(acknowledged_, 0);
}

// The first start, killed while it makes the file: whatever part of the file it leaves, the
// next start opens it as a store (new or opened) and moves nothing aside as damaged.
TEST(StoreKillWhileCreating, TheNextStartFindsAHealthyStore) {
  const int rounds = std::max(20, EnvironmentNumber("RAMPART_KILL_ROUNDS", 300) / 5);
  const unsigned seed = static_cast<unsigned>(EnvironmentNumber("RAMPART_KILL_SEED", 20240611));
  std::mt19937 random(seed);
  // Starting the writer takes about a millisecond, making the file a few more.
  std::uniform_int_distribution<int> delayUs(0, 8000);
  int damaged = 0;
  for (int round = 0; round < rounds; ++round) {
    testing::ScratchFolder folder("rampart_kill_new");
    const fs::path file = folder / "progress.db";
    RunAndKill(file, 0, seed, {std::chrono::microseconds(delayUs(random)), false},
               folder / "writer.log");
    const std::string left = FilesLeft(file);
    SettingsStore::Opening opening = SettingsStore::Open(file.string());
    const SettingsStore::OpenOutcome outcome = opening.report.outcome;
    if (outcome != SettingsStore::OpenOutcome::kOpened &&
        outcome != SettingsStore::OpenOutcome::kCreated) {
      ++damaged;
      ADD_FAILURE() << "round " << round << ": " << opening.report.detail << "; the kill left "
                    << left;
    }
  }
  std::printf("store kill test while creating: %d kills, %d damaged\n", rounds, damaged);
  EXPECT_EQ(damaged, 0);
}

}  // namespace
}  // namespace rampart
