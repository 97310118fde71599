/*
 * Looks up a world's pictures in the global sprite registry and paints the whole set when one of
 * them is missing. The painters hand back sequences; the first frame of each goes onto a texture
 * of its own and is registered as group/anim, the same name the lookup builds. The texture's
 * revision is remembered under that name, so a painted sprite whose texture id now belongs to
 * another texture counts as absent.
 */
#include "content/world_art.h"

#include <chrono>
#include <unordered_map>
#include <vector>

#include "content/art/background_art.h"
#include "content/art/world_look.h"
#include "platform/base/log.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

bool IsBackdrop(std::string_view kind) {
  for (std::string_view k : kBackdropKinds) {
    if (k == kind) return true;
  }
  return kind == "Ground";
}

// The texture revisions of the pictures painted here, by name: a picture whose texture has
// since been dropped (and its id perhaps given to another texture) no longer counts.
std::unordered_map<std::string, uint64_t>& PaintedRevisions() {
  static std::unordered_map<std::string, uint64_t> revisions;
  return revisions;
}

// A one-frame painted sequence as a sprite on a texture of its own.
Sprite Upload(const art::ArtSequence& seq) {
  if (seq.frames.empty()) return {};
  const art::Canvas& frame = seq.frames.front();
  std::vector<uint32_t> pixels = frame.ToRgba();
  Sprite s;
  s.texture = TextureRegistry::Global().Create(frame.Width(), frame.Height(), pixels.data());
  if (s.texture == kNoTexture) {
    Log::Error("World art: could not make a texture for " + seq.group + "/" + seq.anim);
    return {};
  }
  s.rect = {0.0f, 0.0f, static_cast<float>(frame.Width()), static_cast<float>(frame.Height())};
  // Turns the pixel pivot into a fraction and flips it vertically: a pivotPx.y of 48 on a 64-high
  // canvas gives 0.25.
  s.pivot = {seq.pivotPx.x / static_cast<float>(frame.Width()),
             1.0f - seq.pivotPx.y / static_cast<float>(frame.Height())};
  s.pixelsPerUnit = seq.pixelsPerUnit;
  return s;
}

void Publish(const std::vector<art::ArtSequence>& painted) {
  for (const art::ArtSequence& seq : painted) {
    Sprite sprite = Upload(seq);
    if (!sprite.IsValid()) continue;
    std::string name = seq.group + "/" + seq.anim;
    // Noted before the next line moves name away. Painting again overwrites the entry, so it
    // matches the sprite registered last.
    PaintedRevisions()[name] = TextureRegistry::Global().Get(sprite.texture).revision;
    SpriteRegistry::Global().Register(std::move(name), sprite);
  }
}

}  // namespace

std::string WorldPictureName(int world, std::string_view kind) {
  const art::WorldLook& look = art::WorldLookFor(world);
  if (kind == "Tree") {
    // Tests the look's own number, not the one passed in, so a higher number that wraps round to
    // world 1's look shares its tree name.
    return look.world == 1 ? "Decor/Tree" : std::string(look.foliageGroup) + "/Tree";
  }
  const std::string_view group = IsBackdrop(kind) ? look.backgroundGroup : look.foliageGroup;
  return std::string(group) + "/" + std::string(kind);
}

Sprite WorldPicture(int world, std::string_view kind) {
  const std::string name = WorldPictureName(world, kind);
  const Sprite* s = SpriteRegistry::Global().Find(name);
  if (s == nullptr) return {};
  const uint64_t revision = TextureRegistry::Global().Get(s->texture).revision;
  if (revision == 0) return {};
  auto painted = PaintedRevisions().find(name);
  // A picture that was not painted here has no entry and passes with a live texture alone; a
  // painted one must still carry the revision noted when it was published.
  if (painted != PaintedRevisions().end() && painted->second != revision) return {};
  return *s;
}

bool HasWorldArt(int world) {
  auto has = [world](std::string_view kind) { return WorldPicture(world, kind).IsValid(); };
  for (std::string_view kind : kBackdropKinds) {
    if (!has(kind)) return false;
  }
  for (std::string_view kind : kPlantKinds) {
    if (!has(kind)) return false;
  }
  return has("Ground") && has("Tree");
}

bool PaintWorldArt(int world) {
  // One missing picture is enough to repaint the set, and names already registered are then
  // registered again.
  if (HasWorldArt(world)) return false;
  const auto start = std::chrono::steady_clock::now();
  const art::WorldLook& look = art::WorldLookFor(world);
  Publish(art::PaintWorldBackground(look));
  Publish(art::PaintWorldFoliage(look));
  // Splits the lookup name so that Publish joins the same one again: "Foliage2/Tree" gives group
  // "Foliage2" and picture "Tree".
  const std::string tree = WorldPictureName(world, "Tree");
  const size_t slash = tree.find('/');
  Publish({art::PaintWorldTree(look, tree.substr(0, slash), tree.substr(slash + 1))});
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Info("World art: painted world " + std::to_string(look.world) + " in " +
            std::to_string(static_cast<int>(ms)) + " ms");
  return true;
}

}  // namespace rampart
