/*
 * Turns the saved progress into the look of one level button and starts the chosen level on a tap.
 * Start compares the level with the level reached, then sets the stars, one marker and the
 * button's interactable flag to match. Both Play overloads record the level before they load a
 * scene.
 */
#include "frontend/level.h"

#include <algorithm>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "frontend/map_controller_ui.h"
#include "frontend/map_scene_loader.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr std::string_view kBattleSceneName = "Playing";

void Show(const NodeRef& node, bool shown) {
  if (SceneNode* n = node.Get()) n->SetActive(shown);
}

}  // namespace

// With levelPass 4, level 5 is unlocked and level 6 is not; with nothing passed, level 1 is open.
bool Level::IsUnlocked(int level, int levelPass, bool isUnlock) {
  // In 64 bits: a level reached near the integer limit must not wrap round to "locked".
  return isUnlock || static_cast<long long>(std::max(0, levelPass)) + 1 >= level;
}

bool Level::IsNext(int level, int levelPass) {
  return static_cast<long long>(std::max(0, levelPass)) + 1 == level;
}

int Level::ClampStars(int stars) {
  return std::clamp(stars, 0, 3);
}

void Level::Start() {
  if (level > GlobalValue::finishGameAtLevel) {
    look_ = LevelLook::Hidden;
    Node().SetActive(false);
    return;
  }
  if (Text* label = numberTxt.Get()) label->text = std::to_string(level);

  const int levelPass = GlobalValue::LevelPass();
  const bool unlocked = IsUnlocked(level, levelPass, isUnlock);
  const int stars = unlocked ? ClampStars(GlobalValue::LevelStar(level)) : 0;
  starsShown_ = stars;
  Show(star1, stars > 0);
  Show(star2, stars > 1);
  Show(star3, stars > 2);

  // Everything is hidden first, so the branches below need only turn on what belongs to their
  // look, whatever the scene had switched on.
  for (const NodeRef* marker : {&imgLock, &imgOpen, &imgPass, &starGroup})
    Show(*marker, false);
  // A level opened by isUnlock beyond the next one fails IsNext and so takes the passed look.
  if (unlocked && IsNext(level, levelPass)) {
    look_ = LevelLook::Next;
    Show(imgOpen, true);
    if (auto* map = GetScene().FindScript<MapControllerUI>()) map->SetCurrentWorld(world);
  } else if (unlocked) {
    look_ = LevelLook::Passed;
    Show(imgPass, true);
    Show(starGroup, true);
  } else {
    look_ = LevelLook::Locked;
    Show(imgLock, true);
  }
  if (auto* button = Node().GetScript<Button>()) button->interactable = unlocked;
}

void Level::Play() {
  // Stored before the load, so that the scene being loaded can read which level was chosen.
  GlobalValue::levelPlaying = level;
  SoundManager::Click();
  LoadScene(kBattleSceneName);
}

void Level::Play(std::string _levelSceneName) {
  GlobalValue::levelPlaying = level;
  SoundManager::Click();
  LoadScene(_levelSceneName);
}

void Level::LoadScene(std::string_view sceneName) {
  LoadSceneFromMap(sceneName);
}

}  // namespace rampart
