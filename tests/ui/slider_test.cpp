// Slider values, their notifications, the parts that show them and dragging.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/slider.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::ExpectRect;
using testing::UiScene;

// A 300 × 30 bar at canvas (100, 100): screen x 100–400, y 590–620, with a fill stretched
// over it and a 10-unit handle.
class SliderTest : public ::testing::Test {
 protected:
  // The parts are children of the bar, so their rectangles follow it. A sizeDelta of 0 adds
  // nothing to the span the slider gives the fill, and the centred pivot makes the handle's
  // ScreenPosition its middle.
  SliderTest() {
    RectTransform* bar = ui.Element(nullptr, "Bar", {100, 100}, {300, 30});
    slider = bar->Node().AddScript<Slider>();
    fill = ui.Panel(&bar->Node(), "Fill", {}, {}, Color::Green());
    RectTransform* fillRect = fill->Node().GetScript<RectTransform>();
    fillRect->pivot = {0.5f, 0.5f};
    fillRect->sizeDelta = {0, 0};
    handle = ui.Element(&bar->Node(), "Handle", {}, {10, 0});
    handle->pivot = {0.5f, 0.5f};
    slider->fillRect = fillRect;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }

  // Read from the transform rather than from draw commands, so it shows a new value before any
  // frame runs.
  Rect FillOnScreen() { return fill->Node().GetScript<RectTransform>()->ScreenRect(); }

  UiScene ui;
  Slider* slider = nullptr;
  Image* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

// 0.45f / 0.9f is 0.5, so the second call changes nothing and is not reported. 3 is held to 1 and
// -1 to 0; NaN adds no report and the value stays 0.
TEST_F(SliderTest, ValuesAreClampedAndEachChangeIsReportedOnce) {
  slider->SetValue(0.45f / 0.9f);
  slider->SetValue(0.5f);
  slider->SetValue(3.0f);
  slider->SetValue(-1.0f);
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f}));
  EXPECT_EQ(slider->Value(), 0.0f);
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(slider->Value(), 0.25f);
  EXPECT_EQ(changes.size(), 3u);
}

// 12.6 rounds to 13, and (13 - 10) / (20 - 10) gives 0.3. With minimum and maximum equal there is
// no width to divide by, and the normalized value is 0.
TEST_F(SliderTest, RangeAndWholeNumbers) {
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->wholeNumbers = true;
  slider->SetValue(12.6f);
  EXPECT_EQ(slider->Value(), 13.0f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
  slider->SetNormalizedValue(0.5f);
  EXPECT_EQ(slider->Value(), 15.0f);
  slider->maxValue = 10;  // an empty range
  EXPECT_EQ(slider->NormalizedValue(), 0.0f);
}

// Half of the 300-wide bar is 150, which puts the handle at x 250. From right to left, 0.25 fills
// 75 units ending at 400, so fill and handle meet at 325. Bottom to top, the lower 15 of 30 units
// are screen y 605–620.
TEST_F(SliderTest, TheFillAndTheHandleShowTheValue) {
  slider->SetValue(0.5f);
  ExpectRect(FillOnScreen(), 100, 590, 150, 30);
  EXPECT_NEAR(handle->ScreenPosition().x, 250, 1e-3f);
  ui.h.Step();
  ExpectRect(ui.Commands(DrawType::FillRect).at(0).rect, 100, 590, 150, 30);

  slider->direction = SliderDirection::RightToLeft;
  slider->SetValue(0.25f);
  ExpectRect(FillOnScreen(), 325, 590, 75, 30);
  EXPECT_NEAR(handle->ScreenPosition().x, 325, 1e-3f);

  slider->direction = SliderDirection::BottomToTop;
  slider->SetValue(0.5f);
  ExpectRect(FillOnScreen(), 100, 605, 300, 15);
}

// The fill's rectangle keeps the bar's full width and only the drawn part shrinks: 0.3 × 300 = 90.
TEST_F(SliderTest, AFilledImageAsTheFillTakesTheValueAsItsFillAmount) {
  fill->type = ImageType::Filled;
  fill->Node().GetScript<RectTransform>()->Stretch();
  slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.3f);
  ExpectRect(FillOnScreen(), 100, 590, 300, 30);
  ui.h.Step();
  ExpectRect(ui.Commands(DrawType::FillRect).at(0).rect, 100, 590, 90, 30);
}

// SetValue has no fill to move here. The next frame places it from the stored value, 0.2 × 300 =
// 60, without another SetValue.
TEST_F(SliderTest, ThePartsAreSetEvenWhenAssignedAfterTheValue) {
  slider->fillRect = nullptr;
  slider->SetValue(0.2f);
  slider->fillRect = fill->Node().GetScript<RectTransform>();
  ui.h.Step();
  ExpectRect(ui.Commands(DrawType::FillRect).at(0).rect, 100, 590, 60, 30);
}

// The value follows x alone: (175 - 100) / 300 = 0.25 and (325 - 100) / 300 = 0.75. The drag goes
// on at y 300, far off the bar, and x 1000 is held to 1.
TEST_F(SliderTest, DraggingAnInteractableSliderSetsItsValue) {
  ui.h.input.PointerDown({175, 600});
  ui.h.Step();
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  ui.h.input.PointerMove({325, 300});
  ui.h.Step();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  ui.h.input.PointerMove({1000, 300});
  ui.h.Step();
  EXPECT_EQ(slider->Value(), 1.0f);
  ui.h.input.PointerUp({1000, 300});
  ui.h.Step();

  // A click at 175 would set 0.25, so a value still at 1 shows that it was ignored.
  slider->interactable = false;
  ui.h.input.Click({175, 600});
  ui.h.Step();
  EXPECT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace rampart
