// The popup control: the popup its owner pair asks for and where it opens, the run over scripted
// input (arrow keys and drags on the popup's item, Escape, Return, a press outside, the control
// destroyed meanwhile), a supplied dialog, failures, and hostile words and ranges.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TestTracker.h>

#include "KeyTracker.h"
#include "LeakCounts.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ZEKDial.h"
#include "carbon/items/ZEKPopupControl.h"
#include "carbon/items/ZEKSlider.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/lists/ZEKThemePictures.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

using Layout = ZEKPopupControl::PopupLayout;

constexpr ZEKRect kControlBounds{10, 150, 30, 170};
constexpr std::string_view kIntermediate = "1 ZEK Intermediate Changed Notifier";
constexpr std::string_view kUserChanged = "1 ZEK User Changed Notifier";
constexpr UInt16 kEscapeKey = 0x35;
constexpr UInt16 kReturnKey = 0x24;

bool SameRect(const ZEKRect& a, const ZEKRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

std::string Text(const ZEKRect& r) {
  return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) +
         "," + std::to_string(r.right);
}

TEST(ZEKPopupControlLayoutTest, TheOwnerWordPicksKindStyleAndSize) {
  constexpr ZEKRect kSlider{0, 0, 20, 120}, kSliderItem{4, 1, 12, 114};
  constexpr ZEKRect kModal{0, 0, 22, 122}, kModalItem{4, 1, 14, 116};
  constexpr ZEKRect kDial{0, 0, 45, 45}, kTallDial{0, 0, 55, 45}, kDialItem{2, 3, 38, 39};
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr intptr_t kMaxWord = std::numeric_limits<intptr_t>::max();
  constexpr intptr_t kMinWord = std::numeric_limits<intptr_t>::min();
  constexpr int32_t kMaxStyle = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    intptr_t word;
    bool modal;
    float range;
    bool dial;
    int32_t style;
    ZEKRect dialog, item;
  } cases[] = {
      {"no owner pair", 0, false, 100, false, 2000, kSlider, kSliderItem},
      {"slider style 0", -2000, false, 100, false, 0, kSlider, kSliderItem},
      {"slider style 1", -2001, false, 100, false, 1, kSlider, kSliderItem},
      {"slider style 2", -2002, false, 100, false, 2, kSlider, kSliderItem},
      {"modal-kind dialog", -2000, true, 100, false, 0, kModal, kModalItem},
      {"dial style 0", -2010, false, 100, true, 0, kDial, kDialItem},
      {"dial style 1 over a turn", -2009, false, 720, true, 1, kTallDial, kDialItem},
      {"dial style 2 of exactly a turn", -2008, true, 360, true, 2, kDial, kDialItem},
      {"past the dials", -2011, false, 100, false, 11, kSlider, kSliderItem},
      {"NaN range", -2009, false, kNaN, true, 1, kDial, kDialItem},
      {"infinite range", -2010, false, kInf, true, 0, kTallDial, kDialItem},
      {"INT32_MIN", std::numeric_limits<int32_t>::min(), false, 1, false, 2147481648, kSlider,
       kSliderItem},
      {"INT32_MAX", std::numeric_limits<int32_t>::max(), false, 1, false, kMaxStyle, kSlider,
       kSliderItem},
      {"largest word", kMaxWord, false, 1, false, kMaxStyle, kSlider, kSliderItem},
      {"smallest word", kMinWord, false, 1, false, kMaxStyle, kSlider, kSliderItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Layout layout = ZEKPopupControl::LayoutFor(c.word, c.modal, c.range);
    EXPECT_EQ(layout.dial, c.dial);
    EXPECT_EQ(layout.itemStyle, c.style);
    EXPECT_PRED2(SameRect, layout.dialogRect, c.dialog) << Text(layout.dialogRect);
    EXPECT_PRED2(SameRect, layout.itemRect, c.item) << Text(layout.itemRect);
  }
}

