// A settings store that keeps its values in memory only: for tests, and for a session whose
// save file cannot be used. A batch needs nothing here: every write is in place at once and
// nothing can fail half-way, so a batch's writes stand or fall together by themselves.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/store/settings_store.h"

namespace rampart {

class MemorySettingsStore : public SettingsStore {
 public:
  /// One stored value with its type.
  using Value = std::variant<int, float, std::string>;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  bool IsPersistent() const override { return false; }

  /// Stores a typed value directly (used when a file store hands its contents over).
  void Put(std::string_view key, Value value);
  size_t Size() const { return values_.size(); }
  /// Every stored value by key, in key order.
  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

 private:
  template <typename T>
  const T* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace rampart
