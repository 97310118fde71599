#include "platform/render/shader_property.h"

#include <memory>
#include <string>
#include <vector>

namespace rampart {
namespace {

// Names kept in stable storage; a handful of properties exist, so a linear search is enough
// and the look-up happens once per user.
std::vector<std::unique_ptr<std::string>>& Names() {
  static std::vector<std::unique_ptr<std::string>> names;
  return names;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (*names[i] == name) return static_cast<int>(i) + 1;
  }
  names.push_back(std::make_unique<std::string>(name));
  return static_cast<int>(names.size());
}

std::string_view Shader::PropertyName(int id) {
  auto& names = Names();
  if (id < 1 || id > static_cast<int>(names.size())) return {};
  return *names[static_cast<size_t>(id) - 1];
}

}  // namespace rampart
