/*
 * Turns the settings store's latest notice into a timed banner. Update compares serial numbers to
 * detect a new notice, sets the text and restarts the clock; OnGUI derives the opacity from that
 * clock and draws. An empty text_ is the shared sign that nothing is on show, so both stop early
 * on it.
 */
#include "frontend/save_notice.h"

#include <algorithm>

#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/gui.h"
#include "platform/engine/services.h"
#include "platform/render/render_backend.h"

namespace rampart {
namespace {

// The banner fades out over its last half second.
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void SaveNotice::Awake() {
  Instance = this;
  Node().KeepAcrossLoads();
}

void SaveNotice::OnDestroy() {
  // Only the notice that is the current Instance clears the pointer, so destroying another one
  // leaves it valid.
  if (Instance == this) Instance = nullptr;
}

std::string SaveNotice::TextFor(SettingsStore::NoticeKind kind) {
  // The English wording is the key of the translation table.
  switch (kind) {
    case SettingsStore::NoticeKind::kNotSavingDiskFull:
      return PelmoLocalizedText::GetLocalizedValue(
          "The disk is full: your progress will not be saved until space is freed.");
    case SettingsStore::NoticeKind::kNotSaving:
      return PelmoLocalizedText::GetLocalizedValue(
          "Your progress cannot be saved: the save file cannot be written.");
    case SettingsStore::NoticeKind::kSavingAgain:
      return PelmoLocalizedText::GetLocalizedValue("Your progress is being saved again.");
    case SettingsStore::NoticeKind::kRestoredFromBackup:
      return PelmoLocalizedText::GetLocalizedValue(
          "Your save was damaged and has been restored from its latest backup.");
    case SettingsStore::NoticeKind::kNone:
      break;
  }
  // The empty text for kNone makes Update take down a banner that is still up.
  return {};
}

void SaveNotice::Update() {
  const SettingsStore::Notice& notice = Services::Store().LatestNotice();
  // The serial is compared, not the kind, so a repeat of the same kind under a new serial shows
  // again.
  if (notice.serial != seenSerial_) {
    seenSerial_ = notice.serial;
    text_ = TextFor(notice.kind);
    shownFor_ = 0.0f;
    // Returning here keeps the current frame's time from being counted against the new banner.
    return;
  }
  if (text_.empty()) return;
  shownFor_ += Time::UnscaledDeltaTime();
  if (shownFor_ >= showSeconds) text_.clear();
}

void SaveNotice::OnGUI() {
  RenderBackend* renderer = Services::Renderer();
  if (text_.empty() || !renderer) return;
  const PixelSize size = renderer->OutputSize();
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  // With showSeconds at 6, the opacity stays 1 until 5.5 seconds; at 5.75 it is 0.25 / 0.5 = 0.5.
  const float opacity = std::clamp((showSeconds - shownFor_) / kFadeSeconds, 0.0f, 1.0f);
  // Below the battle's top row of counters and buttons, clear of every control.
  const Rect band{0.0f, h * 0.28f, w, h * 0.085f};
  Gui::Box(band, Color::Hex(0x2a1410).WithAlpha(0.85f * opacity));
  Gui::Box({band.x, band.y + band.height - 3.0f, band.width, 3.0f},
           Color::Hex(0xffd24a).WithAlpha(opacity));
  GuiStyle style;
  style.fontSize = FittedFontSize(*renderer, std::max(12, static_cast<int>(h * 0.035f)), w * 0.94f);
  style.alignment = TextAlign::Center;
  style.textColor = Color::Hex(0xfff4d6).WithAlpha(opacity);
  style.fontStyle = FontStyle::Bold;
  Gui::Label(band, text_, style);
}

int SaveNotice::FittedFontSize(RenderBackend& renderer, int wanted, float width) {
  // Measured once per text and screen width, not every frame the banner shows.
  if (fittedText_ != text_ || fittedWidth_ != width || fittedWanted_ != wanted) {
    fittedText_ = text_;
    fittedWidth_ = width;
    fittedWanted_ = wanted;
    const float measured =
        renderer.MeasureText(text_, static_cast<float>(wanted), FontStyle::Bold).x;
    // Scales in proportion to the overshoot: 40 wanted, 1200 measured and 900 available give 30.
    // The floor of 10 wins over fitting, so a very long text can still be wider than the band.
    fittedSize_ = measured > width && measured > 0.0f
                      ? std::max(10, static_cast<int>(wanted * width / measured))
                      : wanted;
  }
  return fittedSize_;
}

SaveNotice* SaveNotice::AddTo(Scene& scene) {
  // Instance is set only in Awake, so the scene is searched as well for a notice that has not set
  // it.
  if (Instance || scene.FindScript<SaveNotice>(true)) return nullptr;
  return scene.CreateNode("SaveNotice").AddScript<SaveNotice>();
}

}  // namespace rampart
