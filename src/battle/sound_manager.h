// SoundManager: plays a scene's music and sound effects through two outputs of its own, a
// looping music output and a one-shot effect output whose effects may overlap. The rest of the
// game reaches it through the static operations and the public clip fields of Instance
// (`SoundManager::Instance->soundVictory`). The sound and music switches are
// GlobalValue::isSound / isMusic; volumes are not saved.
#pragma once

#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace rampart {

class AudioSource;

class SoundManager : public Script {
 public:
  /// The sound manager of the scene now loaded; null when the scene has none.
  static inline SoundManager* Instance = nullptr;

  // The scene's music, started on the first frame.
  AudioClip musicsGame;
  float musicsGameVolume = 0.5f;

  // Shared effect clips, named by their use.
  AudioClip beginSoundInMainMenu;
  AudioClip soundClick;
  AudioClip coinCollect;
  AudioClip soundVictory;
  AudioClip soundFail;
  AudioClip soundPause;
  AudioClip soundShowStagePanel;
  AudioClip soundPurchased;
  AudioClip soundUpgrade;
  AudioClip soundNotEnoughCoin;
  AudioClip soundVictoryPanel;
  AudioClip soundStar1;
  AudioClip soundStar2;
  AudioClip soundStar3;
  AudioClip BTsoundOpen;
  AudioClip BTsoundHide;
  AudioClip BTsoundUseBoost;
  AudioClip soundTimeUp;
  AudioClip soundTimeDown;
  AudioClip buyCharacter;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Volume of the music output (0 … 1); 0 without a sound manager.
  static float MusicVolume();
  static void MusicVolume(float volume);
  /// Volume of the effect output (0 … 1). At 0 every later effect is silent.
  static float SoundVolume();
  static void SoundVolume(float volume);

  /// Plays `clip` once at the effect output's volume. Does not look at isSound: the sound
  /// switch works through SoundVolume = 0.
  static void PlaySfx(const AudioClip& clip);
  /// Plays `clip` once at SoundVolume × volume, unless isSound is off.
  static void PlaySfx(const AudioClip& clip, float volume);
  /// A uniformly chosen clip of `clips`, as PlaySfx(clip); nothing for an empty list.
  static void PlaySfx(std::span<const AudioClip> clips);
  static void PlaySfx(std::span<const AudioClip> clips, float volume);

  /// Makes `clip` the music and starts it from the beginning; the volume stays.
  static void PlayMusic(const AudioClip& clip);
  /// As PlayMusic(clip), first setting the music volume to `volume`, or to 0 when isMusic is
  /// off.
  static void PlayMusic(const AudioClip& clip, float volume);

  /// PlaySfx(soundClick).
  static void Click();
  /// For binding to buttons: plays this manager's soundClick.
  void ClickBut();
  /// Mutes (true) or unmutes (false) the music; the music keeps running silently.
  static void PauseMusic(bool isPause);

 private:
  void PlayEffect(const AudioClip& clip);
  void PlayEffect(const AudioClip& clip, float volume);
  void PlayOnMusic(const AudioClip& clip);
  void PlayOnMusic(const AudioClip& clip, float volume);
  static SoundManager* MusicManager(const char* operation);

  AudioSource* musicAudio_ = nullptr;
  AudioSource* soundFx_ = nullptr;
};

}  // namespace rampart
