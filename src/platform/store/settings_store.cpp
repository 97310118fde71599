/*
 * Holds what every settings backend shares: batch nesting, the latest notice and the choice of
 * store at opening. A Batch reaches its store through a weak pointer and moves a depth counter,
 * whose first step up and last step down call the backend's BeginBatch and EndBatch. Open picks a
 * memory store for an empty path and otherwise leaves backups and damage to OpenBackedUpStore.
 */
#include "platform/store/settings_store.h"

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/store/backed_up_store.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/save_backups.h"

namespace rampart {

SettingsStore::SettingsStore() : self_(std::make_shared<SettingsStore*>(this)) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::EnterBatch() {
  if (batchDepth_++ == 0) BeginBatch();
}

void SettingsStore::LeaveBatch() {
  // With two nested batches the depth runs 1, 2, 1, 0, and only the last step ends the group.
  if (batchDepth_ > 0 && --batchDepth_ == 0) EndBatch();
}

void SettingsStore::RaiseNotice(NoticeKind kind, std::string detail) {
  notice_.serial += 1;
  notice_.kind = kind;
  notice_.detail = std::move(detail);
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store.self_) {
  store.EnterBatch();
}

SettingsStore::Batch::~Batch() {
  Commit();
}

void SettingsStore::Batch::Commit() {
  const std::shared_ptr<SettingsStore*> store = store_.lock();
  // Let go before leaving, so the destructor after an explicit Commit finds no store and cannot
  // lower the depth twice.
  store_.reset();
  if (store) (*store)->LeaveBatch();
}

std::string SettingsStore::DefaultSavePath() {
  const std::string dir = Paths::UserDataDir();
  // An empty result passed to Open selects the memory store.
  return dir.empty() ? std::string() : dir + "/progress.db";
}

SettingsStore::Opening SettingsStore::Open(const std::string& path) {
  Opening opening;
  if (path.empty()) {
    opening.store = std::make_unique<MemorySettingsStore>();
    opening.report.outcome = OpenOutcome::kInMemory;
    opening.report.detail = "no save file given; settings are kept in memory for this session";
    Log::Warning("Settings: " + opening.report.detail);
    return opening;
  }
  BackedUpStore opened = OpenBackedUpStore(path, SaveBackups::Today());
  std::unique_ptr<SqliteSettingsStore> store = std::move(opened.store);
  opening.report = opened.report;
  // The store has already logged damage and failures; a good opening gets one info line.
  if (opening.report.outcome == OpenOutcome::kOpened ||
      opening.report.outcome == OpenOutcome::kCreated) {
    Log::Info("Settings: " + opening.report.detail);
  }
  // A store that could not use its file already runs in memory and stays usable as it is.
  opening.store = std::move(store);
  return opening;
}

}  // namespace rampart
