// GameMode: the game-wide settings that outlive every scene: the wall upgrade's coin price,
// the design resolution the battle camera is fitted to (FixedCamera), the target frame rate,
// and a smoothed real frame time. It also wipes all progress (ResetDATA).
//
// Its developer tools work only in a developer's game (started with --dev), so that a stray
// key never changes a player's progress: with Left Control held, U opens every level (the
// level table's last, or LevelReached 999 without a table) and goes back to the first scene, R
// wipes everything (ResetDATA), G adds 999999 coins and A sets LevelReached to 999999; and the
// frame-time read-out of FPSDisplay is drawn at the top left while `showInfor` is set. These
// Control shortcuts are handled here only; the battle's GameManager reloads on R alone.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class GameMode : public Script {
 public:
  /// The settings made last; null when none exists.
  static inline GameMode* Instance = nullptr;

  /// Coin price of one wall level in the shop.
  int upgradeFortressPrice = 1000;
  /// Draw the frame-time read-out (developer's game only).
  bool showInfor = true;
  /// The design resolution; its width ÷ height sizes the battle camera.
  Vec2 resolution{1280.0f, 720.0f};
  /// Target frame rate asked of the engine on the first frame.
  int setFPS = 60;

  /// Coins the developer's Ctrl+G adds, and the levels Ctrl+U and Ctrl+A open.
  static constexpr int kDeveloperCoins = 999999;
  static constexpr int kUnlockLevel = 999;
  static constexpr int kUnlockEverything = 999999;

  /// Becomes Instance; the node survives scene loads.
  void Awake() override;
  /// Keeps the node across loads again and sets the target frame rate.
  void Start() override;
  /// Smooths the frame time; the developer shortcuts.
  void Update() override;
  /// The frame-time read-out in a developer's game.
  void OnGUI() override;
  void OnDestroy() override;

  /// Deletes every key of the settings store, then loads the scene of build index 0.
  void ResetDATA();

  /// resolution.x ÷ resolution.y; 16 ÷ 9 (with one warning) when either is not a positive
  /// number.
  float DesignAspect() const;
  /// The smoothed real frame time in seconds.
  float SmoothedDeltaTime() const { return deltaTime; }

 private:
  void DeveloperShortcuts();

  float deltaTime = 0.0f;
  mutable bool warnedResolution_ = false;
};

}  // namespace rampart