TEST(ZEKPopupControlLayoutTest, ThePopupOpensBelowAboveOrPushedIntoTheScreen) {
  constexpr ZEKRect kScreen{22, 0, 900, 1440};
  struct Case {
    const char* what;
    ZEKRect control;
    int16_t width, height;
    ZEKPoint place;  // v, h
  } cases[] = {
      {"below, right edges aligned", {100, 300, 120, 320}, 120, 20, {120, 200}},
      {"touching the bottom edge still fits", {860, 300, 880, 320}, 120, 20, {880, 200}},
      {"above near the bottom", {870, 300, 890, 320}, 120, 20, {850, 200}},
      {"pushed right at the left edge", {100, 0, 120, 20}, 120, 20, {120, 0}},
      {"pushed left at the right edge", {100, 1430, 120, 1450}, 120, 20, {120, 1320}},
      {"above and pushed right in the corner", {880, 10, 900, 30}, 122, 22, {858, 0}},
      {"wider than the screen ends at its right edge", {100, 50, 120, 70}, 2000, 20, {120, -560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ZEKPoint place = ZEKPopupControl::PlacePopup(c.control, c.width, c.height, kScreen);
    EXPECT_EQ(place.v, c.place.v);
    EXPECT_EQ(place.h, c.place.h);
  }
}

// A shown document dialog with a popup control of range 0 to 100 at 50.
class ZEKPopupControlTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    SendStarted();
    owner_ = New(kDocumentStyle);
    owner_->Show(true);
    BelowTheMenuBar(*owner_);
    control_ = dynamic_cast<ZEKPopupControl*>(
        owner_->CreateItem(1, ZEKPopupControl::kButtonTypeName, kControlBounds, {}, 0, 0));
    ASSERT_NE(control_, nullptr);
    control_->SetFloatMin(0);
    control_->SetFloatMax(100);
    control_->SetSmallIncrement(1);
    control_->SetFloatValue(50);
    // A first run makes what lasts for the process (handles of the tracker, the cursor and the
    // key handling): one with an arrow key and Escape before the counts are taken.
    sim::Input().Call([this] {
      if (ZEKItem* item = control_->GetPopupItem()) ArrowOnItem(*item);
    });
    sim::Input().Key(kEscapeKey);
    Press();
    owner_->notifiers.clear();
    baseline_ = LeakCounts::Now();
  }

  // A press on the control's centre, which runs the popup's loop over what is scripted. The
  // tracker is made here so that it is the current one, as the platform's is for a real press.
  void Press() {
    TestTracker tracker;
    tracker.Press(*control_, {10, 10}, ++time_);
  }
  // Steps the popup's item by one arrow key, as the popup dialog hands keys to it.
  static void ArrowOnItem(ZEKItem& item, uint16_t key = TrackerKey::kRight) {
    KeyTracker keys;
    keys.Key(key, 0);
    keys.TypeCharacter();
    item.Track(&keys);
  }
  size_t Count(std::string_view notifier) const {
    size_t count = 0;
    for (const std::string& n : owner_->notifiers)
      count += n == notifier ? 1 : 0;
    return count;
  }
  ZEKRect ControlOnScreen() const {
    ZEKRect r = control_->GetLocalRect();
    control_->LocalToScreenRect(r);
    return r;
  }
  // Serves the timers a little after now, as the next tracker step would.
  static void ServeTimersLater() {
    sim::Advance(50000);
    TimerTable::RunTimers(nullptr, false, GetTickMilliseconds());
  }

  RecordingMacDialog* owner_ = nullptr;
  ZEKPopupControl* control_ = nullptr;
  LeakCounts baseline_{};
  uint32_t time_ = 1000;
};

