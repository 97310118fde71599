// The game's synthesised sounds, rendered once per run and shared by every scene that plays
// them (rendering a music loop takes a moment, so scenes must not redo it on every load).
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace rampart {

class SoundManager;

/// The named game sound, rendered on first use; "no clip" for an unknown name.
const AudioClip& GameSound(std::string_view name);

/// Fills every effect clip of `manager` with the game sound of the field's name, and its music
/// with `musicName`.
void FillSoundManagerClips(SoundManager& manager, std::string_view musicName);

}  // namespace rampart
