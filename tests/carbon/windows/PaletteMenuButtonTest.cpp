// The palette menu button of a tabbed palette: drawn at the tab row's right end, pressed while
// its menu is open and released after, and the menu of item -5 opened through the tracker.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Menus.h>
#include <sim/Snapshot.h>
#include <sim/System.h>

#include "TestTracker.h"
#include "carbon/items/MacPopupMenu.h"
#include "carbon/items/PaletteMenuButton.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

// Builds one tabbed palette on a simulated system, takes its item -5 as a pop-up menu button and
// checks where it is placed, how it looks while tracked and when a press is ignored. StartOn can
// run again within a test to change the system version. The draw callback appends the button's
// pressed state to a static list, so a test installs it just before the step it measures and then
// reads the list in drawing order.
constexpr int32_t kMenuButtonItem = -5;

class PaletteMenuButtonTest : public PaletteGroupFixture {
 protected:
  void SetUp() override {
    PaletteGroupFixture::SetUp();
    StartOn(0x1010);
  }
  void StartOn(int32_t systemVersion) {
    // button_ is still null when SetUp calls this, so only a later call has a running system to
    // take down first.
    if (button_ != nullptr) Restart();
    sim::SetSystemVersion(systemVersion);
    StartWith();
    SendStarted();
    MakePalettes({kTabbedPaletteStyle});
    Palette(0)->Show(true);
    HiliteWindow(WindowOf(0), true);
    button_ = dynamic_cast<MacPopupMenu*>(Palette(0)->GetItem(kMenuButtonItem));
    ASSERT_NE(button_, nullptr);
    button_->Show(true);
    button_->Enable(true);
    button_->GetList()->InsertEntry(-1)->SetText(ZEKString("Close Tab Group"));
    current = button_;
    // Looks left from an earlier start would otherwise count towards the next case.
    looks.clear();
  }
  // Each drawing of the button records whether it looked pressed.
  static void RecordLook(ZEKItemRef, ZEKDrawerRef) { looks.push_back(current->IsMenuShown()); }

  // Static because the draw procedure is a plain function pointer and carries no fixture.
  static inline std::vector<bool> looks;
  static inline MacPopupMenu* current = nullptr;

  // A press point inside the button, local to it.
  ZEKPoint Inside() const {
    const ZEKRect local = button_->GetLocalRect();
    return {static_cast<int16_t>((local.top + local.bottom) / 2),
            static_cast<int16_t>((local.left + local.right) / 2)};
  }

  MacPopupMenu* button_ = nullptr;
};

TEST_F(PaletteMenuButtonTest, TheButtonSitsAtTheTabRowsRightEnd) {
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(WindowOf(0)), WindowOf(0), row);
  DrawWindowMenuButton(WindowOf(0), row, false);
  const ZEKRect local = Palette(0)->GetLocalRect();
  const ZEKRect bounds = button_->GetBoundsRect();
  EXPECT_EQ(bounds.bottom, local.top);
  EXPECT_EQ(bounds.bottom - bounds.top, row.bottom - row.top);
  // With a local right edge of 200 the button must end at 201, one pixel beyond the local
  // rectangle.
  EXPECT_EQ(bounds.right, local.right + 1);
}

TEST_F(PaletteMenuButtonTest, TrackingOpensItemMinus5sMenuPressedThenReleased) {
  TestTracker tracker;
  tracker.RecordEvent(button_, TrackerAction::kNone, Inside(), 0, 0);
  // The answer is set up first because the menu opens and closes inside the tracking call.
  sim::AnswerPopUp(ZEKMenuList::kMenuID, 1);
  const size_t before = sim::PopUps().size();
  button_->SetDrawProc(&RecordLook);
  TrackWindowMenuItem(WindowOf(0), &tracker);
  ASSERT_EQ(sim::PopUps().size(), before + 1);
  // A single drawing could not show both states; more than two are allowed, as only the first and
  // last are judged.
  ASSERT_GE(looks.size(), 2u);
  EXPECT_TRUE(looks.front()) << "drawn pressed";
  EXPECT_FALSE(looks.back()) << "then released";
  EXPECT_FALSE(button_->IsMenuShown());
  tracker.EndTracking();
}

// The frame port by system: the Window Manager port before 10.0 (looked up by name), none on 10.0,
// the structure port from 10.1 on.
TEST_F(PaletteMenuButtonTest, HilitingDrawsIntoTheFramePortOfTheSystem) {
  const struct {
    int32_t system;
    bool drawn;
  } cases[] = {{0x0920, true}, {0x1000, false}, {0x1010, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    StartOn(c.system);
    button_->SetDrawProc(&RecordLook);
    ZEKRect screen = button_->GetLocalRect();
    button_->LocalToScreenRect(screen);
    HiliteWindowMenuButton(WindowOf(0), ToMacRect(screen), true);
    // Where a port exists exactly one drawing is expected, and it must look pressed.
    EXPECT_EQ(looks, c.drawn ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(PaletteMenuButtonTest, OnlyTheFrontWindowsButtonTracks) {
  MakePalettes({kTabbedPaletteStyle});
  Palette(1)->Show(true);
  WindowClass windowClass = 0;
  GetWindowClass(WindowOf(0), &windowClass);
  // The second palette must really be in front, or the unchanged pop-up count below would prove
  // nothing.
  ASSERT_NE(GetFrontWindowOfClass(windowClass, true), WindowOf(0));
  TestTracker tracker;
  tracker.RecordEvent(button_, TrackerAction::kNone, Inside(), 0, 0);
  const size_t before = sim::PopUps().size();
  TrackWindowMenuItem(WindowOf(0), &tracker);
  EXPECT_EQ(sim::PopUps().size(), before);
  tracker.EndTracking();
}

}  // namespace