TEST_F(ZEKPopupControlTest, TheButtonReportsTheControlTypeWithItsMasksAndValue) {
  EXPECT_STREQ(control_->GetItemType(), ZEKPopupControl::kTypeName);
  EXPECT_EQ(control_->GetMask() & 0x80060006u, 0x80060006u);
  // The value at the press.
  EXPECT_EQ(control_->GetValueAtOpen(), 50.0f);
  // One word for every popup control.
  auto* other = dynamic_cast<ZEKPopupControl*>(
      owner_->CreateItem(2, ZEKPopupControl::kButtonTypeName, {40, 150, 60, 170}, {}, 0, 0));
  ASSERT_NE(other, nullptr);
  // The value at construction.
  EXPECT_EQ(other->GetValueAtOpen(), 0.0f);
  control_->SetSharedWord(77);
  EXPECT_EQ(other->GetSharedWord(), 77u);
  ZEKPopupControl::ResetSharedState();
  EXPECT_EQ(control_->GetSharedWord(), 0u);
}

struct EndCase {
  const char* name;
  UInt16 key;
  float value;         // the control's value after the run
  size_t userChanged;  // notifiers after the run
};

class ZEKPopupControlEndTest : public ZEKPopupControlTest,
                               public ::testing::WithParamInterface<EndCase> {};

