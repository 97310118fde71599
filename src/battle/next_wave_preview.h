// NextWavePreview: the HUD's look at the wave to come. It shows each enemy kind of the next wave
// of the spawner (LevelEnemyManager) as a small picture with its count, and the whole seconds
// until the wave's first enemy appears. It asks the spawner every frame but writes its labels
// only when what they show changes: the kinds when the next wave changes, the countdown when
// its whole second changes. With no wave to come the preview's content is hidden.
#pragma once

#include <functional>
#include <vector>

#include "battle/level_wave.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Image;
class Text;

class NextWavePreview : public Script {
 public:
  /// One kind's place: its node (hidden when unused), picture and count.
  struct Slot {
    NodeRef node;
    ScriptRef<Image> icon;
    ScriptRef<Text> count;
  };
  /// An enemy kind of a wave and how many of it the wave sends.
  struct KindCount {
    TemplateRef kind;
    int count = 0;
  };

  /// The places for the kinds, left to right; a wave with more kinds shows the first ones.
  std::vector<Slot> slots;
  /// The countdown label ("5s").
  ScriptRef<Text> countdownTxt;
  /// Shown while a wave is to come.
  NodeRef content;
  /// The picture of an enemy kind; an empty function or an invalid sprite leaves the slot's
  /// picture as it is.
  std::function<Sprite(const NodeTemplate&)> kindIcon;

  /// Hides the content until a wave is known.
  void Start() override;
  /// Follows the spawner's next wave and countdown, after the frame's routines have run (so a
  /// release shows in its own frame).
  void LateUpdate() override;

  /// The kinds of `wave` in the order they first come, with their counts (groups of the same
  /// template add up; groups without a template or enemies are left out).
  static std::vector<KindCount> KindsOf(const EnemyWave& wave);
  /// The countdown shown for `seconds` left: whole seconds, rounded up (0.2 s shows 1).
  static int WholeSeconds(float seconds);

  /// What the preview shows now: the wave's index (-1 for none), its kinds, the countdown.
  int ShownWave() const { return shownWave_; }
  const std::vector<KindCount>& ShownKinds() const { return kinds_; }
  int ShownSeconds() const { return shownSeconds_; }

 private:
  void ShowWave(int wave);
  void ShowSeconds(int seconds);

  int shownWave_ = -2;  // nothing shown yet (-1 is "no wave")
  int shownSeconds_ = -1;
  std::vector<KindCount> kinds_;
};

}  // namespace rampart
