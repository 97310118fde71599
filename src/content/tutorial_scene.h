// The scene "Tutorial": a short guided first battle. It is the battle scene built by the
// battle's own builders for the rules of level 1 (its waves and mana), with a TutorialGuide on
// the HUD that walks the player through the controls (watch the archer, drag the view, summon
// an ally, speed up, win), and with these changes: the battle does not count for the saved
// progress (no level passed, no stars stored), the enemy's fortress is a small one
// (kTutorialEnemyFortressHealth), the battle's own hints give way to the guide, the titles read
// "TUTORIAL", and the victory panel's next button starts the next level to play in the real
// battle scene.
#pragma once

#include <string_view>

#include "platform/core/scene_manager.h"

namespace rampart {

class Scene;
class TutorialGuide;

inline constexpr std::string_view kTutorialSceneName = "Tutorial";
inline constexpr int kTutorialSceneBuildIndex = 3;
/// The level whose rules the tutorial battle plays.
inline constexpr int kTutorialRulesLevel = 1;
/// The most health the tutorial's enemy fortress has, so its last step stays short.
inline constexpr float kTutorialEnemyFortressHealth = 800.0f;

/// "Tutorial", build index 3, built by BuildTutorialScene.
SceneDefinition TutorialSceneDefinition();
void BuildTutorialScene(Scene& scene);

/// The tutorial's changes to a built battle scene, and its guide (also used by tests).
TutorialGuide* SetUpTutorialBattle(Scene& scene);

/// The next level to play: one above the level reached, within the levels the game defines.
int NextLevelToPlay();

}  // namespace rampart
