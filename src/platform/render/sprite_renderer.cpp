/*
 * Keeps one list of the enabled sprite renderers and turns each one's sprite, flips, node
 * transform and material into draw calls. OnEnable and OnDisable maintain the list, which others
 * read through EnabledRenderers. Draw drops invalid, fully transparent and out-of-view sprites,
 * then takes one of three paths: a plain rectangle, a rectangle with a shifted texture, or a strip
 * of bent foliage. Geometry goes from LocalRect through NodeMap into the world and from there
 * through worldToScreen into pixels.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/foliage_bend.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/textured_rect.h"

namespace rampart {
namespace {

// One list serves every scene, so a caller that draws a single scene has to pick out that scene's
// renderers itself.
std::vector<SpriteRenderer*>& Registry() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Foliage is drawn as a strip of rows so the bend is smooth (see foliage_bend.h).
constexpr int kFoliageRows = 8;
// Eight rows have nine edges of two vertices, 18 in all; two triangles a row make 48 indices.
constexpr int kFoliageVertices = 2 * (kFoliageRows + 1);
constexpr int kFoliageIndices = 6 * kFoliageRows;

struct FoliageIds {
  int shake = Shader::PropertyToID("_FoliageShake");
  int zone = Shader::PropertyToID("_FoliageZoneApplicationAndTime");
  int rotation = Shader::PropertyToID("_FoliageRotation");
  int transformRotation = Shader::PropertyToID("_FoliageTransformRotation");
};

// The ids are looked up once, on first use, because PropertyToID compares strings.
const FoliageIds& Foliage() {
  static const FoliageIds ids;
  return ids;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(NextSerial()) {}

void SpriteRenderer::OnEnable() {
  auto& all = Registry();
  // A second entry would draw the sprite twice and survive a single OnDisable, leaving a pointer
  // to a renderer that may be gone.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  GetScene().GetOrAddSystem<RenderSystem>();
}

void SpriteRenderer::OnDisable() {
  auto& all = Registry();
  auto it = std::find(all.begin(), all.end(), this);
  if (it == all.end()) return;
  // Order does not matter here (the render pass sorts), so swap with the last.
  *it = all.back();
  all.pop_back();
}

const std::vector<SpriteRenderer*>& SpriteRenderer::EnabledRenderers() {
  return Registry();
}

Rect SpriteRenderer::LocalRect() const {
  Vec2 size = sprite.WorldSize();
  // A flip mirrors the rectangle about the node, which sits at the pivot. With width 2 and pivot.x
  // 0.25, x runs from -0.5 to 1.5; flipX makes it run from -1.5 to 0.5.
  Rect r{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
  if (flipX) r.x = -(r.x + r.width);
  if (flipY) r.y = -(r.y + r.height);
  return r;
}

Transform2D SpriteRenderer::NodeMap() const {
  const SceneNode& node = Node();
  Quat rotation = node.Rotation();
  Vec3 scale = node.LossyScale();
  // The scaled axes are rotated in 3D and then lose their z. A yaw of 180° so turns ex into
  // (-scale.x, 0), a mirror image, and a yaw of 90° squeezes the width to nothing.
  Vec3 ex = rotation * Vec3{scale.x, 0.0f, 0.0f};
  Vec3 ey = rotation * Vec3{0.0f, scale.y, 0.0f};
  return Transform2D::FromBasis(node.Position().XY(), ex.XY(), ey.XY());
}

Rect SpriteRenderer::WorldBounds() const {
  Rect b = ScreenBounds(NodeMap(), LocalRect());  // the same corner sweep in world space
  return b;
}

bool SpriteRenderer::Draw(RenderBackend& backend, const Transform2D& worldToScreen,
                          const Rect& view) const {
  if (!sprite.IsValid()) return false;
  Color tint = Multiply(color, material.color);
  // Written as a negated test so that a NaN alpha is rejected too.
  if (!(tint.a > 0.0f)) return false;
  Rect local = LocalRect();
  Transform2D nodeMap = NodeMap();
  Transform2D m = worldToScreen * nodeMap;
  bool foliage = material.shader == SpriteShader::Foliage && material.HasProperty(Foliage().shake);
  // A bent plant can lean out of its rectangle by up to kFoliageMaxBend of its height, and
  // turn a little about its pivot; cull with that much room to spare.
  Rect cullRect = local;
  if (foliage) {
    // The sides grow by the full reach and the bottom by a fifth of it; the top edge stays put,
    // since y drops by as much as the height grows.
    float reach = local.height * (kFoliageMaxBend + 0.1f);
    cullRect = {local.x - reach, local.y - reach * 0.2f, local.width + 2.0f * reach,
                local.height + reach * 0.2f};
  }
  if (!Overlaps(ScreenBounds(m, cullRect), view)) return false;

  if (foliage) {
    DrawFoliage(backend, nodeMap, worldToScreen, local, tint);
    return true;
  }
  TexturedRect r;
  r.texture = sprite.texture;
  r.source = sprite.rect;
  r.local = local;
  r.tint = tint;
  r.flipX = flipX;
  r.flipY = flipY;
  if (material.mainTextureOffset == Vec2{}) {
    DrawTexturedRect(backend, m, r);
  } else {
    DrawScrolledRect(backend, m, r, material.mainTextureOffset);
  }
  return true;
}

void SpriteRenderer::DrawFoliage(RenderBackend& backend, const Transform2D& nodeMap,
                                 const Transform2D& worldToScreen, const Rect& local,
                                 Color tint) const {
  TextureView view = TextureRegistry::Global().Get(sprite.texture);
  if (view.revision == 0) return;
  const FoliageIds& ids = Foliage();
  // A property never set reads as zeros, which leaves its part of the bend out.
  FoliageVectors vectors{material.GetVector(ids.shake), material.GetVector(ids.zone),
                         material.GetVector(ids.rotation),
                         material.GetVector(ids.transformRotation)};
  // The bend is worked out in world space, so it needs the plant's height with the node's scale
  // included.
  float plantHeight = nodeMap.ApplyVector({0.0f, local.height}).Length();

  float tw = static_cast<float>(view.width);
  float th = static_cast<float>(view.height);
  const Rect& s = sprite.rect;
  std::array<Vertex, kFoliageVertices> vertices;
  for (int row = 0; row <= kFoliageRows; ++row) {
    float fy = static_cast<float>(row) / kFoliageRows;  // up the picture
    for (int col = 0; col < 2; ++col) {
      float fx = static_cast<float>(col);
      // The order matters: node map first, then the bend in world units, then the map to the
      // screen. fy tells the bend how far up the plant the vertex is and is not flipped, so a
      // flipY plant still bends by its place above the lower edge.
      FoliageVertex place{nodeMap.Apply({local.x + local.width * fx, local.y + local.height * fy}),
                          fy};
      Vec2 world = BendFoliageVertex(vectors, place, plantHeight);
      Vec2 screen = worldToScreen.Apply(world);
      if (!math::IsFinite(screen)) return;  // a node far outside any sane range
      // LocalRect has only moved the rectangle for a flip; the picture itself is mirrored here,
      // through the texture coordinates.
      float u = flipX ? 1.0f - fx : fx;
      float v = flipY ? 1.0f - fy : fy;
      // Texture y runs down while v runs up, hence 1 - v: unflipped row 0 reads the bottom edge of
      // the source rectangle, s.y + s.height.
      vertices[static_cast<size_t>(row * 2 + col)] = {
          screen, {(s.x + s.width * u) / tw, (s.y + s.height * (1.0f - v)) / th}, tint};
    }
  }
  std::array<int, kFoliageIndices> indices;
  for (int row = 0; row < kFoliageRows; ++row) {
    int b = row * 2;
    int* q = &indices[static_cast<size_t>(row * 6)];
    // Each row is split along the diagonal from its lower left to its upper right vertex. Row 1
    // has b = 2 and gives the triangles 2, 3, 5 and 2, 5, 4.
    q[0] = b;
    q[1] = b + 1;
    q[2] = b + 3;
    q[3] = b;
    q[4] = b + 3;
    q[5] = b + 2;
  }
  backend.DrawTriangles(sprite.texture, vertices, indices);
}

}  // namespace rampart
