// PendingChanges: the writes a batch has grouped and not yet committed, in a form reads can
// look through: per key the new value or its removal, and whether everything before was wiped.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/memory_settings_store.h"

namespace rampart {

struct PendingChanges {
  using Value = MemorySettingsStore::Value;

  /// What a read of `key` finds among the changes: a value, a removal (an empty optional), or
  /// nothing (null) when the changes say nothing about the key and the file has the answer.
  const std::optional<Value>* Find(std::string_view key) const {
    const auto it = changes.find(key);
    if (it != changes.end()) return &it->second;
    return clearedAll ? &kRemoved : nullptr;
  }
  void Set(std::string_view key, std::optional<Value> value) {
    const auto it = changes.find(key);
    if (it != changes.end()) {
      it->second = std::move(value);
    } else {
      changes.emplace(std::string(key), std::move(value));
    }
  }
  void ClearAll() {
    changes.clear();
    clearedAll = true;
  }
  bool Empty() const { return changes.empty() && !clearedAll; }
  void Reset() {
    changes.clear();
    clearedAll = false;
  }
  /// Applies the changes to `memory` in the order they would reach the file.
  void ApplyTo(MemorySettingsStore& memory) const {
    if (clearedAll) memory.DeleteAll();
    for (const auto& [key, value] : changes) {
      if (value) {
        memory.Put(key, *value);
      } else {
        memory.DeleteKey(key);
      }
    }
  }

  bool clearedAll = false;
  std::map<std::string, std::optional<Value>, std::less<>> changes;

 private:
  static inline const std::optional<Value> kRemoved{};
};

}  // namespace rampart
