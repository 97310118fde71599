/*
 * Typed setters go through Put and typed getters through Find, over one ordered map of variants. A
 * getter sees a value only under the type it was stored with: after SetInt("volume", 3),
 * GetFloat("volume", 1.0f) returns 1.0f, although HasKey says true.
 */
#include "platform/store/memory_settings_store.h"

namespace rampart {

template <typename T>
const T* MemorySettingsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  // A type mismatch gives null just as a missing key does, so getters need a single test. The
  // pointer leads into the map and holds until that entry changes.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void MemorySettingsStore::Put(std::string_view key, Value value) {
  // Searching by view builds no string; only a new key needs one.
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
  Put(key, value);
}
void MemorySettingsStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}
void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace rampart
