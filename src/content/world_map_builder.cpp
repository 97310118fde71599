/*
 * Builds the world map's node tree and wires its scripts together. The level count is settled
 * first, because the trails read it while the pages are built. Each page hands its level buttons
 * to MapKeyboard with their page, column and row, so pointer and keyboard share the same Button
 * scripts. MapControllerUI does the paging and is given the strip, the page count, the page width
 * and the dots. LevelCell fixes the snaking order that buttons, trail and keyboard grid have in
 * common. Click handlers hold references that they look up at each click, doing nothing when the
 * lookup gives null.
 */
#include "content/world_map_builder.h"

#include <string>
#include <utility>

#include "battle/game_level_setup.h"
#include "battle/global_value.h"
#include "content/playing_scene.h"
#include "content/sound_bank.h"
#include "content/ui_art/press_sink.h"
#include "content/ui_art/pulse.h"
#include "content/ui_art/ui_kit.h"
#include "content/ui_art/world_map_art.h"
#include "frontend/level.h"
#include "frontend/map_controller_ui.h"
#include "frontend/map_keyboard.h"
#include "frontend/map_scene_loader.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using ui_kit::AddFrame;
using ui_kit::AddPicture;
using ui_kit::AddText;
using ui_kit::Centered;
using ui_kit::Element;
using ui_kit::Stretched;

// --- Page layout (canvas units from the page's centre) --------------------------------------

constexpr int kColumns = 4;
constexpr float kColumnStep = 190.0f;
constexpr float kRowStep = 150.0f;
constexpr float kTopRowY = 130.0f;
constexpr Vec2 kLevelSize{120.0f, 120.0f};
constexpr Vec2 kStarPlaqueSize{118.0f, 42.0f};
constexpr float kStarSize = 34.0f;
constexpr float kStarPlaqueY = -4.0f;

// Centres the four columns on x = 0 and counts rows downwards: column 0 stands at (0 - 1.5) × 190
// = -285 and column 3 at 285, while rows 0 to 2 stand at y = 130, -20 and -170.
Vec2 CellPosition(MapCell cell) {
  return {(static_cast<float>(cell.column) - (kColumns - 1) * 0.5f) * kColumnStep,
          kTopRowY - static_cast<float>(cell.row) * kRowStep};
}

// --- Level buttons -------------------------------------------------------------------------

/// The three faces of a level: passed, next (breathing) and locked, each a marker the Level
/// script shows.
void AddFaces(SceneNode& node, Level& level) {
  const WorldMapArt& art = GetWorldMapArt();
  SceneNode& pass = Stretched(node, "Pass");
  AddPicture(pass, art.facePassed);
  level.imgPass = &pass;

  SceneNode& open = Stretched(node, "Open");
  AddPicture(open, art.faceOpen);
  // Pulse sits on this face's own node, so the passed and locked faces keep still.
  open.AddScript<Pulse>();
  level.imgOpen = &open;

  SceneNode& lock = Stretched(node, "Lock");
  // The padlock added next is a child of the lock face, so it is shown and hidden together with
  // it.
  AddPicture(lock, art.faceLocked);
  AddPicture(Element(lock, "Padlock", {1.0f, 0.0f}, {1.0f, 0.0f}, {8.0f, 6.0f}, {54, 54}),
             art.padlock);
  level.imgLock = &lock;
}

/// The star plaque with its three empty slots (shown on passed levels) and the three stars,
/// which stand beside it so the level's script can show them on their own.
void AddStars(SceneNode& node, Level& level) {
  const BattleUiArt& hud = GetBattleUiArt();
  const WorldMapArt& art = GetWorldMapArt();
  SceneNode& group =
      Element(node, "StarGroup", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, kStarPlaqueY}, kStarPlaqueSize);
  AddFrame(group, art.starPlaque, kStarPlaqueSize).raycastTarget = false;
  level.starGroup = &group;
  // Pointers to the level's three references, so that one loop can fill them in order from left to
  // right.
  NodeRef* stars[3] = {&level.star1, &level.star2, &level.star3};
  for (int i = 0; i < 3; ++i) {
    // Offsets from the plaque's centre: x = -36, 0 and 36, with the middle star 3 units higher.
    const Vec2 at{(static_cast<float>(i) - 1.0f) * 36.0f, i == 1 ? 3.0f : 0.0f};
    AddPicture(Centered(group, "Slot" + std::to_string(i + 1), at, {kStarSize, kStarSize}),
               hud.starEmpty);
    // The star hangs from the button and not from the plaque, so the plaque's own offset is added
    // to land it on its slot: the first star goes to (-36, -4) from the button's bottom centre.
    SceneNode& star = Element(node, "Star" + std::to_string(i + 1), {0.5f, 0.0f}, {0.5f, 0.5f},
                              at + Vec2{0.0f, kStarPlaqueY}, {kStarSize, kStarSize});
    AddPicture(star, hud.starFull);
    *stars[i] = &star;
  }
}

