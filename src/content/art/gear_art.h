// Drawing pieces shared by the unit, projectile and effect painters: eyes and mouths, hand
// weapons, shields, bows, guns, bombs and arrows. Every piece is drawn in world units at the
// canvas's current transform; "angle" is counter-clockwise from +x (the facing direction).
#pragma once

#include "content/art/painter.h"

namespace rampart::art {

/// Face states used by the head painters (HumanPose::face).
enum FaceState : int { kFaceCalm = 0, kFaceFierce = 1, kFaceHurt = 2, kFaceDead = 3 };

/// An eye looking forward: white, iris and pupil; squeezed shut when hurt, a cross when dead;
/// `fierce` slants a brow down towards the front.
void DrawEye(Canvas& c, Vec2 center, float radius, int face, Color iris, bool brow = true,
             Color browColor = Color::Hex(0x2a1c14));
/// A small glowing eye (skeleton sockets, imps).
void DrawGlowEye(Canvas& c, Vec2 center, float radius, Color glow);
/// A mouth at `center` of the given width: a grin, a bared-teeth snarl (fierce), an open "o"
/// (hurt) or slack (dead).
void DrawMouth(Canvas& c, Vec2 center, float width, int face, bool teeth);

/// Sword or dagger in a hand: grip, cross-guard and a pointed blade of `length`.
void DrawSword(Canvas& c, Vec2 hand, float angle, float length, float width, Color blade);
/// Axe: wooden haft through the hand and a crescent blade near its far end.
void DrawAxe(Canvas& c, Vec2 hand, float angle, float haft, float bladeSize);
/// Spiked wooden club; `length` from the hand, `thickness` at the head.
void DrawClub(Canvas& c, Vec2 hand, float angle, float length, float thickness);
/// Spear: shaft from `back` behind the hand to `forward` ahead, leaf head and a tassel.
void DrawSpear(Canvas& c, Vec2 hand, float angle, float back, float forward, Color tassel);
/// Pitchfork (imp): shaft and three prongs.
void DrawPitchfork(Canvas& c, Vec2 hand, float angle, float back, float forward);
/// Bow held at `grip`, bending away from the archer; the string meets `pull` when drawn
/// (draw > 0), an arrow lies on the string when `arrow`.
void DrawBow(Canvas& c, Vec2 grip, float halfHeight, float draw, Vec2 pull, bool arrow, Color wood);
/// Musket: stock at the hand, barrel forward of it; `flash` 0 … 1 draws fire and smoke at the
/// muzzle. Returns the muzzle point.
Vec2 DrawMusket(Canvas& c, Vec2 hand, float angle, float length, float flash);
/// Staff with a skull and a glowing gem on top; returns the gem's centre.
Vec2 DrawStaff(Canvas& c, Vec2 hand, float angle, float up, float down, float glow, Color gem);
/// Round bomb with a fuse and, when lit, a spark (`spark` 0 … 1 turns the spark's shape).
void DrawBomb(Canvas& c, Vec2 center, float radius, float fuseAngle, float spark, bool lit = true);
/// Kite shield (knightly) with a cross, or a round shield with a boss.
void DrawKiteShield(Canvas& c, Vec2 center, float height, float angle, Color field, Color charge);
void DrawRoundShield(Canvas& c, Vec2 center, float radius, Color field, Color rim);
/// Quiver on the back with fletchings showing.
void DrawQuiver(Canvas& c, Vec2 top, Vec2 bottom, Color leather);
/// Arrow from `tail` to `tip` (fletching at the tail, steel head at the tip).
void DrawArrow(Canvas& c, Vec2 tail, Vec2 tip, float scale, Color fletch);

}  // namespace rampart::art
