// UiSystem: the scene's screen-space UI. Once a frame the RenderSystem asks it to handle the
// pointer (before anything is drawn) and then to draw the canvases over the sprites.
//
// Pointer rules: the primary pointer button (mouse button 0 or the first touch) goes to the
// topmost thing under it that catches the pointer: a raycast-target graphic or a control's
// own rectangle, inside canvas groups that block raycasts, walking canvases in draw order. If
// that thing belongs to a control (on the control's node or below it), the control gets the
// press if it is interactable; a non-interactable control or a plain graphic on top stops the
// press. A click is a press and a release over the same control, which must still be
// interactable at the release. A tap inside one frame counts as press then release. The
// control the pointer rests over is hovered (looked up again whenever the pointer moves or a
// button goes down or up); drawing applies each control's state scale (Selectable).
//
// Created by the first canvas, graphic or control enabled in the scene.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/scene_system.h"
#include "platform/render/pixel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace rampart {

class Scene;
class Canvas;
class CanvasGroup;
class Graphic;
class RenderBackend;

class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene);

  /// Reads the pointer from Input, sends presses, drags, releases and clicks, then updates
  /// the controls' tints and sliders' parts.
  void HandlePointer(PixelSize screen);
  /// Draws every root canvas of the scene in (sortingOrder, creation) order.
  void Draw(RenderBackend& backend, PixelSize screen);

  /// The control that a press at the screen point would reach (null when none would).
  Selectable* ControlAt(Vec2 screen);
  /// True when something of the UI catches the pointer at the screen point (a control or a
  /// blocking graphic), so world input there should be ignored.
  bool IsPointerOverUi(Vec2 screen);
  /// The control held down now, if any.
  Selectable* PressedControl() const { return pressed_.Get(); }
  /// The interactable control the pointer rests over, if any.
  Selectable* HoveredControl() const { return hovered_.Get(); }

  void OnNodeDestroyed(SceneNode& node) override { parts_.erase(&node); }

 private:
  struct Hit {
    UiLayout layout;
    Selectable* owner;
  };
  struct HitResult {
    bool hit = false;
    Selectable* owner = nullptr;
  };
  // The UI scripts of a node, found once: looking them up by type on every node twice a frame
  // would cost more than the drawing. A node's scripts are only ever added to, so the count
  // tells when to look again.
  struct NodeParts {
    size_t scriptCount = 0;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Selectable* selectable = nullptr;
    std::array<Graphic*, 4> graphics{};
    int graphicCount = 0;
  };

  void GatherCanvases();
  void CollectHits(PixelSize screen);
  HitResult Resolve(Vec2 screen) const;
  void Press(Vec2 screen);
  void Release(Vec2 screen);
  void UpdateHover(Vec2 screen);
  void RefreshControls();
  const NodeParts& PartsOf(const SceneNode& node);
  // `drawn`: the walk that draws, which applies the controls' state scales.
  template <class Visit>
  void Walk(SceneNode& node, UiLayout layout, float alpha, bool blocks, Selectable* owner,
            bool drawn, Visit& visit);
  template <class Visit>
  void WalkCanvases(PixelSize screen, bool drawn, Visit& visit);

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  std::vector<Hit> hits_;
  std::unordered_map<const SceneNode*, NodeParts> parts_;
  ScriptRef<Selectable> pressed_;
  ScriptRef<Selectable> hovered_;
  Vec2 lastPointer_{-1.0f, -1.0f};
};

}  // namespace rampart
