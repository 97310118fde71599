// The battle scene's allies: the spawn point (CharacterManager) at the player's fortress on the
// ground line, and one summon button (BuyCharacterBtn) per ally of the ally list (AllyRoster) in
// the summon row along the bottom of the battle HUD, left to right. Each button is drawn by our
// own pictures (summon_button_art.h):
//
//   Summon<Kind>     the grey card face (Image), CanvasGroup, Button, the ally's upgrade record
//                    (UpgradedCharacterParameter) and BuyCharacterBtn
//     Fill           the ready card face, filled from the bottom as the cooldown runs
//     Portrait       the ally's head and shoulders
//     Number         allies alive / max
//     PriceBand      the mana drop and the price (or "LOCKED")
//     Poison, Freeze the weapon-effect badges
//     Lock           a veil with a padlock and the unlock level, while locked
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace rampart {

class BuyCharacterBtn;
class CharacterManager;
class Scene;
class SceneNode;
struct AllyRecord;

/// Size of one summon button (canvas units) and the gap between neighbours.
inline constexpr Vec2 kSummonButtonSize{100.0f, 112.0f};
inline constexpr float kSummonButtonGap = 12.0f;
/// Name of the spawn point's node.
inline constexpr std::string_view kCharacterSpawnName = "CharacterManager";

/// The battle scene step, after AddFortresses and AddBattleMenus: the allies' shots and effects
/// in the scene's pool, the spawn point and the summon buttons.
void AddAllies(Scene& scene);
/// The spawn point at the player's fortress (its node's x when the scene has one), on the ground.
CharacterManager& AddCharacterSpawnPoint(Scene& scene);
/// One summon button for `ally`, the `index`-th of `row` from the left.
BuyCharacterBtn& AddSummonButton(SceneNode& row, const AllyRecord& ally, int index);

}  // namespace rampart
