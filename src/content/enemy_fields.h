// The authored fields of a combat unit (Enemy) as data: one table names every field a unit
// record may set ("walkSpeed", "hitFX", …), and the functions below copy, read and write a
// unit's fields through it, so that a field added to the table is copied, read and written
// everywhere at once. See data/units/README.md for the names and defaults.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/resources/json_util.h"

namespace rampart {

class Enemy;

/// Copies every authored field of `from` onto `to` (not the upgrade record: each clone has its
/// own), so that a clone starts exactly as authored.
void CopyEnemyFields(const Enemy& from, Enemy& to);
/// Sets the members of `object` that name authored Enemy fields; the others keep their values.
/// Enumerations are read by name ("MELEE") or number; effect templates by name
/// (EffectTemplates); sounds by game sound name. Every number has a range (see the bounds table
/// in the source and data/units/README.md); one outside it keeps the field's value. Faults are
/// logged naming `what`.
void ReadEnemyFields(const json_util::Json& object, Enemy& enemy, std::string_view what);
/// Every authored field of `enemy` as a JSON object (template and sound fields by name).
json_util::Json WriteEnemyFields(const Enemy& enemy);

/// How far from a unit's feet its authored points and offsets may lie (world units, each axis).
inline constexpr json_util::FloatRange kUnitPointRange{-100.0f, 100.0f};

/// Reads `value` as [x, y] of numbers within `range` into `out`; false (with a warning naming
/// `what`, `out` unchanged) otherwise.
bool ReadVec2(const json_util::Json& value, Vec2& out, const std::string& what,
              json_util::FloatRange range = kUnitPointRange);

}  // namespace rampart
