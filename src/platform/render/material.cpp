/*
 * Keeps vector properties in a flat list searched by id, so an id has one slot, first-set order
 * survives and an unknown id reads as zeros.
 */
#include "platform/render/material.h"

namespace rampart {

void Material::SetVector(int id, Vec4 value) {
  for (auto& [key, stored] : properties_) {
    if (key == id) {
      stored = value;
      return;
    }
  }
  properties_.emplace_back(id, value);
}

const Vec4* Material::Find(int id) const {
  for (const auto& [key, stored] : properties_) {
    if (key == id) return &stored;
  }
  return nullptr;
}

Vec4 Material::GetVector(int id) const {
  const Vec4* v = Find(id);
  return v != nullptr ? *v : Vec4{};
}

}  // namespace rampart