// The index is the place on the page, 0 to 11, and picks the cell; number counts through the whole
// game and goes into the node's name, the label and the Level script.
Level& AddLevelButton(SceneNode& page, int index, int world, int number) {
  SceneNode& node =
      Centered(page, "Level" + std::to_string(number), CellPosition(LevelCell(index)), kLevelSize);
  auto* button = node.AddScript<Button>();
  // It grows under the pointer; while held, PressSink sinks it instead of the drawn scale.
  ui_kit::StyleButton(*button);
  button->pressedScale = 1.0f;
  auto* level = node.AddScript<Level>();
  level->world = world;
  level->level = number;
  node.AddScript<PressSink>();
  ScriptRef<Level> ref = level;
  button->onClick.AddListener([ref] {
    if (Level* l = ref.Get()) l->Play();
  });
  AddFaces(node, *level);
  SceneNode& label = Centered(node, "Number", {0.0f, 8.0f}, {96.0f, 70.0f});
  level->numberTxt = &AddText(label, std::to_string(number), {.size = 50});
  AddStars(node, *level);
  return *level;
}

/// Trail marks from each level to the next one on the page: straight along a row, bowed out
/// past the end of a row where the trail turns down. Only between levels the game defines.
void AddTrail(SceneNode& page, int firstLevel) {
  const Sprite& mark = GetWorldMapArt().trailMark;
  SceneNode& trail = Stretched(page, "Trail");
  for (int i = 0; i + 1 < kLevelsPerWorld; ++i) {
    // The sum is the number of the level this stretch leads to. With 15 levels in the game, the
    // page starting at 13 gets the stretches 13 to 14 and 14 to 15 and stops before 16.
    if (firstLevel + i + 1 > GlobalValue::finishGameAtLevel) break;
    const MapCell from = LevelCell(i);
    const MapCell to = LevelCell(i + 1);
    const Vec2 a = CellPosition(from);
    const Vec2 b = CellPosition(to);
    for (int k = 0; k < 3; ++k) {
      // The marks stand at 0.35, 0.5 and 0.65 of the way, which keeps them towards the middle
      // between two buttons: along a row they are 66.5, 95 and 123.5 units from the first centre.
      const float t = 0.35f + 0.15f * static_cast<float>(k);
      Vec2 at = a + (b - a) * t;
      // The snake turns within one column, so b - a is vertical here and the whole sideways bow
      // comes from the shift below. Between the fourth and fifth level the marks stand at x = 349,
      // 367 and 349.
      if (from.row != to.row) {
        // Turns fall either at column 0 or at the last column, so testing for column 0 is enough
        // to choose the side.
        const float outward = from.column == 0 ? -1.0f : 1.0f;
        at.x += outward * (k == 1 ? 82.0f : 64.0f);
      }
      AddPicture(Centered(trail, "Mark", at, {18.0f, 18.0f}), mark);
    }
  }
}

