// A battle scene with the archer standing on a platform at the left, a battle controller in
// Playing, a sound manager and a ground line, for the archer's tests. Targets are the recording
// stand-ins of the projectile tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/game_manager.h"
#include "content/effect_templates.h"
#include "content/projectile_templates.h"
#include "content/sound_bank.h"
#include "defence/player_archer.h"
#include "platform/physics/collider_2d.h"
#include "projectiles/projectile_fixture.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/upgraded_character_parameter.h"

namespace rampart::testing {

/// Where the archer's feet are, and its fire point relative to them.
inline constexpr Vec2 kArcherFeet{-6.0f, 0.0f};
inline constexpr Vec2 kFireOffset{0.47f, 0.84f};

class ArcherTest : public ProjectileTest {
 protected:
  /// Builds the scene: ground at y −0.5 … 0, the archer facing right on it, then `stage`.
  /// Runs the first frame and starts the battle.
  void LoadArcher(std::function<void(Scene&)> stage = {},
                  std::function<void(Player_Archer&)> author = {}) {
    Load([&](Scene& s) {
      auto* manager = s.CreateNode("GameManager").AddScript<GameManager>();
      manager->layerGround = LayerMask::FromLayer(kLayerGround).Value();
      manager->layerEnemy = LayerMask::FromLayer(kLayerEnemy).Value();
      AddBox(s, "Ground", {0.0f, -0.25f}, {40.0f, 0.5f});
      archer = &BuildArcher(s);
      if (author) author(*archer);
      if (stage) stage(s);
    });
    loop.Step();
    GameManager::Instance->StartGame();
  }

  /// The archer as the game authors it, minus the pictures.
  static Player_Archer& BuildArcher(Scene& s) {
    SceneNode& node = s.CreateNode("PlayerArcher");
    node.SetLayer(kLayerPlayer);
    node.SetPosition({kArcherFeet.x, kArcherFeet.y + 0.01f, 0.0f});
    node.SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing right
    node.AddScript<BoxCollider2D>(Vec2{0.5f, 1.2f}, Vec2{0.0f, 0.6f});
    auto* move = node.AddScript<Controller2D>();
    move->collisionMask = LayerMask::FromLayer(kLayerGround);
    // Points are in the archer's own space: +x is its front (mirrored by the yaw).
    SceneNode& fire = s.CreateNode("fire", &node);
    fire.SetLocalPosition({-kFireOffset.x, kFireOffset.y, 0.0f});
    SceneNode& eye = s.CreateNode("checkPoint", &node);
    eye.SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto* detector = node.AddScript<CheckTargetHelper>();
    detector->targetLayer = LayerMask::FromLayer(kLayerEnemy);
    detector->detectDistance = 12.0f;
    detector->width = 6.0f;
    detector->checkPoint = &eye;
    auto* record = node.AddScript<UpgradedCharacterParameter>();
    record->ID = "TestArcher";
    record->rangeDamage = 42;

    auto* archer = node.AddScript<Player_Archer>();
    archer->startBehavior = STARTBEHAVIOR::WALK_RIGHT;
    archer->walkSpeed = 0.0f;
    archer->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
    archer->upgradedCharacterID = record;
    archer->checkTargetHelper = detector;
    archer->arrow = ProjectileTemplates::Arrow();
    archer->firePostion = &fire;
    archer->soundShoot = {GameSound("bowShoot1")};
    return *archer;
  }

  Vec2 FirePoint() const { return archer->firePostion->Position().XY(); }

  Player_Archer* archer = nullptr;
};

}  // namespace rampart::testing
