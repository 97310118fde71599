// The catalogue of the game's world art: paints every unit, projectile, effect, fortress and
// background picture with the project's own painter, packs them into textures and answers
// sprites by name.
//
// Names: a sequence "Group/anim" of several frames gives sprites "Group/anim/0", "/1", …; a
// single picture is "Group/anim". Units: Frames("Goblin", "walk"). All art faces right (a
// unit whose node is unrotated faces left and is drawn mirrored); pivots sit on the ground
// under units, props and fortresses, and at the centre of projectiles and most effects.
// Anchors are named points in world units from a sequence's pivot (see the painters' headers:
// unit_art.h, projectile_art.h, effects_art.h, fortress_art.h, background_art.h).
//
// Main thread only. The textures belong to the catalogue and are destroyed with it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/art/art_sequence.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"

namespace rampart {

/// True: every picture is painted facing right (+x).
inline constexpr bool kArtFacesRight = true;

class ArtCatalog {
 public:
  /// Called with the share of the work done, 0 … 1, rising, ending with exactly 1.
  using ProgressFn = std::function<void(float)>;

  explicit ArtCatalog(TextureRegistry& textures = TextureRegistry::Global());
  ~ArtCatalog();
  ArtCatalog(const ArtCatalog&) = delete;
  ArtCatalog& operator=(const ArtCatalog&) = delete;

  /// Paints and packs everything. Only the first call does work; later calls report 1 at once.
  void Build(const ProgressFn& progress = {});
  bool IsBuilt() const { return built_; }

  /// The sprite of that name, or nullptr. "Group/anim" of a multi-frame sequence answers its
  /// first frame.
  const Sprite* Find(std::string_view name) const;
  /// The frames of a sequence in order; empty when there is no such sequence.
  std::span<const Sprite> Frames(std::string_view group, std::string_view anim) const;
  /// A named point of a sequence ("Projectile/Arrow", "head") in world units from its pivot.
  std::optional<Vec2> Anchor(std::string_view sequence, std::string_view anchor) const;
  /// Every sprite name, sorted.
  const std::vector<std::string>& Names() const { return names_; }
  /// The animations of a group ("idle", "walk", …) in painting order.
  std::vector<std::string> Animations(std::string_view group) const;
  /// The unit kinds that have animations, in catalogue order.
  static std::vector<std::string> UnitKinds();
  /// Tint for a status look ("Frozen", "Burning", "Poisoned", "Shocked"); white otherwise.
  static Color StatusTint(std::string_view status);

  /// Registers every named sprite in a sprite registry (existing names are replaced).
  void PublishTo(SpriteRegistry& registry) const;

  /// Seconds the last Build spent painting and packing (wall clock).
  double BuildSeconds() const { return buildSeconds_; }
  int TextureCount() const { return static_cast<int>(textures_.size()); }
  size_t TextureBytes() const { return textureBytes_; }

 private:
  struct Sequence {
    std::string group;
    std::string anim;
    std::vector<Sprite> sprites;
    std::vector<art::ArtAnchor> anchors;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct FrameRef {
    size_t sequence = 0;
    size_t frame = 0;
  };

  void Add(std::vector<art::ArtSequence> painted);
  TextureId MakeTexture(int width, int height, const std::vector<uint32_t>& pixels);
  const Sequence* FindSequence(std::string_view key) const;

  TextureRegistry& registry_;
  bool built_ = false;
  double buildSeconds_ = 0.0;
  size_t textureBytes_ = 0;
  std::vector<TextureId> textures_;
  std::vector<Sequence> sequences_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> sequenceByKey_;
  std::unordered_map<std::string, FrameRef, Hash, std::equal_to<>> spriteByName_;
  std::vector<std::string> names_;
};

}  // namespace rampart