/// The world's ribbon across the top of its page.
void AddWorldRibbon(SceneNode& page, int world) {
  const Vec2 size{420.0f, 92.0f};
  SceneNode& ribbon = Element(page, "Ribbon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, size);
  AddFrame(ribbon, GetBattleUiArt().ribbonGold, size).raycastTarget = false;
  SceneNode& title = Stretched(ribbon, "Title");
  auto* rt = title.GetScript<RectTransform>();
  rt->anchoredPosition = {0.0f, 10.0f};
  // Negative values shrink the title inwards from the ribbon's size, 420 by 92 down to 270 by 56.
  rt->sizeDelta = {-150.0f, -36.0f};
  const std::string number = std::to_string(world);
  AddText(title, PelmoLocalizedText::GetLocalizedValue("World {1}", number), {.size = 36});
}

SceneNode& AddPage(SceneNode& strip, int world, MapKeyboard& keys) {
  SceneNode& page = Stretched(strip, "World" + std::to_string(world));
  auto* rt = page.GetScript<RectTransform>();
  // Anchored to the strip's middle across and to its full height, the page keeps a fixed width
  // while its height follows the strip.
  rt->anchorMin = {0.5f, 0.0f};
  rt->anchorMax = {0.5f, 1.0f};
  rt->sizeDelta = {kMapPageWidth, 0.0f};
  // Pages stand side by side at x = 0, 1600 and 3200. This spacing must equal the step given to
  // MapControllerUI, or paging would come to rest between two pages.
  rt->anchoredPosition = {static_cast<float>(world - 1) * kMapPageWidth, 0.0f};
  auto* landscape = Stretched(page, "Landscape").AddScript<Image>();
  landscape->sprite = WorldLandscape(world);
  landscape->raycastTarget = false;
  AddWorldRibbon(page, world);
  // Level numbers run on from page to page: world 2 starts at (2 - 1) × 12 + 1 = 13.
  const int first = (world - 1) * kLevelsPerWorld + 1;
  AddTrail(page, first);
  for (int i = 0; i < kLevelsPerWorld; ++i) {
    Level& level = AddLevelButton(page, i, world, first + i);
    const MapCell cell = LevelCell(i);
    // The keyboard's page index counts from 0 although worlds count from 1. AddLevelButton has
    // already put the Button on the level's node, so it can be fetched here.
    keys.buttons.push_back({level.Node().GetScript<Button>(), world - 1, cell.column, cell.row});
  }
  return page;
}

// --- Controls fixed on the screen -------------------------------------------------------------

Button& AddRoundButton(SceneNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                       float size, const Sprite& icon) {
  SceneNode& node = Element(parent, std::move(name), anchor, pivot, position, {size, size});
  AddPicture(node, GetBattleUiArt().roundButton, true);
  auto* button = node.AddScript<Button>();
  ui_kit::StyleButton(*button);
  // The icon scales with the button: at size 88 it is about 49 units wide and sits about 3.5 units
  // above the centre.
  SceneNode& iconNode = Centered(node, "Icon", {0.0f, size * 0.04f}, {size * 0.56f, size * 0.56f});
  AddPicture(iconNode, icon);
  return *button;
}

// The mirroring below finds the picture by its child name "Icon", which must stay the name
// AddRoundButton gives it, as the result is used without a null check.
void AddArrows(SceneNode& root, MapControllerUI& map) {
  const Sprite& chevron = GetWorldMapArt().chevron;
  ScriptRef<MapControllerUI> ref = &map;
  Button& pre =
      AddRoundButton(root, "Pre", {0.0f, 0.5f}, {0.0f, 0.5f}, {26.0f, -20.0f}, 88.0f, chevron);
  // The left arrow is the right one mirrored.
  pre.Node().FindChild("Icon")->SetLocalScale({-1.0f, 1.0f, 1.0f});
  pre.onClick.AddListener([ref] {
    if (MapControllerUI* m = ref.Get()) m->Pre();
  });
  Button& next =
      AddRoundButton(root, "Next", {1.0f, 0.5f}, {1.0f, 0.5f}, {-26.0f, -20.0f}, 88.0f, chevron);
  next.onClick.AddListener([ref] {
    if (MapControllerUI* m = ref.Get()) m->Next();
  });
}

void AddDots(SceneNode& root, MapControllerUI& map) {
  SceneNode& row =
      Element(root, "Dots", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 36.0f}, {kMapWorlds * 56.0f, 44.0f});
  for (int i = 0; i < kMapWorlds; ++i) {
    const Vec2 at{(static_cast<float>(i) - (kMapWorlds - 1) * 0.5f) * 56.0f, 0.0f};
    SceneNode& dot = Centered(row, "Dot" + std::to_string(i + 1), at,
                              {MapControllerUI::kDotSize, MapControllerUI::kDotSize});
    auto* image = dot.AddScript<Image>();
    image->sprite = GetWorldMapArt().dot;
    image->raycastTarget = false;
    // Added in world order, so a dot's place in the list equals its page index; the three dots
    // stand at x = -56, 0 and 56.
    map.Dots.emplace_back(image);
  }
}

