/*
 * Looks up enemy templates by name in one table, built from the list of kinds on the first Find or
 * Register. Each built-in template captures its own copy of a kind's speed and health and sets
 * them on the placeholder script it adds. Entries registered later share the table, so Find sees
 * them, but KindNames does not list them.
 */
#include "content/enemy_catalog.h"

#include <array>
#include <map>
#include <string>

#include "content/battle_layers.h"
#include "content/placeholder_enemy.h"
#include "platform/core/scene_node.h"

namespace rampart {
namespace {

struct Kind {
  std::string_view name;
  float walkSpeed;
  int health;
};

// Walking speed (units per second) and health of each stand-in.
constexpr std::array<Kind, 10> kKinds = {{
    {"Goblin", 1.4f, 60},
    {"Orc", 0.9f, 160},
    {"Archer", 1.0f, 80},
    {"Bomber", 1.1f, 90},
    {"Shaman", 0.8f, 100},
    {"Wolf", 2.2f, 70},
    {"Troll", 0.6f, 420},
    {"Skeleton", 1.2f, 90},
    {"Gunner", 0.9f, 100},
    {"Imp", 1.8f, 50},
}};

// Worked out at compile time from kKinds, so the two can't drift apart; KindNames hands out a view
// of this static array.
constexpr std::array<std::string_view, kKinds.size()> kNames = [] {
  std::array<std::string_view, kKinds.size()> names{};
  for (size_t i = 0; i < kKinds.size(); ++i)
    names[i] = kKinds[i].name;
  return names;
}();

TemplateRef MakePlaceholder(const Kind& kind) {
  return MakeTemplate(std::string(kind.name), [kind](SceneNode& root) {
    root.SetTag("Enemy");
    root.SetLayer(kLayerEnemy);
    auto* enemy = root.AddScript<PlaceholderEnemy>();
    enemy->walkSpeed = kind.walkSpeed;
    enemy->health = kind.health;
  });
}

// A local static is built before its first caller needs it, whatever the initialisation order.
std::map<std::string, TemplateRef, std::less<>>& Catalog() {
  static std::map<std::string, TemplateRef, std::less<>> catalog = [] {
    std::map<std::string, TemplateRef, std::less<>> made;
    for (const Kind& kind : kKinds)
      made.emplace(std::string(kind.name), MakePlaceholder(kind));
    return made;
  }();
  return catalog;
}

}  // namespace

TemplateRef EnemyCatalog::Find(std::string_view name) {
  auto it = Catalog().find(name);
  return it == Catalog().end() ? nullptr : it->second;
}

void EnemyCatalog::Register(std::string_view name, TemplateRef tmpl) {
  Catalog()[std::string(name)] = std::move(tmpl);
}

std::span<const std::string_view> EnemyCatalog::KindNames() {
  return kNames;
}

}  // namespace rampart
