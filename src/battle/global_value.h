// GlobalValue: the game's one access point to its saved progress and to the few values that
// live only while the program runs. Every saved value is read from and written to the settings
// store at once (Services::Store()); nothing is kept here, so a purchase made in one scene is
// seen by the next read anywhere (the store answers reads from memory, so reading every frame
// is cheap).
//
// Saved values are static getter/setter pairs of the same name: `GlobalValue::SavedCoins()`
// reads, `GlobalValue::SavedCoins(250)` writes. Setters store the value unchanged.
#pragma once

#include <string>

namespace rampart {

class GlobalValue {
 public:
  // Store keys, shared with everything that reads the same values.
  static constexpr const char* kCoinsKey = "Coins";
  static constexpr const char* kLevelReachedKey = "LevelReached";
  static constexpr const char* kLevelStarsKeyPrefix = "LevelStars";
  static constexpr const char* kIsNewGameKey = "isNewGame";
  static constexpr const char* kUpgradeStrongWallKey = "UpgradeStrongWall";
  static constexpr const char* kStrongWallExtraKey = "StrongWallExtra";

  /// The player's coins ("Coins", default 200).
  static int SavedCoins();
  static void SavedCoins(int coins);

  /// The highest level passed, 0 for none ("LevelReached", default 0).
  static int LevelPass();
  static void LevelPass(int level);

  /// Stars earned on `level` ("LevelStars<level>", default 0).
  static int LevelStar(int level);
  /// Stores `stars` for `level`, overwriting an earlier (even a better) result.
  static void LevelStar(int level, int stars);

  /// Whether the game counts as new. Stored inverted: true is the integer 0 (or no key),
  /// false is 1.
  static bool isNewGame();
  static void isNewGame(bool isNew);

  /// Wall upgrades bought ("UpgradeStrongWall", default 0).
  static int UpgradeStrongWall();
  static void UpgradeStrongWall(int count);

  /// Extra fraction of fortress health from the wall upgrades ("StrongWallExtra", default 0).
  static float StrongWallExtra();
  static void StrongWallExtra(float extra);

  /// Item counters (defaults 1, 1, 0, 0).
  static int ItemDoubleArrow();
  static void ItemDoubleArrow(int count);
  static int ItemTripleArrow();
  static void ItemTripleArrow(int count);
  static int ItemPoison();
  static void ItemPoison(int count);
  static int ItemFreeze();
  static void ItemFreeze(int count);

  /// Days on which the native advertisement slots were last shown (default 0).
  static int lastDayShowNativeAd1();
  static void lastDayShowNativeAd1(int day);
  static int lastDayShowNativeAd2();
  static void lastDayShowNativeAd2(int day);
  static int lastDayShowNativeAd3();
  static void lastDayShowNativeAd3(int day);

 private:
  // The program-start values of the run's values below: one list for their initialisers and
  // for ResetRunValues.
  struct RunStart {
    static constexpr bool isFirstOpenMainMenu = true;
    static constexpr int levelPlaying = 1;
    static constexpr int finishGameAtLevel = 50;
    static constexpr bool isSound = true;
    static constexpr bool isMusic = true;
    static constexpr int worldPlaying = 1;
    static constexpr const char* WorldReached = "WorldReached";
  };

 public:
  // Values of this run only (not saved).
  /// The main menu has not been shown yet in this run.
  static inline bool isFirstOpenMainMenu = RunStart::isFirstOpenMainMenu;
  /// The level (1-based, across all worlds) chosen for the next or current battle.
  static inline int levelPlaying = RunStart::levelPlaying;
  /// The number of levels the game defines; the level table replaces it with its entry count.
  static inline int finishGameAtLevel = RunStart::finishGameAtLevel;
  /// Sound effects and music switched on.
  static inline bool isSound = RunStart::isSound;
  static inline bool isMusic = RunStart::isMusic;
  /// The world being played.
  static inline int worldPlaying = RunStart::worldPlaying;
  /// A key name held as a static string.
  static inline std::string WorldReached = RunStart::WorldReached;

  /// Puts every value of this run back to its program-start value (a fresh run, as tests
  /// need between cases); the saved values are left alone.
  static void ResetRunValues();
};

}  // namespace rampart
