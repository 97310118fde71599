// Opening the save with its rolling backups: a save found damaged (and moved aside by the
// store, as always) is replaced by the newest backup that verifies, and the player is told once
// through the store's notice; a healthy save gets the day's backup.
#pragma once

#include <memory>
#include <string>

#include "platform/store/sqlite_settings_store.h"

namespace rampart {

struct BackedUpStore {
  std::unique_ptr<SqliteSettingsStore> store;  ///< never null
  SettingsStore::OpenReport report;            ///< the opening, restore included
};

/// Opens the SQLite store at `path` with `options`, restoring from a backup when the file was
/// damaged and taking the backup of `day` ("YYYY-MM-DD") when the file is in use and healthy.
BackedUpStore OpenBackedUpStore(const std::string& path, const std::string& day,
                                SqliteSettingsStore::Options options = {});

}  // namespace rampart