// Two arrow steps in the slider popup: each an intermediate change of the control; Escape puts
// both values back with one final change, Return keeps the value.
TEST_P(ZEKPopupControlEndTest, ArrowsFollowAndTheKeyDecides) {
  const EndCase& c = GetParam();
  ZEKItem* item = nullptr;
  sim::Input().Call([&] {
    ZEKDialog* popup = control_->GetPopupDialog();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(control_->IsMenuShown());
    EXPECT_TRUE(control_->IsPopupRunning());
    const ZEKRect bounds = popup->GetBoundsRect();
    const ZEKRect at = ControlOnScreen();
    EXPECT_EQ(bounds.top, at.bottom);
    EXPECT_EQ(bounds.right, at.right);
    const ZEKRect size = ZEKPopupControl::LayoutFor(0, owner_->IsModal(), 100).dialogRect;
    EXPECT_EQ(bounds.right - bounds.left, size.right);
    EXPECT_EQ(bounds.bottom - bounds.top, size.bottom);
    item = control_->GetPopupItem();
    ASSERT_NE(dynamic_cast<ZEKSlider*>(item), nullptr);
    EXPECT_EQ(item->GetItemStyle(), 2000);
    EXPECT_EQ(item->GetFloatMax(), 100.0f);
    EXPECT_EQ(item->GetFloatValue(), 50.0f);
    ArrowOnItem(*item);
    ArrowOnItem(*item);
    EXPECT_EQ(control_->GetFloatValue(), 52.0f);
    EXPECT_EQ(Count(kIntermediate), 2u);
  });
  sim::Input().Key(c.key);
  Press();
  EXPECT_EQ(control_->GetValueAtOpen(), 50.0f);
  EXPECT_EQ(control_->GetFloatValue(), c.value);
  EXPECT_EQ(Count(kUserChanged), c.userChanged);
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_FALSE(control_->IsPopupRunning());
  EXPECT_EQ(control_->GetPopupDialog(), nullptr);
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

INSTANTIATE_TEST_SUITE_P(Keys, ZEKPopupControlEndTest,
                         ::testing::Values(EndCase{"Escape", kEscapeKey, 50, 1},
                                           EndCase{"Return", kReturnKey, 52, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag on the popup's slider: an intermediate change per new value, a final one at the
// release, and one more when the run ends with the value moved.
TEST_F(ZEKPopupControlTest, DraggingTheSliderReportsEachChangeThenTheRelease) {
  sim::Input().Call([&] {
    ZEKItem* item = control_->GetPopupItem();
    ASSERT_NE(item, nullptr);
    TestTracker drag;
    drag.Press(*item, {4, 5}, 1);
    drag.Drag({4, 30}, 2);
    drag.Drag({4, 30}, 3);
    drag.Drag({4, 60}, 4);
    const size_t moves = Count(kIntermediate);
    EXPECT_GE(moves, 2u);
    drag.Release({4, 60}, 5);
    EXPECT_EQ(Count(kUserChanged), 1u);
    EXPECT_EQ(control_->GetFloatValue(), item->GetFloatValue());
  });
  sim::Input().Key(kReturnKey);
  Press();
  EXPECT_EQ(Count(kUserChanged), 2u);
  EXPECT_GT(control_->GetFloatValue(), 50.0f);
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

// A press on the control while the popup is open ends the run; the popup it built is gone.
TEST_F(ZEKPopupControlTest, APressOutsideThePopupClosesAndFreesIt) {
  sim::Input().Call([&] {
    TestTracker again;
    again.Press(*control_, {10, 10}, 1);
    EXPECT_FALSE(control_->IsMenuShown());
  });
  Press();
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_EQ(Count(kUserChanged), 0u);
  ServeTimersLater();
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

// The control destroyed inside its own run: nothing of it is touched afterwards, and the close
// hit's timer frees the popup it built.
TEST_F(ZEKPopupControlTest, DestroyedWhileOpenItsTimerFreesThePopup) {
  bool timerPending = false;
  sim::Input().Call([&] {
    control_->Destroy();
    timerPending = TimerTable::Count() > 0;
  });
  Press();
  EXPECT_TRUE(timerPending);
  EXPECT_EQ(owner_->GetItem(1), nullptr);
  ServeTimersLater();
  EXPECT_EQ(TimerTable::Count(), 0u);
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

// A dialog the plug-in supplies: run as it is, no procedures installed, no value put back, no
// final change, and left alive.
TEST_F(ZEKPopupControlTest, ASuppliedDialogRunsUntouched) {
  RecordingMacDialog* supplied = New(ZEKDialog::kPopupModalStyle);
  ZEKItem* slider = supplied->CreateItem(1, ZEKSlider::kTypeName, {4, 1, 12, 114}, {}, 0, 0);
  ASSERT_NE(slider, nullptr);
  control_->SetOwnerPair(5, supplied);
  const LeakCounts before = LeakCounts::Now();
  sim::Input().Call([&] {
    EXPECT_EQ(control_->GetPopupDialog(), supplied);
    EXPECT_EQ(control_->GetPopupItem(), slider);
    EXPECT_FALSE(supplied->GetNotifyProc());
    EXPECT_FALSE(slider->GetTrackProc());
    EXPECT_EQ(slider->GetFloatValue(), 50.0f);
    slider->SetFloatValue(70);
  });
  sim::Input().Key(kEscapeKey);
  Press();
  EXPECT_EQ(control_->GetFloatValue(), 50.0f);
  EXPECT_EQ(slider->GetFloatValue(), 70.0f);
  EXPECT_EQ(Count(kUserChanged), 0u);
  EXPECT_TRUE(ZEKDialogList::Global().Contains(supplied));
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_EQ(LeakCounts::Now(), before);
}

// A supplied dialog that went before the press: nothing opens and the control draws closed.
TEST_F(ZEKPopupControlTest, ASuppliedDialogDestroyedBeforehandOpensNothing) {
  RecordingMacDialog* supplied = New(ZEKDialog::kPopupModalStyle);
  control_->SetOwnerPair(0, supplied);
  supplied->Destroy();
  Press();
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_FALSE(control_->IsPopupRunning());
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

// A supplied dialog that its own plug-in destroys while it runs: the run ends, the control
// closes and nothing of the dialog is read afterwards.
TEST_F(ZEKPopupControlTest, ASuppliedDialogDestroyedWhileOpenEndsTheRun) {
  RecordingMacDialog* supplied = New(ZEKDialog::kPopupModalStyle);
  ASSERT_NE(supplied->CreateItem(1, ZEKSlider::kTypeName, {4, 1, 12, 114}, {}, 0, 0), nullptr);
  control_->SetOwnerPair(0, supplied);
  sim::Input().Call([&] { supplied->Destroy(); });
  Press();
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_FALSE(control_->IsPopupRunning());
  EXPECT_EQ(control_->GetPopupItem(), nullptr);
  EXPECT_EQ(Count(kUserChanged), 0u);
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

ZEKDialog* NoDialog(KXPluginRef, int32_t, int32_t, ZEKVirtualBase::InitProc, uintptr_t, uint32_t) {
  return nullptr;
}

// A popup dialog that cannot be made: the failure reaches the caller of the press, the control
// is closed again and nothing is left behind.
TEST_F(ZEKPopupControlTest, ACreationFailureReachesTheCallerWithTheControlClosed) {
  ZEKDialog::SetFactory(&NoDialog);
  EXPECT_THROW(Press(), Tessel::KXErrException);
  ZEKDialog::SetFactory(&RecordingMacDialog::Make);
  EXPECT_FALSE(control_->IsMenuShown());
  EXPECT_FALSE(control_->IsPopupRunning());
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

TEST_F(ZEKPopupControlTest, ADisabledControlAnswersNothing) {
  control_->Enable(false);
  for (const int32_t action : {TrackerAction::kMouseDown, TrackerAction::kDrag,
                               TrackerAction::kMouseUp, TrackerAction::kCharacter}) {
    SCOPED_TRACE(action);
    TestTracker tracker;
    tracker.SetAction(action);
    tracker.SetPoints({10, 10}, {0, 0});
    EXPECT_FALSE(control_->DefaultTrack(&tracker));
  }
  EXPECT_FALSE(control_->IsMenuShown());
}

// A drawer over the window that records the icons drawn.
class IconRecordingDrawer : public MacDrawer {
 public:
  IconRecordingDrawer(WindowRef window, const ZEKRect& bounds)
      : MacDrawer(GetWindowPort(window), bounds, 0, false, DrawerPort::kMakeCurrent,
                  DrawerClip::kAnywhere) {}
  void DrawIcon(ZEKIcon* icon, ZEKPoint point, ZEKIconState) override {
    icons.push_back(icon);
    at = point;
  }
  std::vector<ZEKIcon*> icons;
  ZEKPoint at{};
};

// From 10.0 on the control draws one theme picture at its corner: the left arrows up to 19
// pixels high, the right ones above; closed, open and disabled. Hidden, it draws nothing.
TEST_F(ZEKPopupControlTest, ItDrawsTheThemeArrowOfItsHeightAndState) {
  struct Case {
    const char* what;
    int16_t height;
    bool enabled, open, visible;
    int32_t picture;  // -1: none
  } cases[] = {
      {"small closed", 19, true, false, true, 7},    {"small open", 19, true, true, true, 8},
      {"small disabled", 19, false, false, true, 9}, {"large closed", 20, true, false, true, 19},
      {"large open", 20, true, true, true, 20},      {"large disabled", 20, false, true, true, 21},
      {"hidden", 20, true, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    control_->Enable(c.enabled);
    control_->SetMenuShown(c.open);
    control_->Show(c.visible);
    IconRecordingDrawer drawer(owner_->GetWindowRef(),
                               {5, 6, static_cast<int16_t>(5 + c.height), 26});
    control_->DefaultDraw(&drawer);
    if (c.picture < 0) {
      EXPECT_TRUE(drawer.icons.empty());
      continue;
    }
    ASSERT_EQ(drawer.icons.size(), 1u);
    EXPECT_EQ(drawer.icons[0], GetThemePicture(*ZEKContext::Get(), c.picture));
    const ZEKRect bounds = drawer.GetBoundsRect();
    EXPECT_EQ(drawer.at.v, bounds.top);
    EXPECT_EQ(drawer.at.h, bounds.left);
  }
  control_->SetMenuShown(false);
}

}  // namespace
