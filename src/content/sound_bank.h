// The game's synthesised sounds, rendered once per run and shared by every scene that plays
// them (rendering a music loop takes a moment, so scenes must not redo it on every load).
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace rampart {

class SoundManager;

/// The named game sound, rendered on first use (or taken from PrepareGameSounds' work, waiting
/// for it when needed); "no clip" for an unknown name.
const AudioClip& GameSound(std::string_view name);

/// The music of a battle.
inline constexpr std::string_view kBattleMusic = "musicBattle";

/// Starts rendering every sound effect and the battle's music on worker threads, so that a
/// battle built later finds them ready instead of rendering them while the player waits (the
/// game calls it first thing, before opening its window). Other music is rendered when asked
/// for. Main thread; later calls do nothing.
void PrepareGameSounds();

/// Fills every effect clip of `manager` with the game sound of the field's name, and its music
/// with `musicName`.
void FillSoundManagerClips(SoundManager& manager, std::string_view musicName);

}  // namespace rampart
