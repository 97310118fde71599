/*
 * Lays out the HUD strip that announces the next wave and connects it to the NextWavePreview
 * script. The script sits on the holder while everything visible lies under "Content", so the
 * strip can be hidden without switching its script off. The builder supplies the slots, the
 * countdown label and the icon lookup; the texts and pictures set here are only starting values.
 */
#include "content/next_wave_preview_builder.h"

#include <string>

#include "battle/next_wave_preview.h"
#include "content/enemy_roster.h"
#include "content/statistics_ui.h"
#include "content/ui_art/battle_ui_art.h"
#include "content/ui_art/summon_button_art.h"
#include "content/unit_templates.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace rampart {
namespace {

using statistics_ui::AddLabel;
using statistics_ui::AddLocalizedLabel;
using statistics_ui::Element;

constexpr Color kPlateTint = Color::Hex(0x1a1010, 0.8f);
// Holds a 40 wide icon and a 32 wide count, with 2 units to spare.
constexpr float kSlotWidth = 74.0f;

/// The portrait of an enemy kind from its painted idle frame (the skull when not painted).
Sprite EnemyIcon(const NodeTemplate& kind) {
  const Sprite& fallback = GetBattleUiArt().iconSkull;
  const auto record = EnemyRoster::Record(kind.Name());
  // A kind with a roster record is looked up by the record's art name, and one without by its own
  // name.
  return AllyPortrait(record ? std::string_view(record->art) : std::string_view(kind.Name()),
                      fallback);
}

// Slots are placed from the left by index while names count from one: index 2 becomes "Kind3" at x
// = 2 * 74 = 148.
NextWavePreview::Slot AddSlot(SceneNode& row, int index) {
  SceneNode& node = Element(row, "Kind" + std::to_string(index + 1), {0.0f, 0.5f}, {0.0f, 0.5f},
                            {static_cast<float>(index) * kSlotWidth, 0.0f}, {kSlotWidth, 44.0f});
  NextWavePreview::Slot slot;
  slot.node = &node;
  SceneNode& picture =
      Element(node, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
  auto* image = picture.AddScript<Image>();
  image->sprite = GetBattleUiArt().iconSkull;
  image->preserveAspect = true;
  image->raycastTarget = false;
  slot.icon = image;
  slot.count =
      &AddLabel(Element(node, "Count", {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, -6.0f}, {32.0f, 28.0f}),
                "x0", {.size = 18, .align = TextAlign::Left});
  return slot;
}

}  // namespace

void AddNextWavePreview(SceneNode& hud, float top) {
  // With four slots the plate is 140 + 4 * 74 = 436 wide. The row of kinds starts at 136 and ends
  // at 432, which leaves a margin of 4.
  const Vec2 size{140.0f + kNextWaveSlots * kSlotWidth, 52.0f};
  SceneNode& holder = Element(hud, std::string(kNextWavePreviewName), {0.5f, 1.0f}, {0.5f, 1.0f},
                              {0.0f, -top}, size);
  auto* preview = holder.AddScript<NextWavePreview>();
  // The lookup is handed over as a function, so the battle script needs no knowledge of the roster
  // or the art.
  preview->kindIcon = EnemyIcon;

  SceneNode& content = statistics_ui::Stretched(holder, "Content");
  preview->content = &content;
  auto* plate = content.AddScript<Image>();
  plate->sprite = FrameAt(GetBattleUiArt().plate, size);
  plate->color = kPlateTint;
  plate->raycastTarget = false;
  AddLocalizedLabel(
      Element(content, "Title", {0.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, -2.0f}, {120.0f, 24.0f}),
      "NEXT WAVE", {.size = 16});
  preview->countdownTxt = &AddLabel(
      Element(content, "Countdown", {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 2.0f}, {120.0f, 26.0f}),
      "0s", {.size = 22});
  SceneNode& row = Element(content, "Kinds", {0.0f, 0.5f}, {0.0f, 0.5f}, {136.0f, 0.0f},
                           {kNextWaveSlots * kSlotWidth, 44.0f});
  for (int i = 0; i < kNextWaveSlots; ++i)
    preview->slots.push_back(AddSlot(row, i));
}

}  // namespace rampart
