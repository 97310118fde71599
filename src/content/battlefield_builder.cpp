/*
 * Builds the fixed parts of a battle scene from constants, a world number and JSON fortress
 * records. Records go from text to FortressData, whose picture names become sprites only when a
 * fortress node is made; a file that cannot be used is replaced by a built-in record, so each side
 * still gets a fortress. The Add functions create nodes and scripts in the scene, which owns them,
 * and hand back references for further wiring. Scenery steps depend on order: world art first,
 * then the ground, the camera, and the backdrop that hangs on the camera's node.
 */
#include "content/battlefield_builder.h"

#include <cmath>
#include <string>

#include "battle/black_screen_ui.h"
#include "battle/camera_controller.h"
#include "battle/fixed_camera.h"
#include "battle/floating_text_manager.h"
#include "battle/global_value.h"
#include "battle/level_enemy_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/art/world_look.h"
#include "content/battle_layers.h"
#include "content/battlefield_art.h"
#include "content/world_scenery.h"
#include "defence/the_fortrest.h"
#include "frontend/back_ground_controller_x.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using json_util::Json;

// Largest health a record may give (keeps the HUD's numbers and the float sums sane).
constexpr float kMaxFortressHealth = 1.0e7f;
// Upper bounds on how many array elements are read from a record; elements past them are ignored
// without a log line.
constexpr int kMaxFortressLevels = 100;
constexpr int kMaxPictures = 16;

// Sorting layers of the battlefield's sprites.
constexpr int kBackgroundSorting = -20;
// The neighbours of these values are in use too: the earth fill sits at -11 and the backdrop
// reaches from -20 down to -23. Keep those gaps free when adding a layer.
constexpr int kGroundSorting = -10;
constexpr int kFortressSorting = -5;
// How far neighbouring scenery tiles overlap (world units).
constexpr float kTileOverlap = 0.02f;
// The ground strip's length: the field and a margin past each end.
constexpr float kGroundStripWidth = kBattlefieldRight - kBattlefieldLeft + 2.0f * kGroundMargin;

// A number of the records within its bounds; the default (warned) outside them.
float ReadRange(const Json& object, const char* key, float defaultValue, float min, float max,
                const std::string& where) {
  return json_util::GetFloat(object, key, defaultValue, {min, max}, where);
}

// Reads one level and always returns a usable record: bad health falls back to the default, and
// missing sprites leave the list empty while the health is kept.
FortressLevelData ReadLevel(const Json& object, const std::string& where) {
  FortressLevelData level;
  // The default passed in is the field's own initial value, so a "maxHealth" of 0, below the
  // minimum of 1, gives 1000.
  level.maxHealth =
      ReadRange(object, "maxHealth", level.maxHealth, 1.0f, kMaxFortressHealth, where);
  const Json* sprites = json_util::FindArray(object, "sprites");
  if (!sprites || !sprites->is_array() || sprites->empty()) {
    Log::Warning(where + ": no \"sprites\"; the fortress has no picture");
    return level;
  }
  // Each element read adds exactly one name, whatever it holds, so a name's index stays the ruin
  // stage it stands for.
  for (size_t i = 0; i < sprites->size() && i < kMaxPictures; ++i) {
    level.sprites.push_back(json_util::AsString((*sprites)[i], "", where + " sprite"));
  }
  return level;
}

// Overwrites only what the record gives. Each current value of `data` serves as its own default,
// so a record without "shake" keeps the struct's settings, where both axes are off.
void ReadShake(const Json& object, FortressData& data, const std::string& what) {
  const Json* shake = json_util::FindObject(object, "shake");
  if (!shake || !shake->is_object()) return;
  const std::string where = what + " shake";
  data.speed = ReadRange(*shake, "speed", data.speed, 0.0f, 1000.0f, where);
  data.amount = ReadRange(*shake, "amount", data.amount, 0.0f, 10.0f, where);
  data.shakeTime = ReadRange(*shake, "shakeTime", data.shakeTime, 0.0f, 10.0f, where);
  data.shakeX = json_util::GetBool(*shake, "shakeX", data.shakeX);
  data.shakeY = json_util::GetBool(*shake, "shakeY", data.shakeY);
}

