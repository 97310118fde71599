#include "content/shop_card_grid.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

Vec2 GridSize(int columns, int rows, Vec2 cell, float gap) {
  return {static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap,
          static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap};
}

}  // namespace

ShopCardGrid::Layout ShopCardGrid::Choose(int count, Vec2 cell, float gap, Vec2 room,
                                          float maxScale) {
  Layout best;
  if (count < 1 || !(room.x > 0.0f) || !(room.y > 0.0f) || !(cell.x > 0.0f) || !(cell.y > 0.0f))
    return best;
  best.scale = -1.0f;
  // Each number of rows with the fewest columns that hold the cards: the rows come out as even
  // as they can (four cards make two rows of two, not three and one). Of equal scales the first,
  // with fewer rows, is kept.
  for (int rows = 1; rows <= count; ++rows) {
    const int columns = (count + rows - 1) / rows;
    if ((count + columns - 1) / columns != rows) continue;
    const Vec2 size = GridSize(columns, rows, cell, gap);
    const float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    if (scale > best.scale + 1e-4f) best = {columns, rows, scale};
  }
  return best;
}

void ShopCardGrid::OnEnable() {
  Arrange(true);
}

void ShopCardGrid::LateUpdate() {
  Arrange(false);
}

void ShopCardGrid::Arrange(bool always) {
  SceneNode* holder = grid.Get();
  const RectTransform* own = Node().GetScript<RectTransform>();
  RectTransform* gridRect = holder ? holder->GetScript<RectTransform>() : nullptr;
  if (own == nullptr || gridRect == nullptr) return;
  const Vec2 room = own->Size();
  if (!always && room.x == arrangedFor_.x && room.y == arrangedFor_.y) return;
  arrangedFor_ = room;

  const int count = static_cast<int>(cards.size());
  layout_ =
      Choose(count, cardSize, gap, {room.x - 2.0f * padding, room.y - 2.0f * padding}, maxScale);
  const Vec2 size = GridSize(layout_.columns, layout_.rows, cardSize, gap);
  gridRect->anchorMin = gridRect->anchorMax = gridRect->pivot = {0.5f, 0.5f};
  gridRect->anchoredPosition = {};
  gridRect->sizeDelta = size;
  holder->SetLocalScale({layout_.scale, layout_.scale, 1.0f});

  for (int i = 0; i < count; ++i) {
    RectTransform* card = cards[static_cast<size_t>(i)].Get();
    if (card == nullptr) continue;
    const int row = i / layout_.columns;
    const int column = i % layout_.columns;
    // A last row that is not full is centred under the rows above it.
    const int inRow = std::min(layout_.columns, count - row * layout_.columns);
    const float indent = (size.x - GridSize(inRow, 1, cardSize, gap).x) * 0.5f;
    card->anchorMin = card->anchorMax = card->pivot = {0.0f, 1.0f};
    card->anchoredPosition = {indent + static_cast<float>(column) * (cardSize.x + gap),
                              -static_cast<float>(row) * (cardSize.y + gap)};
  }
}

}  // namespace rampart
