// Where the labels below a node are drawn: each shown label's rectangle on screen and the block
// its text covers there (measured by the renderer in use, as Text draws it), by the label's
// path below the node. For checks that labels keep inside their rectangles and panels.
#pragma once

#include <map>
#include <string>

#include "platform/core/scene_node.h"
#include "platform/render/render_backend.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart::testing {

struct LabelBox {
  Rect rect;   ///< the label's rectangle on screen
  Rect block;  ///< the text as drawn
  float pixelSize = 0.0f;
};

inline std::map<std::string, LabelBox> LabelBoxes(SceneNode& root, RenderBackend& backend) {
  std::map<std::string, LabelBox> out;
  for (Text* text : root.GetScriptsInChildren<Text>()) {
    UiLayout layout;
    if (text->text.empty() || !text->Node().ActiveInScene() ||
        !RectTransform::LayoutOf(text->Node(), layout)) {
      continue;
    }
    const float size = text->PixelSize(layout);
    const Vec2 measured =
        backend.MeasureText(text->DisplayedText(backend, layout), size, text->fontStyle);
    const int column = static_cast<int>(text->alignment) % 3;
    const int row = static_cast<int>(text->alignment) / 3;
    const Vec2 anchor = layout.ScreenPoint(
        {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)});
    const Vec2 offset = TextAlignOffset(text->alignment, measured);
    std::string path = text->Node().Name();
    for (SceneNode* n = text->Node().Parent(); n != nullptr && n != &root; n = n->Parent())
      path = n->Name() + "/" + path;
    out[path] = {text->Node().GetScript<RectTransform>()->ScreenRect(),
                 {anchor.x + offset.x, anchor.y + offset.y, measured.x, measured.y},
                 size};
  }
  return out;
}

/// Checks every label of `after` (at a larger text size) against itself in `before`: it did not
/// shrink by more than rounding, its text fits its rectangle's width and grows no taller than
/// its rectangle (or than it was), and, unless it is on the title ribbon that straddles the
/// panel's top edge, its text lies inside `panel`. Returns how many labels grew by a fifth.
inline int ExpectLabelsFit(const std::map<std::string, LabelBox>& before,
                           const std::map<std::string, LabelBox>& after, Rect panel) {
  int grown = 0;
  for (const auto& [path, box] : after) {
    auto old = before.find(path);
    if (old == before.end()) {
      ADD_FAILURE() << path << " shows only at the larger size";
      continue;
    }
    if (box.pixelSize > old->second.pixelSize * 1.2f) ++grown;
    EXPECT_GE(box.pixelSize, old->second.pixelSize - 2.0f) << path << " shrank";
    EXPECT_LE(box.block.width, box.rect.width + 1.0f) << path << " runs out of its rectangle";
    EXPECT_LE(box.block.height, std::max(box.rect.height, old->second.block.height) + 1.0f)
        << path << " grew taller than its rectangle";
    if (path.rfind("Ribbon/", 0) == 0) continue;
    EXPECT_GE(box.block.x, panel.x - 1.0f) << path;
    EXPECT_LE(box.block.x + box.block.width, panel.x + panel.width + 1.0f) << path;
    EXPECT_GE(box.block.y, panel.y - 1.0f) << path;
    EXPECT_LE(box.block.y + box.block.height, panel.y + panel.height + 1.0f) << path;
  }
  return grown;
}

}  // namespace rampart::testing