// The records used when a side's file cannot be read: one level of the default health.
FortressData BuiltInFortress(HEALTH_CHARACTER side) {
  // Speed and shake time stay at the struct's defaults; amount and the horizontal axis are set
  // because the struct alone would give 0.5 and no axis to shake along.
  FortressData data;
  data.amount = 0.06f;
  data.shakeX = true;
  FortressLevelData level;
  for (int stage = 0; stage < kFortressRuinStages; ++stage)
    level.sprites.push_back(FortressPictureName(side, stage));
  data.levels.push_back(level);
  return data;
}

// Resolves picture names into sprites, keeping the order and number of levels and stages. A name
// that yields no picture still takes its place as an empty sprite, so later stages do not move up.
std::vector<FortrestLevel> MakeRecords(const FortressData& data) {
  std::vector<FortrestLevel> records;
  records.reserve(data.levels.size());
  for (const FortressLevelData& level : data.levels) {
    FortrestLevel record;
    record.maxHealth = level.maxHealth;
    for (const std::string& name : level.sprites)
      record.stateFortrestSprites.push_back(FortressPicture(name));
    records.push_back(std::move(record));
  }
  return records;
}

// Makes the ground in three parts under the existing "Ground" node: one collider, a row of picture
// tiles and an earth fill. The node's height is not set here; it has to stand at kGroundY, because
// fortresses and the spawner are placed from that constant.
void AddGroundSlab(Scene& scene, int world) {
  SceneNode* ground = scene.FindNode("Ground");
  if (!ground) {
    Log::Error("Battlefield: the scene has no \"Ground\" node; enemies have nothing to stand on");
    return;
  }
  ground->SetLayer(kLayerGround);
  // A wide slab whose top is the ground line.
  const float centre = kBattlefieldCentreX - ground->Position().x;
  // The offset is local to the node, hence the subtraction above. Lowering the slab by half its
  // depth, 2 units, puts its top on the node's own height; across, it covers world x from -25 to
  // 35.
  ground->AddScript<BoxCollider2D>(Vec2{kGroundWidth, kGroundDepth},
                                   Vec2{centre, -kGroundDepth * 0.5f});
  // The strip repeats side by side along the whole field and a margin past its ends, each tile
  // a hair over the next so no gap shows between them; plain earth fills the view below it.
  const Sprite strip = GroundPicture(world);
  const float width = strip.WorldSize().x;
  // Stops before the division below when the strip has no width; written this way round it also
  // catches NaN. The collider is already in place, so units can still stand on the ground.
  if (!(width > 0.0f)) return;
  // The strip to cover is 28 + 2 × 12 = 52 units. A picture 8 units wide gives ceil(6.5) = 7
  // tiles, set 7.98 apart.
  const int tiles = static_cast<int>(std::ceil(kGroundStripWidth / width));
  const float step = width - kTileOverlap;
  for (int i = 0; i < tiles; ++i) {
    SceneNode& tile = scene.CreateNode("GroundTile", ground);
    // Centres the row on the field: with 7 tiles the factor runs from -3 to 3, with 4 tiles from
    // -1.5 to 1.5.
    tile.SetLocalPosition(
        {centre + (static_cast<float>(i) - (tiles - 1) * 0.5f) * step, 0.0f, 0.0f});
    auto* picture = tile.AddScript<SpriteRenderer>();
    picture->sprite = strip;
    picture->sortingLayer = kGroundSorting;
  }
  SceneNode& earth = scene.CreateNode("Earth", ground);
  // The strip reaches this far below its pivot.
  const float below = strip.pivot.y * strip.WorldSize().y - kTileOverlap;
  // The fill starts 0.02 units above the strip's bottom edge and is sorted one layer behind it, so
  // the overlap hides any seam. A strip 2 units high with its pivot at 0.9 gives 1.8 - 0.02 = 1.78
  // units down.
  earth.SetLocalPosition({centre, -below, 0.0f});
  earth.SetLocalScale({kGroundStripWidth, kGroundDepth, 1.0f});
  auto* fill = earth.AddScript<SpriteRenderer>();
  fill->sprite = EarthBelow(strip);
  fill->sortingLayer = kGroundSorting - 1;
}

