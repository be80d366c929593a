// The basic suite's tool-tip window on the platform: the padded text in item 1 of dialog 1010,
// where it goes on the screens, its hide timer on the virtual clock, and its independence from
// the item layer's tip window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sim/sim.h>

#include "DialogFixture.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/GlobalToolTipWindow.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKItem.h"

namespace {

class GlobalToolTipWindowTest : public DialogFixture {
 protected:
  // Each test starts with the host already started, because that is the state in which the tip
  // window is asked for. A test that needs another world has to restart and repeat these two calls
  // itself.
  void SetUp() override {
    DialogFixture::SetUp();
    StartWith();
    SendStarted();
  }

  // Null until the first tip has been shown, after which the same dialog stays and is only hidden.
  // Text, Bounds and TextSize go through this pointer unchecked, so a test has to call Show before
  // it uses them.
  static ZEKDialog* Window() { return ZEKContext::Get()->GetToolTipDialog(); }
  static ZEKItem* Text() { return Window()->GetItem(1); }
  static ZEKRect Bounds() { return Window()->GetBoundsRect(); }
  // The text's best size, which the window's content takes.
  static ZEKPoint TextSize() {
    ZEKPoint best{};
    Text()->GetBestSize(best);
    return best;
  }

  // Moves the clock on and fires whatever is due.
  static void Advance(uint32_t milliseconds) {
    // The simulated clock counts in microseconds. Widening before the multiplication keeps a long
    // step from wrapping at 32 bits. Moving the clock fires nothing here by itself, so the timers
    // are run by hand with the new tick value.
    sim::Advance(uint64_t{milliseconds} * 1000);
    TimerTable::RunTimers(nullptr, false, GetTickMilliseconds());
  }
  static void Show(int16_t v, int16_t h, const char* text = "abc") {
    ShowToolTipWindow(ZEKPoint{v, h}, ZEKString(text));
  }
};

TEST_F(GlobalToolTipWindowTest, TheTextIsPaddedInTheFlaggedStaticOfDialog1010) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A space is added on each side that does not already have white space: " abc" gains only the
  // trailing one, and a tab at the end counts as padding. Empty text stays empty instead of
  // becoming two spaces.
  for (const Case& c :
       {Case{"abc", " abc "}, Case{" abc", " abc "}, Case{"abc\t", " abc\t"}, Case{"", ""}}) {
    Show(100, 100, c.text);
    EXPECT_STREQ(Text()->GetText().NarrowData(), c.shown) << '"' << c.text << '"';
  }
  // Text given as UTF-16 takes the same padding as narrow text.
  ShowToolTipWindow(ZEKPoint{100, 100}, ZEKString(u"Hi"));
  EXPECT_EQ(std::u16string(Text()->GetText().UnicodeData()), u" Hi ");

  EXPECT_EQ(Window()->GetID(), 1010);
  EXPECT_EQ(Window()->GetDialogStyle(), ZEKDialog::kPopupStyle);
  EXPECT_EQ(Window()->GetPluginRef(), plugin());
  EXPECT_TRUE(Window()->IsVisible());
  EXPECT_STREQ(Text()->GetItemType(), ZEKItemType::kTextStatic);
  EXPECT_TRUE(Text()->GetTextItemFlag());
  const ZEKRect content = Window()->GetLocalRect();
  EXPECT_EQ(ZEKGeometry::RectWidth(content), TextSize().h);
  EXPECT_EQ(ZEKGeometry::RectHeight(content), TextSize().v);
}

// The default world has one screen, (0, 0) to (900, 1440).
TEST_F(GlobalToolTipWindowTest, TheWindowStaysOnTheScreenOrFallsBackThreeHeightsUp) {
  // The first tip has to exist before its size can be read. The cases below reuse the same text,
  // so w and h hold for all of them.
  Show(100, 200);
  const int32_t w = TextSize().h;
  const int32_t h = TextSize().v;
  ASSERT_GT(h, 3);
  struct Case {
    int16_t v, h;
    int32_t top, left;
  };
  // With a text of 30 by 16 pixels, for example, the second case gives top 879 and left 1406, so
  // the window ends at the point's row 895 and at column 1436. The third gives top 854 and left
  // 484, which brings the window back onto the screen.
  const std::vector<Case> cases{
      {100, 200, 100, 200},
      // Bottom right: above the point, 4 pixels inside the right edge.
      {895, 1430, 895 - h, 1440 - w - 4},
      // Just below the screen: placed from three heights up and one height left.
      {902, 500, 902 - 3 * h, 500 - h},
  };
  for (const Case& c : cases) {
    Show(c.v, c.h);
    EXPECT_EQ(Bounds().top, c.top) << c.v << "," << c.h;
    EXPECT_EQ(Bounds().left, c.left) << c.v << "," << c.h;
  }
  // Far off every screen, up to the ends of 16 bits, the window simply goes there.
  for (const int16_t far : {int16_t{5000}, int16_t{32767}, int16_t{-32768}}) {
    Show(far, far);
    EXPECT_TRUE(Window()->IsVisible()) << far;
    EXPECT_STREQ(Text()->GetText().NarrowData(), " abc ");
  }
}

