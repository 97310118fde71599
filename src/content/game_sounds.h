// The game's sounds, synthesised from recipes at start-up: interface sounds, battle effects and
// looping music. Names are stable; content code asks for them by name.
#pragma once

#include <span>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace rampart {

/// Every name MakeGameSound knows, in a fixed order.
std::span<const std::string_view> GameSoundNames();

/// True for the names of looping music clips.
bool IsGameMusic(std::string_view name);

/// The recipe of a named sound; false when the name is unknown.
bool GameSoundRecipe(std::string_view name, SoundRecipe& recipe);

/// Renders the named sound into a clip of that name; "no clip" (and a warning) for an unknown
/// name.
AudioClip MakeGameSound(std::string_view name);

}  // namespace rampart