// Reuses the scene's camera node or makes a tagged one; a node already there keeps the tag it has.
// It must run before AddBackground, which looks this node up by name.
void AddCamera(Scene& scene, int world) {
  SceneNode* node = scene.FindNode("Main Camera");
  if (!node) {
    node = &scene.CreateNode("Main Camera");
    node->SetTag("MainCamera");
  }
  node->SetPosition({kCameraPosition.x, kCameraPosition.y, -10.0f});
  auto* camera = node->AddScript<Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = art::WorldLookFor(world).skyFill;
  // Fitted before the controller's first frame, which keeps the view inside the field by the
  // fitted width.
  auto* fixed = node->AddScript<FixedCamera>();
  fixed->orthographicSize = kCameraSize;
  // On a very wide screen the ground and the archer stay clear of the summon buttons.
  fixed->holdBottomEdge = true;
  // At 16:9 the view is about 17.8 units wide in a field of 28, so the camera's centre can travel
  // from about -0.11, where it opens, to about 10.11.
  auto* controller = node->AddScript<CameraController>();
  controller->limitLeft = kBattlefieldLeft;
  controller->limitRight = kBattlefieldRight;
}

// Leaves the node at its parent's origin, which for the backdrop is the ground line. The renderer
// returned belongs to the new node; AddBackground keeps its address for the scrolling.
SpriteRenderer& AddLayer(Scene& scene, SceneNode& parent, const char* name, const Sprite& sprite,
                         int sorting, Vec2 scale) {
  SceneNode& node = scene.CreateNode(name, &parent);
  node.SetLocalScale({scale.x, scale.y, 1.0f});
  auto* picture = node.AddScript<SpriteRenderer>();
  picture->sprite = sprite;
  picture->sortingLayer = sorting;
  return *picture;
}

void AddBackground(Scene& scene, int world) {
  // The backdrop moves with the camera and only scrolls its pictures, each layer by less than
  // the ground moves, so the far hills drift slowly behind the battlefield.
  SceneNode* camera = scene.FindNode("Main Camera");
  SceneNode& back = scene.CreateNode("Background", camera);
  // A world position set after parenting, so the offset from the camera is fixed here. That is why
  // the camera must already stand at kCameraPosition.
  back.SetPosition({kCameraPosition.x, kGroundY, 0.0f});
  const Backdrop art = CatalogBackdrop(world);
  if (!art.IsValid()) {
    AddLayer(scene, back, "Hills", HillsPicture(), kBackgroundSorting, {1.0f, 1.0f});
    return;
  }
  // Each layer is stretched across the widest view; the far ones move least as the view moves.
  auto across = [](const Sprite& s) {
    const float w = s.WorldSize().x;
    return w > 0.0f ? kSceneryWidth / w : 1.0f;
  };
  AddLayer(scene, back, "Sky", art.sky, kBackgroundSorting - 3, {across(art.sky), 1.0f});
  // The three scrolling layers share the far layer's stretch, so a far picture 12.5 units wide
  // doubles all of them. The sky has its own stretch and is not handed to the controller, so it
  // stays still in the view.
  const float k = across(art.far);
  auto* parallax = back.AddScript<BackGroundControllerX>();
  parallax->autoScrolling = false;
  parallax->Background = &AddLayer(scene, back, "Far", art.far, kBackgroundSorting - 2, {k, 1.0f});
  parallax->Midground = &AddLayer(scene, back, "Mid", art.mid, kBackgroundSorting - 1, {k, 1.0f});
  parallax->Forceground = &AddLayer(scene, back, "Near", art.near, kBackgroundSorting, {k, 1.0f});
  // The speeds must rise from far to near, or the sense of depth is lost.
  parallax->speedBG = 0.01f;
  parallax->speedMG = 0.02f;
  parallax->speedFG = 0.035f;
}

}  // namespace

