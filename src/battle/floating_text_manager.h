// Floating texts: short labels (damage numbers, coin gains) shown over a point of the battlefield.
// FloatingTextManager takes a pooled text object (its FloatingText template must be preloaded in
// the scene's SpawnSystemHelper), puts it into the battle menu's canvas and switches it on; the
// FloatingText script on the object keeps the label over its world point while the camera moves,
// and FloatingTextMotion (the template's own animation) makes it rise, fade and switch off.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/core/script.h"

namespace rampart {

class Text;
class RectTransform;
class CanvasGroup;
class SceneNode;

/// The yellow of damage numbers: (1, 235/255, 4/255, 1).
inline constexpr Color kFloatingTextYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

/// One text to show: message, offset from the owner (world units), colour and font size
/// (−1: the text object's default).
struct FloatingTextParameter {
  std::string message = "MESSAGE";
  Vec2 localTextOffset{0.0f, 1.0f};
  Color textColor = kFloatingTextYellow;
  int fontSize = -1;
};

/// The script on the pooled text object: the label and the world point it follows.
class FloatingText : public Script {
 public:
  /// The label (on this node or a child), set by the template.
  ScriptRef<Text> floatingText;
  /// Font size used when −1 is asked for.
  int defaultFontSize = 18;

  /// Colour, text and followed world point of the label; `fontSize` −1 takes defaultFontSize.
  void SetText(std::string_view text, Color color, Vec2 worldPos, int fontSize = -1);
  /// Keeps the node over its world point as the main camera sees it (after the camera moved).
  void LateUpdate() override;

  Vec2 CurrentPos() const { return currentPos_; }

 private:
  Vec2 currentPos_;
};

/// The template's animation: the label rises by `rise` canvas units over `duration` seconds of
/// game time, fades out over the last part, and the object switches itself off at the end.
class FloatingTextMotion : public Script {
 public:
  /// The part that rises (a child, so the followed point stays put) and the group that fades.
  ScriptRef<RectTransform> label;
  ScriptRef<CanvasGroup> group;
  float duration = 1.0f;
  float rise = 60.0f;
  /// Fraction of the duration after which the fade begins.
  float fadeFrom = 0.5f;

  void OnEnable() override;
  void Update() override;
  /// Starts the animation again (a text object reused while it is still showing).
  void Restart();
  float Elapsed() const { return elapsed_; }

 private:
  void Apply();

  float elapsed_ = 0.0f;
};

class FloatingTextManager : public Script {
 public:
  /// The manager of the scene; set at creation.
  static inline FloatingTextManager* Instance = nullptr;

  /// The text object's template; it must be preloaded in the scene's pool.
  TemplateRef FloatingText;

  void Awake() override;
  void OnDestroy() override;

  /// Shows `message` at ownerPosition + localOffset (world) in `textColor`; `fontSize` −1 takes
  /// the text object's default. Without a template the error "Need place FloatingText to
  /// GameManage object" is logged and nothing is shown.
  void ShowText(std::string_view message, Vec2 localOffset, Color textColor, Vec2 ownerPosition,
                int fontSize = -1);
  /// The same with the record's message, offset and colour, always at the default font size.
  void ShowText(const FloatingTextParameter& para, Vec2 ownerPosition);

 private:
  /// The UI node the texts go under: the battle menu's node, else the first canvas's.
  SceneNode* TextParent() const;
};

}  // namespace rampart
