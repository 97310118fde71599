// The writer process of the store's kill test (tests/store/store_kill_test.cpp): opens the
// SQLite settings store at a path and writes to it until it is killed, telling the test on
// stdout what it is about to write and, once the store's call has returned, that the write is
// acknowledged. Each line goes out with one write(2) the moment it is known, so a line the
// test reads was said before the kill.
//
//   rampart_store_kill_writer FILE ROUND SEED
//
// Lines (ROUND names the keys, so that each run writes keys of its own):
//   O                          the store is open
//   > ID S KEY VALUE           about to set the integer KEY
//   > ID T KEY LENGTH          about to set KEY to the text StoreKillText(KEY, LENGTH)
//   > ID C VALUE               about to set the counter "Coins" (it only grows)
//   > ID B COUNT               about to commit a batch of COUNT keys (store_kill_protocol.h)
//   > ID D KEY                 about to delete KEY (an acknowledged integer of this run)
//   > ID P                     about to checkpoint
//   < ID                       the operation ID returned
//   ! WHY                      the store could not do its job; the writer stops (exit 3)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "store_kill_protocol.h"

namespace rampart {
namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) std::_Exit(4);  // the test is gone
    done += static_cast<size_t>(n);
  }
}

[[noreturn]] void Stop(const std::string& why) {
  Say("! " + why);
  std::_Exit(3);
}

// A write the store could not make reaches the file never: it says so by leaving the file.
void CheckSaving(const SettingsStore& store) {
  if (!store.IsPersistent() || store.LatestNotice().serial != 0)
    Stop("the store stopped saving: " + store.LatestNotice().detail);
}

class Writer {
 public:
  Writer(SettingsStore& store, int round, unsigned seed)
      : store_(store), prefix_("r" + std::to_string(round) + "."), random_(seed) {
    coins_ = store_.GetInt("Coins", 0);
  }

  void Step(int id) {
    const int pick = Uniform(0, 99);
    if (pick < 40) {
      const std::string key = prefix_ + "s" + std::to_string(id);
      Announce(id, "S " + key + " " + std::to_string(StoreKillInt(id)));
      store_.SetInt(key, StoreKillInt(id));
      ints_.push_back(key);
    } else if (pick < 50) {
      const std::string key = prefix_ + "t" + std::to_string(id);
      const int length = Uniform(1, 6000);
      Announce(id, "T " + key + " " + std::to_string(length));
      store_.SetString(key, StoreKillText(key, static_cast<size_t>(length)));
    } else if (pick < 68) {
      Announce(id, "C " + std::to_string(coins_ + 1));
      store_.SetInt("Coins", ++coins_);
    } else if (pick < 90) {
      WriteBatch(id);
    } else if (pick < 95 && !ints_.empty()) {
      const size_t at = static_cast<size_t>(Uniform(0, static_cast<int>(ints_.size()) - 1));
      const std::string key = ints_[at];
      ints_.erase(ints_.begin() + static_cast<std::ptrdiff_t>(at));
      Announce(id, "D " + key);
      store_.DeleteKey(key);
    } else {
      Announce(id, "P");
      store_.Checkpoint();
    }
    CheckSaving(store_);
    Say("< " + std::to_string(id));
  }

 private:
  // A battle's outcome: a few integers and a text that commit together.
  void WriteBatch(int id) {
    const int count = StoreKillBatchSize(id);
    Announce(id, "B " + std::to_string(count));
    SettingsStore::Batch batch(store_);
    for (int i = 0; i + 1 < count; ++i)
      store_.SetInt(StoreKillBatchKey(prefix_, id, i), StoreKillInt(id) + i);
    const std::string last = StoreKillBatchKey(prefix_, id, count - 1);
    store_.SetString(last, StoreKillText(last, StoreKillBatchTextLength(id)));
    batch.Commit();
  }

  void Announce(int id, const std::string& what) { Say("> " + std::to_string(id) + " " + what); }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  SettingsStore& store_;
  std::string prefix_;
  std::mt19937 random_;
  int coins_ = 0;
  std::vector<std::string> ints_;
};

}  // namespace
}  // namespace rampart

int main(int argc, char** argv) {
  using namespace rampart;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE ROUND SEED\n", argv[0]);
    return 2;
  }
  SettingsStore::Opening opening = SettingsStore::Open(argv[1]);
  const SettingsStore::OpenOutcome outcome = opening.report.outcome;
  if (outcome != SettingsStore::OpenOutcome::kOpened &&
      outcome != SettingsStore::OpenOutcome::kCreated)
    Stop("opening: " + opening.report.detail);
  CheckSaving(*opening.store);
  Say("O");
  Writer writer(*opening.store, std::atoi(argv[2]), static_cast<unsigned>(std::atoll(argv[3])));
  // Long enough for any kill; a writer the test forgot stops by itself.
  for (int id = 0; id < 100000; ++id)
    writer.Step(id);
  return 0;
}