// Rejects the whole text only when it cannot be parsed or holds no levels; faults inside a level
// or the shake settings are replaced by defaults.
std::optional<FortressData> ParseFortressData(std::string_view text, std::string_view what) {
  std::optional<Json> doc = json_util::Parse(text, what);
  if (!doc) return std::nullopt;
  const std::string name(what);
  const Json* levels = json_util::FindArray(*doc, "levels");
  if (!levels || !levels->is_array()) {
    Log::Error(name + ": no \"levels\" array");
    return std::nullopt;
  }
  FortressData data;
  ReadShake(*doc, data, name);
  for (size_t i = 0; i < levels->size() && i < kMaxFortressLevels; ++i) {
    const std::string where = name + " level " + std::to_string(i + 1);
    if (!(*levels)[i].is_object()) {
      // A hole would shift every later level down by one; keep the number with a default.
      Log::Warning(where + " is not an object; it takes the default record");
      data.levels.emplace_back();
      continue;
    }
    data.levels.push_back(ReadLevel((*levels)[i], where));
  }
  // Every element read adds a record, so this is reached only with an empty array.
  if (data.levels.empty()) {
    Log::Error(name + ": \"levels\" is empty");
    return std::nullopt;
  }
  return data;
}

// The path doubles as the name in the parser's messages, so a bad value in the log points to its
// file.
std::optional<FortressData> LoadFortressData(const Resources& resources, std::string_view path) {
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) {
    Log::Error("Fortress records \"" + std::string(path) + "\" are missing");
    return std::nullopt;
  }
  return ParseFortressData(*text, path);
}

// Always returns at least one level. Any side other than ENEMY reads the player's file.
FortressData FortressDataFor(HEALTH_CHARACTER side) {
  const std::string_view path =
      side == HEALTH_CHARACTER::ENEMY ? kEnemyFortressPath : kPlayerFortressPath;
  if (std::optional<FortressData> data = LoadFortressData(Services::Data(), path)) return *data;
  Log::Warning("Using the built-in fortress record for " + std::string(path));
  return BuiltInFortress(side);
}

// Takes the world from the level being played, so GlobalValue::levelPlaying must be set before
// this call.
void AddBattlefieldScenery(Scene& scene) {
  AddBattlefieldScenery(scene, WorldOfLevel(GlobalValue::levelPlaying));
}

void AddBattlefieldScenery(Scene& scene, int world) {
  // The later worlds' pictures are painted here the first time a battle needs them.
  EnsureWorldArt(world);
  AddGroundSlab(scene, world);
  AddCamera(scene, world);
  AddBackground(scene, world);
  AddWorldWeather(scene, world);
}

TheFortrest& AddFortress(Scene& scene, HEALTH_CHARACTER side, float x, const FortressData& data) {
  const bool enemy = side == HEALTH_CHARACTER::ENEMY;
  SceneNode& node = scene.CreateNode(enemy ? "EnemyFortress" : "PlayerFortress");
  node.SetTag(enemy ? "EnemyFortress" : "PlayerFortress");
  node.SetLayer(enemy ? kLayerEnemy : kLayerPlayer);
  node.SetPosition({x, kGroundY, 0.0f});

  auto* picture = node.AddScript<SpriteRenderer>();
  picture->sortingLayer = kFortressSorting;
  // Raised by half its height, 1.5 units, so the collider's bottom edge rests on the node's point
  // at the ground line.
  node.AddScript<BoxCollider2D>(kFortressBodySize, Vec2{0.0f, kFortressBodySize.y * 0.5f});

  auto* fortress = node.AddScript<TheFortrest>();
  fortress->healthCharacter = side;
  // The renderer above is left without a sprite; the script receives it along with the pictures of
  // every level.
  fortress->fortrestLevels = MakeRecords(data);
  fortress->fortrestSprite = picture;
  fortress->speed = data.speed;
  fortress->amount = data.amount;
  fortress->shakeTime = data.shakeTime;
  fortress->shakeX = data.shakeX;
  fortress->shakeY = data.shakeY;
  return *fortress;
}