void AddDeveloperUnlock(SceneNode& root, MapControllerUI& map) {
  const Vec2 size{220.0f, 64.0f};
  SceneNode& node = Element(root, "UnlockAll", {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 20.0f}, size);
  AddFrame(node, GetBattleUiArt().buttonOrange, size);
  ScriptRef<MapControllerUI> ref = &map;
  auto* button = node.AddScript<Button>();
  ui_kit::StyleButton(*button);
  button->onClick.AddListener([ref] {
    if (MapControllerUI* m = ref.Get()) m->UnlockAllLevels();
  });
  SceneNode& label = Stretched(node, "Label");
  label.GetScript<RectTransform>()->anchoredPosition = {0.0f, 4.0f};
  AddText(label, "UNLOCK ALL", {.size = 22});
}

/// The number of levels the game defines, from the level table when none is loaded yet (the
/// loaded table sets it itself when it wakes). Without a table there is no level to offer: a
/// battle without its level data could not be won.
void TakeLevelCountFromTable() {
  if (GameLevelSetup::Instance) return;
  if (const LevelTableData* table = GameLevelTable()) {
    GlobalValue::finishGameAtLevel = static_cast<int>(table->levels.size());
  } else {
    Log::Error("World map: the level table has no levels to play; no level is offered");
    // Zero also leaves the trails empty, since AddTrail then breaks out at the first pair of each
    // page.
    GlobalValue::finishGameAtLevel = 0;
  }
}

}  // namespace

// Index 5 gives row 1 and along 1, which the reversal turns into column 2. The row is not limited
// here, so callers must keep the index within 0 to 11.
MapCell LevelCell(int index) {
  const int row = index / kColumns;
  const int along = index % kColumns;
  // Every other row runs right to left, so the trail snakes down the page.
  return {row % 2 == 0 ? along : kColumns - 1 - along, row};
}

SceneNode& BuildWorldMap(SceneNode& parent) {
  TakeLevelCountFromTable();
  SceneNode& root = Stretched(parent, std::string(kWorldMapNodeName));
  auto* map = root.AddScript<MapControllerUI>();
  map->howManyBlocks = kMapWorlds;
  map->step = kMapPageWidth;
  map->music = GameSound("musicMap");
  auto* keys = root.AddScript<MapKeyboard>();
  keys->map = map;

  ui_kit::AddCover(root, Color::Hex(0x141820));
  // The strip is one page wide though it carries three: the later pages lie beyond its right edge
  // and, as its children, move along with it.
  SceneNode& strip = root.GetScene().CreateNode("BlockLevel", &root);
  auto* stripRect = strip.AddScript<RectTransform>();
  stripRect->anchorMin = {0.5f, 0.0f};
  stripRect->anchorMax = {0.5f, 1.0f};
  stripRect->sizeDelta = {kMapPageWidth, 0.0f};
  map->BlockLevel = stripRect;
  for (int world = 1; world <= kMapWorlds; ++world)
    AddPage(strip, world, *keys);

  AddArrows(root, *map);
  AddDots(root, *map);
  Button& close = AddRoundButton(root, "Close", {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -18.0f}, 82.0f,
                                 GetBattleUiArt().iconHome);
  // One handler serves both the close button and the keyboard's onClose, so the two ways out do
  // the same thing.
  NodeRef rootRef = &root;
  auto closeMap = [rootRef] {
    if (SceneNode* node = rootRef.Get()) CloseWorldMap(*node);
  };
  close.onClick.AddListener(closeMap);
  keys->onClose = closeMap;

  SceneNode& ring = Stretched(root, "FocusRing", -16.0f);
  AddPicture(ring, GetWorldMapArt().focusRing);
  // Switched off at build time, so no level looks focused before the keyboard is used.
  ring.SetActive(false);
  keys->focusRing = &ring;
  if (Services::DeveloperMode()) AddDeveloperUnlock(root, *map);
  return root;
}

}  // namespace rampart
