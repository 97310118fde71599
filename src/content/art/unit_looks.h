// The two-legged roster: each kind's figure (proportions, colours, head, clothes and gear), its
// resting stance and the way it attacks. The painting of frames lives in unit_art.
#pragma once

#include <string>
#include <vector>

#include "content/art/humanoid_rig.h"

namespace rampart::art {

enum class AttackStyle { Swing, Thrust, Bow, Gun, Throw, Cast, Smash };

/// Where a kind's attack leaves from, relative to its joints at the telling frame.
enum class FirePoint { None, BowGrip, Muzzle, ThrowHand, StaffGem, WeaponTip };

struct HumanKind {
  std::string name;
  HumanLook look;
  HumanPose stance;
  /// The pose the attack frames start from (the stance unless set otherwise).
  HumanPose attackStance;
  AttackStyle attack = AttackStyle::Swing;
  /// Name and number of frames of the attack animation ("attack"; the player's archer "shoot").
  std::string attackAnim = "attack";
  int attackFrames = 0;  // 0: all frames of the style
  bool burrows = false;  // has a rise-out-of-the-ground entrance
  float stride = 24.0f;
  float armSwing = 18.0f;
  bool swingFrontArm = true;
  FirePoint fire = FirePoint::WeaponTip;
  float weaponReach = 0.4f;  // from the near hand along the weapon, for the weapon-tip anchor
};

/// Every two-legged kind, enemies first, then the player's allies and the archer on the wall.
std::vector<HumanKind> HumanKinds();

}  // namespace rampart::art