// The insets put the player's fortress at x = -9 + 2.2 = -6.8 and the enemy's at 19 - 2.2 = 16.8.
void AddFortresses(Scene& scene) {
  AddFortress(scene, HEALTH_CHARACTER::PLAYER, kPlayerFortressX,
              FortressDataFor(HEALTH_CHARACTER::PLAYER));
  AddFortress(scene, HEALTH_CHARACTER::ENEMY, kEnemyFortressX,
              FortressDataFor(HEALTH_CHARACTER::ENEMY));
}

// Stands at x = 15.2 and y = -1, which is 2 units above the ground line.
LevelEnemyManager& AddWaveSpawner(Scene& scene) {
  SceneNode& node = scene.CreateNode("LevelEnemyManager");
  node.SetPosition({kSpawnerX, kGroundY + kSpawnerHeight, 0.0f});
  auto* spawner = node.AddScript<LevelEnemyManager>();
  // Used only when no ground is found below the spawner.
  spawner->spawnPosition = {kSpawnerX, kGroundY};
  return *spawner;
}

// The template is made on the first call and shared by all later ones, so the pool and the manager
// in AddFloatingTexts refer to the same one.
TemplateRef FloatingTextTemplate() {
  static const TemplateRef tmpl = MakeTemplate("FloatingText", [](SceneNode& root) {
    auto* rect = root.AddScript<RectTransform>();
    rect->SetAnchor({0.5f, 0.5f}, {240.0f, 48.0f});
    auto* group = root.AddScript<CanvasGroup>();
    // Together with the label's raycastTarget below, this lets taps pass through the text to
    // whatever lies under it.
    group->blocksRaycasts = false;
    auto* text = root.AddScript<FloatingText>();
    text->defaultFontSize = 26;

    SceneNode& labelNode = root.GetScene().CreateNode("Label", &root);
    auto* labelRect = labelNode.AddScript<RectTransform>();
    labelRect->SetAnchor({0.5f, 0.5f}, {240.0f, 48.0f});
    auto* label = labelNode.AddScript<Text>();
    label->alignment = TextAlign::Center;
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    label->outline = true;
    label->outlineColor = {0.1f, 0.06f, 0.02f, 0.9f};
    label->outlineDistance = {1.5f, -1.5f};
    text->floatingText = label;

    // The motion script works on two different nodes: the child label's rectangle and the root's
    // canvas group.
    auto* motion = root.AddScript<FloatingTextMotion>();
    motion->label = labelRect;
    motion->group = group;
  });
  return tmpl;
}

FloatingTextManager& AddFloatingTexts(Scene& scene) {
  SpawnSystemHelper* pool = scene.FindScript<SpawnSystemHelper>(true);
  if (!pool) pool = scene.CreateNode("SpawnSystemHelper").AddScript<SpawnSystemHelper>();
  // The two lists run in parallel, entry i of one belonging to entry i of the other, so always
  // push to both. Appending keeps what an existing pool was already asked to preload; a second
  // call on the same scene would add the template again.
  pool->objectsToPreload.push_back(FloatingTextTemplate());
  pool->objectsToPreloadTimes.push_back(kFloatingTextPoolSize);

  auto* manager = scene.CreateNode("FloatingTextManager").AddScript<FloatingTextManager>();
  manager->FloatingText = FloatingTextTemplate();
  return *manager;
}

BlackScreenUI& AddBlackScreen(Scene& scene) {
  SceneNode& root = scene.CreateNode("BlackScreenCanvas");
  auto* canvas = root.AddScript<Canvas>();
  // Over every other canvas of the scene.
  canvas->sortingOrder = 1000;
  SceneNode& node = scene.CreateNode("BlackScreen", &root);
  node.AddScript<RectTransform>()->Stretch();
  auto* image = node.AddScript<Image>();
  image->color = Color::Black();
  auto* group = node.AddScript<CanvasGroup>();
  // The image itself is opaque black; the group's alpha alone keeps it invisible at the start.
  group->alpha = 0.0f;
  return *node.AddScript<BlackScreenUI>();
}

}  // namespace rampart
