/*
 * Builds sprites from registered textures and keeps one shared table of sprites by name, where a
 * failed look-up gives an empty sprite that does not pass IsValid.
 */
#include "platform/render/sprite.h"

#include "platform/base/log.h"

namespace rampart {

Sprite Sprite::WholeTexture(TextureId id, Vec2 pivot, float ppu) {
  TextureView view = TextureRegistry::Global().Get(id);
  if (view.revision == 0) return {};
  Sprite s;
  s.texture = id;
  s.rect = {0.0f, 0.0f, static_cast<float>(view.width), static_cast<float>(view.height)};
  s.pivot = pivot;
  s.pixelsPerUnit = ppu;
  return s;
}

SpriteRegistry& SpriteRegistry::Global() {
  static SpriteRegistry registry;
  return registry;
}

void SpriteRegistry::Register(std::string name, const Sprite& sprite) {
  sprites_.insert_or_assign(std::move(name), sprite);
}

// The pointer leads into the map: adding other names leaves it good, registering the same name
// changes the sprite behind it, and Clear ends it.
const Sprite* SpriteRegistry::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

Sprite SpriteRegistry::Get(std::string_view name) const {
  if (const Sprite* s = Find(name)) return *s;
  Log::Warning("SpriteRegistry: no sprite named \"" + std::string(name) + "\"");
  return {};
}

}  // namespace rampart
