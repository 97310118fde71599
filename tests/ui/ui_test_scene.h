// A scene with one canvas for UI tests, and helpers that place elements in canvas units.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/render_harness.h"

namespace rampart::testing {

class UiScene {
 public:
  explicit UiScene(PixelSize size = {1280, 720}) : h(size) {
    canvasNode = &h.GetScene().CreateNode("Canvas");
    canvas = canvasNode->AddScript<Canvas>();
  }

  /// An element with its lower-left corner at `at` (canvas units from the parent's lower-left
  /// corner).
  RectTransform* Element(SceneNode* parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneNode& node = h.GetScene().CreateNode(name, parent != nullptr ? parent : canvasNode);
    RectTransform* rt = node.AddScript<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return rt;
  }
  /// An element with a plain image of the colour.
  Image* Panel(SceneNode* parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Image* image = Element(parent, name, at, size)->Node().AddScript<Image>();
    image->color = color;
    return image;
  }
  /// A button with an image; clicks are counted in `clicks`.
  Button* MakeButton(SceneNode* parent, const std::string& name, Vec2 at, Vec2 size, int* clicks) {
    Image* image = Panel(parent, name, at, size, Color::White());
    Button* button = image->Node().AddScript<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  /// Draw calls of the last frame of one type.
  std::vector<DrawCommand> Commands(DrawType type) const {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : h.Frame().Commands()) {
      if (c.type == type) out.push_back(c);
    }
    return out;
  }

  RenderHarness h;
  SceneNode* canvasNode = nullptr;
  Canvas* canvas = nullptr;
};

inline void ExpectRect(const Rect& r, float x, float y, float w, float hgt, float tol = 1e-2f) {
  EXPECT_NEAR(r.x, x, tol);
  EXPECT_NEAR(r.y, y, tol);
  EXPECT_NEAR(r.width, w, tol);
  EXPECT_NEAR(r.height, hgt, tol);
}

}  // namespace rampart::testing
