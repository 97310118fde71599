// The enemy templates by name, as the level table names them ("Goblin", "Orc", ...). Until the
// real units are built every kind is a PlaceholderEnemy with its own speed and health; the unit
// builders replace an entry with Register.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/node_template.h"

namespace rampart {

class EnemyCatalog {
 public:
  /// The template of that name; null for an unknown name.
  static TemplateRef Find(std::string_view name);
  /// Adds or replaces the template of `name`.
  static void Register(std::string_view name, TemplateRef tmpl);
  /// The names of the enemy kinds the game's levels use, in a fixed order.
  static std::span<const std::string_view> KindNames();
};

}  // namespace rampart
