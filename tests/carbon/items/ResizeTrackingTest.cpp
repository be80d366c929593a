// The resize box of a resizable dialog dragged with the mouse: the window's grow tracking within
// the dialog's limits, the size snapped to its steps, and drags that change nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <sim/Events.h>

#include "carbon/dialogs/EventDispatch.h"
#include "frame/Geometry.h"
#include "tests/carbon/dialogs/DispatchFixture.h"

namespace {

constexpr const char* kBoxChanged = "-6 ZEK User Changed Notifier";
constexpr int16_t kBoxSize = 15;
// The dialog of the resizable style starts 206 by 100.
constexpr int32_t kWidth = 206;
constexpr int32_t kHeight = 100;

struct Limits {
  int32_t minWidth = 100, maxWidth = 0, step = 10;
  int32_t minHeight = 50, maxHeight = 0, vStep = 1;
};

class ResizeTrackingTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    StartWith(DialogContext::kPlatformFloatingOption);
    SendStarted();
  }

  // A new shown dialog of the resizable style under the limits, the one before it destroyed.
  void Open(const Limits& limits) {
    if (dialog_ != nullptr) dialog_->Destroy();
    dialog_ = New(kResizablePaletteStyle);
    dialog_->Show(true);
    BelowTheMenuBar(*dialog_);
    box_ = dialog_->GetItem(ZEKDialog::kSizeBoxID);
    ASSERT_NE(box_, nullptr);
    Limit(limits);
  }
  void Limit(const Limits& l) {
    dialog_->SetMinWidth(l.minWidth);
    dialog_->SetMaxWidth(l.maxWidth);
    dialog_->SetHorizontalIncrement(l.step);
    dialog_->SetMinHeight(l.minHeight);
    dialog_->SetMaxHeight(l.maxHeight);
    dialog_->SetVerticalIncrement(l.vStep);
  }
  // Presses the box's centre, moves the mouse by the offsets (h, v) in turn and releases it at
  // the last; between steps the optional call runs inside the platform's tracking.
  void Drag(std::initializer_list<std::pair<int, int>> offsets,
            const std::function<void()>& during = {}) {
    const ZEKRect r = box_->GetBoundsRect();
    ZEKPoint center{static_cast<int16_t>((r.top + r.bottom) / 2),
                    static_cast<int16_t>((r.left + r.right) / 2)};
    dialog_->LocalToScreenPoint(center);
    const Point start{center.v, center.h};
    sim::Input().MouseDown(start);
    Point at = start;
    for (const auto& [h, v] : offsets) {
      at = {static_cast<int16_t>(start.v + v), static_cast<int16_t>(start.h + h)};
      sim::Input().After(0).MouseMove(at);
      if (during) sim::Input().Call(during);
    }
    sim::Input().After(0).MouseUp(at);
    dialog_->notifiers.clear();
    sim::PumpUntilIdle();
  }
  std::pair<int32_t, int32_t> WindowSize() const {
    Rect content{};
    GetWindowBounds(dialog_->GetWindowRef(), kWindowContentRgn, &content);
    return {content.right - content.left, content.bottom - content.top};
  }
  int BoxChanges() const {
    return static_cast<int>(
        std::count(dialog_->notifiers.begin(), dialog_->notifiers.end(), kBoxChanged));
  }
  // The box sits in the corner of a dialog of the size.
  void ExpectBoxInCorner(int32_t width, int32_t height) const {
    const ZEKRect r = box_->GetBoundsRect();
    EXPECT_TRUE(ZEKGeometry::RectsEqual(
        r, ZEKGeometry::MakeRect(width - kBoxSize, height - kBoxSize, width, height)))
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }

  RecordingMacDialog* dialog_ = nullptr;
  ZEKItem* box_ = nullptr;
};

// The window follows the drag within the limits, and the dialog takes the size snapped to its
// steps from the minimum; a maximum of 0 is none and a step under 1 is 1.
TEST_F(ResizeTrackingTest, ADragResizesTheWindowToTheSnappedSize) {
  struct Case {
    const char* name;
    Limits limits;
    int dh, dv;
    int32_t width, height;
  };
  const Case cases[] = {
      {"134 snaps down", {}, 134 - kWidth, 0, 130, kHeight},
      {"136 snaps up", {}, 136 - kWidth, 0, 140, kHeight},
      {"no maximum", {100, 0, 1, 50, 0, 1}, 300, 150, kWidth + 300, kHeight + 150},
      {"within the maximum", {100, 400, 1, 50, 120, 1}, 300, 150, 400, 120},
      {"step 0", {100, 0, 0, 50, 0, -4}, 134 - kWidth, 7, 134, kHeight + 7},
      {"raised to the minimum", {150, 0, 1, 80, 0, 1}, -150, -60, 150, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.limits);
    Drag({{c.dh / 2, c.dv / 2}, {c.dh, c.dv}});
    EXPECT_EQ(sim::PendingSteps(), 0u);
    EXPECT_EQ(WindowSize(), std::make_pair(c.width, c.height));
    ExpectBoxInCorner(c.width, c.height);
    // The drag's report, then the dialog's own once its window took the size.
    EXPECT_EQ(BoxChanges(), 2);
  }
}

// A dialog of one size never starts the grow tracking; a drag back to where it began, or one
// whose box goes away on the way, moves nothing and reports nothing.
TEST_F(ResizeTrackingTest, DragsThatChangeNothingReportNothing) {
  const auto expectUnchanged = [this] {
    EXPECT_EQ(WindowSize(), std::make_pair(kWidth, kHeight));
    EXPECT_EQ(BoxChanges(), 0);
  };
  // Whether the platform's grow tracking was under way: the press's step was still running.
  bool growing = false;
  const auto look = [&growing] { growing = GetCurrentTracker()->GetHoldFlag(); };
  Open({kWidth, kWidth, 1, kHeight, kHeight, 1});
  Drag({{-40, -20}}, look);
  EXPECT_FALSE(growing) << "a dialog of one size is never grow-tracked";
  expectUnchanged();
  ExpectBoxInCorner(kWidth, kHeight);

  Open({});
  Drag({{-40, -20}, {0, 0}}, look);
  EXPECT_TRUE(growing);
  expectUnchanged();
  ExpectBoxInCorner(kWidth, kHeight);

  Drag({{-40, -20}}, [this] { box_->Destroy(); });
  EXPECT_EQ(sim::PendingSteps(), 0u);
  EXPECT_EQ(dialog_->GetItem(ZEKDialog::kSizeBoxID), nullptr);
  expectUnchanged();
}

}  // namespace