TEST_F(GlobalToolTipWindowTest, ZeroAreaAndOverlappingScreensAreHarmless) {
  // Rectangles are top, left, bottom, right. The first screen is empty, and the third shares
  // columns 1000 to 1440 of rows 0 to 600 with the second.
  sim::WorldConfig world;
  world.screens = {sim::ScreenConfig{{0, 0, 0, 0}, 32, false, true},
                   sim::ScreenConfig{{0, 0, 900, 1440}, 32, true, true},
                   sim::ScreenConfig{{0, 1000, 600, 1800}, 32, false, true}};
  // SetUp has already started in the default world, so the new screens need a restart and a second
  // start of the host.
  Restart(world);
  StartWith();
  SendStarted();
  // The points are the empty screen's corner, a spot near the far corner of the third screen and
  // one inside the overlap. The last has room around it, so its coordinates come back unchanged
  // below.
  for (const ZEKPoint point : {ZEKPoint{0, 0}, ZEKPoint{595, 1795}, ZEKPoint{300, 1200}}) {
    ShowToolTipWindow(point, ZEKString("abc"));
    EXPECT_TRUE(Window()->IsVisible());
  }
  EXPECT_EQ(Bounds().top, 300);
  EXPECT_EQ(Bounds().left, 1200);
}

TEST_F(GlobalToolTipWindowTest, TheTipHidesAtTheHideDelayCountedFromTheLastShow) {
  // Timers are counted against this starting value, so the test does not depend on what else the
  // started host has running.
  const std::size_t timers = TimerTable::Count();
  Show(100, 100);
  EXPECT_EQ(TimerTable::Count(), timers + 1);
  // The two steps add up to the delay of 5000 ms: 10 ms early the tip is still up, and exactly on
  // time it is gone.
  Advance(4990);
  EXPECT_TRUE(Window()->IsVisible());
  Advance(10);
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_EQ(ZEKContext::Get()->GetToolTipTimer(), 0);
  EXPECT_EQ(TimerTable::Count(), timers);

  Show(100, 100);
  Advance(3000);
  // A second show replaces the pending timer instead of adding one. The tip is now due 5000 ms
  // from here, which is 8000 ms after the first show.
  Show(120, 120);
  EXPECT_EQ(TimerTable::Count(), timers + 1);
  // This passes the moment at which the first show's timer would have fired, and the tip has to
  // survive it.
  Advance(2000);
  EXPECT_TRUE(Window()->IsVisible());
  Advance(2990);
  EXPECT_TRUE(Window()->IsVisible());
  Advance(10);
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_EQ(TimerTable::Count(), timers);
}

TEST_F(GlobalToolTipWindowTest, HidingEndsTheTimerAndDisabledTipsShowNothing) {
  // Hiding before any tip was shown must neither fail nor create the window.
  HideToolTipWindow();
  EXPECT_EQ(Window(), nullptr);
  ZEKContext::Get()->SetToolTipsEnabled(false);
  // With tips disabled, a show stops before it makes a window or a timer.
  Show(100, 100);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(TimerTable::Count(), 0u);

  ZEKContext::Get()->SetToolTipsEnabled(true);
  Show(100, 100);
  HideToolTipWindow();
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_EQ(ZEKContext::Get()->GetToolTipTimer(), 0);
  EXPECT_EQ(TimerTable::Count(), 0u);
  // A table emptied under the tip leaves a stale id, which still hides.
  Show(100, 100);
  TimerTable::Clear();
  HideToolTipWindow();
  EXPECT_FALSE(Window()->IsVisible());
}

TEST_F(GlobalToolTipWindowTest, ManyCyclesLeaveTimersAndDialogsAsTheFirstLeftThem) {
  // The first cycle creates the dialog that later cycles reuse, so the counts are taken after it.
  // Growth from then on would be a leak.
  Show(100, 100);
  HideToolTipWindow();
  const int32_t dialogs = ZEKDialogList::Global().Count();
  const std::size_t timers = TimerTable::Count();
  for (int i = 0; i < 1000; ++i) {
    Show(100, static_cast<int16_t>(i));
    HideToolTipWindow();
  }
  EXPECT_EQ(ZEKDialogList::Global().Count(), dialogs);
  EXPECT_EQ(TimerTable::Count(), timers);
}

TEST_F(GlobalToolTipWindowTest, AnItemsTipAndThisTipHideIndependently) {
  ZEKDialog* palette = New(kPaletteStyle);
  ZEKItem* item = palette->CreateItem(1, ZEKItemType::kTextStatic, {10, 10, 30, 100}, {}, 0, 0);
  ASSERT_NE(item, nullptr);
  item->SetTipString("item");
  const ZEKPoint at{200, 200};
  item->ShowToolTip(&at, false);
  Show(100, 100);
  // The item layer keeps its own window. The two are hidden in turn below, each while the other is
  // up, so that a shared window or a shared hide would show.
  auto* itemWindow = static_cast<ZEKDialog*>(ToolTipOwner::GetWindow());
  ASSERT_NE(itemWindow, nullptr);
  EXPECT_NE(itemWindow, Window());

  HideToolTipWindow();
  EXPECT_FALSE(Window()->IsVisible());
  EXPECT_TRUE(itemWindow->IsVisible());
  Show(100, 100);
  item->HideToolTip();
  EXPECT_FALSE(itemWindow->IsVisible());
  EXPECT_TRUE(Window()->IsVisible());
}

}  // namespace
