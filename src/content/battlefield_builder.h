// The battlefield of the battle scene "Playing": the ground's collider and picture, the camera's
// framing, the two fortresses with their level records (data/fortress/player.json and
// data/fortress/enemy.json), the wave spawner at the enemy side, the floating texts and the black
// screen. BuildPlayingScene calls the Add… steps below after the ground and camera nodes exist.
//
// Fortress record format:
//   { "shake": { "speed": 30, "amount": 0.06, "shakeTime": 0.3, "shakeX": true, "shakeY": false },
//     "levels": [ { "maxHealth": 1000,
//                   "sprites": [ "PlayerFortress/states/0", …, "PlayerFortress/states/3" ] }, … ] }
// Element i of "levels" is fortress level i + 1; the sprites run from intact to destroyed. A
// missing member takes its default; a wrong one takes the default with a logged warning.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat_enums.h"
#include "platform/base/math.h"
#include "platform/core/node_template.h"

namespace rampart {

class Resources;
class Scene;
class SceneNode;
class TheFortrest;
class LevelEnemyManager;
class FloatingTextManager;
class BlackScreenUI;

/// One fortress level as data: health and picture names (intact first).
struct FortressLevelData {
  float maxHealth = 1000.0f;
  std::vector<std::string> sprites;
};

/// One side's fortress records and shake settings.
struct FortressData {
  std::vector<FortressLevelData> levels;
  float speed = 30.0f;
  float amount = 0.5f;
  float shakeTime = 0.3f;
  bool shakeX = false;
  bool shakeY = false;
};

/// Resource paths of the two sides' records.
inline constexpr std::string_view kPlayerFortressPath = "fortress/player";
inline constexpr std::string_view kEnemyFortressPath = "fortress/enemy";

/// Reads fortress records from JSON text; nothing (logged, naming `what`) when the text is
/// malformed or has no "levels" array.
std::optional<FortressData> ParseFortressData(std::string_view text,
                                              std::string_view what = "fortress records");
/// Loads and reads the records at `path`; nothing (logged) when they are missing or unusable.
std::optional<FortressData> LoadFortressData(const Resources& resources, std::string_view path);
/// The records of a side from the data folder (Services::Data()), or one built-in level when
/// they cannot be read.
FortressData FortressDataFor(HEALTH_CHARACTER side);

// Where things stand on the battlefield (world units). The field runs from kBattlefieldLeft to
// kBattlefieldRight, about one and a half screens at 16:9: the view opens on the player's
// fortress at the left end, and the player moves it right to see the fight and the enemy's
// fortress. The camera never shows anything beyond either end.
/// Height of the ground line of the battlefield.
inline constexpr float kGroundY = -3.0f;
inline constexpr float kBattlefieldLeft = -9.0f;
inline constexpr float kBattlefieldRight = 19.0f;
inline constexpr float kBattlefieldCentreX = (kBattlefieldLeft + kBattlefieldRight) * 0.5f;
/// How far each fortress stands in from its end of the field.
inline constexpr float kFortressInset = 2.2f;
inline constexpr float kPlayerFortressX = kBattlefieldLeft + kFortressInset;
inline constexpr float kEnemyFortressX = kBattlefieldRight - kFortressInset;
/// The spawner stands just in front of the enemy's fortress.
inline constexpr float kSpawnerX = kEnemyFortressX - 1.6f;
/// Height of the spawner above the ground (its ray cast finds the ground below).
inline constexpr float kSpawnerHeight = 2.0f;
/// The camera's half height at the design resolution (16:9); FixedCamera holds the visible
/// width of 2 × kCameraSize × 16/9 ≈ 17.8 on every screen shape.
inline constexpr float kCameraSize = 5.0f;
inline constexpr float kDesignAspect = 16.0f / 9.0f;
inline constexpr float kCameraHalfWidth = kCameraSize * kDesignAspect;
/// Where the camera opens: at the field's left end.
inline constexpr Vec2 kCameraPosition{kBattlefieldLeft + kCameraHalfWidth, 0.4f};
/// How far the ground strip reaches past each end of the field, so that nothing bare shows
/// even where the view cannot be held to the field (a screen far wider than the design).
inline constexpr float kGroundMargin = 12.0f;
/// Size of the floating-text pool.
inline constexpr int kFloatingTextPoolSize = 16;

// The steps, in the order BuildPlayingScene calls them.
/// The ground's collider and picture, the camera on the "Main Camera" node (held to the field
/// by a CameraController, its width by a FixedCamera), the background, which moves with it,
/// and the weather's wind: all in the look of the world of the level played
/// (GlobalValue::levelPlaying in the level table).
void AddBattlefieldScenery(Scene& scene);
/// The same for the given world.
void AddBattlefieldScenery(Scene& scene, int world);
/// Both fortresses, each with its side's records, a picture renderer and a collider on its
/// side's layer.
void AddFortresses(Scene& scene);
/// The wave spawner above the ground at the enemy side.
LevelEnemyManager& AddWaveSpawner(Scene& scene);
/// The floating-text manager with its template preloaded in the scene's pool (made here when
/// the scene has none).
FloatingTextManager& AddFloatingTexts(Scene& scene);
/// A full-screen black screen over everything, transparent until shown.
BlackScreenUI& AddBlackScreen(Scene& scene);

/// One fortress node of `side` at world x `x` standing on the ground.
TheFortrest& AddFortress(Scene& scene, HEALTH_CHARACTER side, float x, const FortressData& data);
/// The floating text object: a label that follows its world point, rises and fades.
TemplateRef FloatingTextTemplate();

}  // namespace rampart
