// Whether a dialog lies off the main screen and how it is placed back on it, in 32-bit
// arithmetic clamped to 16 bits, on the default screen and on screens without area.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ZEKContext.h"
#include "frame/Geometry.h"

namespace {

// The default world's main screen less its menu bar.
constexpr ZEKRect kScreen{22, 0, 900, 1440};

// Compares edge by edge with non-fatal checks, so one failure shows which edges differ and the
// remaining cases still run.
void ExpectRect(const ZEKRect& actual, const ZEKRect& expected) {
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.bottom, expected.bottom);
  EXPECT_EQ(actual.right, expected.right);
}

// The host begins in the state before its started call, and SendStarted changes that for the rest
// of the test. Off-screen checks and placement are stricter before the call than after it.
class ZEKDialogScreenTest : public ZEKDialogFixture {
 protected:
  TestModelDialog& DialogAt(const ZEKRect& bounds, ZEKPoint saved) {
    TestModelDialog& dialog = NewDialog("Placed");
    dialog.SetBoundsRect(bounds);
    dialog.SetSavedPosition(saved);
    return dialog;
  }
  // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling test
  // goes on.
  void SendStarted() { ASSERT_EQ(host().ZEKStarted(host().DialogManager()), 0); }
};

// Before the start a dialog must lie wholly on the screen; afterwards it may hang over the side.
// At left 1400 it shows 1440 - 1400 = 40 pixels, which is enough once started, while the 2 pixels
// at 1438 are not. A top of 10 is above the screen's 22 and counts as off in both states.
TEST_F(ZEKDialogScreenTest, IsOffScreenBeforeAndAfterTheHostStarted) {
  struct Case {
    ZEKRect bounds;
    bool before;
    bool started;
  };
  const Case cases[] = {
      {{100, 200, 300, 500}, false, false},    // inside
      {{100, 1400, 300, 1700}, true, false},   // partly off to the right
      {{10, 200, 300, 500}, true, true},       // above the screen's top
      {{100, 1438, 300, 1600}, true, true},    // 2 pixels on the screen
      {{2000, 2000, 2100, 2100}, true, true},  // wholly off
      {{300, 500, 100, 200}, true, true},      // inverted
      {{-32768, -32768, 32767, 32767}, true, true},
  };
  // The unstarted pass has to come first, because the start is not undone between passes.
  for (const bool started : {false, true}) {
    if (started) SendStarted();
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "started " << started << " bounds " << c.bounds.top << "," << c.bounds.left);
      TestModelDialog& dialog = DialogAt(c.bounds, {});
      // Filled with ones so that the check below proves the call wrote the screen, also for
      // dialogs that are not off it.
      ZEKRect screen{1, 1, 1, 1};
      EXPECT_EQ(dialog.IsOffScreen(screen), started ? c.started : c.before);
      ExpectRect(screen, kScreen);
      dialog.Destroy();
    }
  }
}

// Placement keeps 2 pixels free at the screen's edges: the smallest top is 22 + 2 = 24, the
// smallest left 2, the largest bottom 898 and the largest right 1438. A dialog 150 high at 850
// thus goes to 898 - 150 = 748. In the last case the height is 65535, so 24 + 65535 exceeds 16
// bits and the bottom is clamped to 32767.
TEST_F(ZEKDialogScreenTest, PlaceOnScreenMovesTheDialogBackOntoTheScreen) {
  struct Case {
    ZEKRect bounds;
    ZEKPoint saved;
    ZEKRect placed;
  };
  const Case cases[] = {
      // From the group's top-left when no position was saved.
      {{-50, -80, 50, 20}, {0, 0}, {24, 2, 124, 102}},
      {{850, 1400, 1000, 1500}, {850, 1400}, {748, 1338, 898, 1438}},
      {{100, 1400, 300, 1700}, {100, 1400}, {100, 1138, 300, 1438}},
      {{32000, 32000, 32767, 32767}, {32767, 32767}, {131, 671, 898, 1438}},
      {{-32768, 0, -32568, 100}, {-32768, -32768}, {24, 2, 224, 102}},
      {{-32768, -32768, 32767, 32767}, {-32768, -32768}, {24, -32768, 32767, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bounds.top << "," << c.bounds.left);
    TestModelDialog& dialog = DialogAt(c.bounds, c.saved);
    EXPECT_TRUE(dialog.PlaceOnScreen(false));
    ExpectRect(dialog.GetBoundsRect(), c.placed);
    dialog.Destroy();
  }
}

// The far edges are worked out from the near ones and then clamped. Moving to 32767 leaves no room
// for the size, so the rectangle becomes empty; moving to -32768 keeps it, with the bottom at
// -32768 + 200 = -32568.
TEST_F(ZEKDialogScreenTest, MovesAndSizesStopAtTheEdgesOfTheCoordinates) {
  struct Case {
    int16_t h;
    int16_t v;
    bool move;  // else Size(h, v)
    ZEKRect bounds;
  };
  const Case cases[] = {
      {32767, 32767, true, {32767, 32767, 32767, 32767}},
      {-32768, -32768, true, {-32768, -32768, -32568, -32468}},
      {32767, 32767, false, {100, 100, 32767, 32767}},
      {0, 0, false, {100, 100, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.move ? "Move " : "Size ") << c.h << "," << c.v);
    TestModelDialog& dialog = DialogAt({100, 100, 300, 400}, {100, 100});
    if (c.move) {
      dialog.Move(c.h, c.v);
    } else {
      dialog.Size(c.h, c.v);
    }
    ExpectRect(dialog.GetBoundsRect(), c.bounds);
    // Placed back, the top is on the screen and the size is kept.
    dialog.PlaceOnScreen(false);
    EXPECT_GE(dialog.GetBoundsRect().top, kScreen.top);
    // The width to keep is the one after clamping, not the original 300; after the move to 32767
    // it is 0.
    EXPECT_EQ(ZEKGeometry::RectWidth(dialog.GetBoundsRect()), ZEKGeometry::RectWidth(c.bounds));
    dialog.Destroy();
  }
}

// With false, a started host lets the dialog hang over the left edge with 8 pixels showing, from
// -92 to 8, but still lowers the top from 5 to 24. The bounds are set again before the second call
// because the first one moved the dialog.
TEST_F(ZEKDialogScreenTest, OnceStartedAPlacedDialogKeepsItsPositionNearTheEdges) {
  SendStarted();
  TestModelDialog& dialog = DialogAt({5, -500, 105, -400}, {5, -500});
  EXPECT_TRUE(dialog.PlaceOnScreen(false));
  ExpectRect(dialog.GetBoundsRect(), {24, -92, 124, 8});
  // Keeping it inside places it wholly on the screen.
  dialog.SetBoundsRect({5, -500, 105, -400});
  EXPECT_TRUE(dialog.PlaceOnScreen(true));
  ExpectRect(dialog.GetBoundsRect(), {24, 2, 124, 102});
}

// False means that nothing moved. The first dialog already fits; the other two lie wholly off the
// screen, so it is the cleared flag or the place inside a tab group that holds them there.
TEST_F(ZEKDialogScreenTest, SomeDialogsStayWhereTheyAre) {
  const ZEKRect off{2000, 2000, 2100, 2100};
  TestModelDialog& inside = DialogAt({100, 200, 300, 500}, {100, 200});
  TestModelDialog& notForced = DialogAt(off, {2000, 2000});
  notForced.SetForcedOnScreen(false);
  TestModelDialog& tab = *TestModelDialog::New(client(), "Tab", 3);
  tab.SetBoundsRect(off);
  tab.SetGroupedNonLeading(true);
  for (TestModelDialog* dialog : {&inside, &notForced, &tab}) {
    const ZEKRect before = dialog->GetBoundsRect();
    EXPECT_FALSE(dialog->PlaceOnScreen(false));
    ExpectRect(dialog->GetBoundsRect(), before);
  }
}

class ZEKDialogNoScreenTest : public ZEKDialogFixture,
                              public testing::WithParamInterface<std::vector<sim::ScreenConfig>> {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.screens = GetParam();
    return world;
  }
};

// The dialog counts as off the screen, yet placement reports false and leaves the bounds alone,
// since there is no area to place it on.
TEST_P(ZEKDialogNoScreenTest, NothingIsOnAScreenWithoutAreaAndNothingMoves) {
  TestModelDialog& dialog = NewDialog("Nowhere");
  dialog.SetBoundsRect({100, 200, 300, 500});
  ZEKRect screen;
  EXPECT_TRUE(dialog.IsOffScreen(screen));
  EXPECT_FALSE(dialog.PlaceOnScreen(false));
  ExpectRect(dialog.GetBoundsRect(), {100, 200, 300, 500});
}

INSTANTIATE_TEST_SUITE_P(Screens, ZEKDialogNoScreenTest,
                         testing::Values(std::vector<sim::ScreenConfig>{},
                                         // Left without area by the menu bar, and empty.
                                         std::vector<sim::ScreenConfig>{{{0, 0, 22, 1440}}},
                                         std::vector<sim::ScreenConfig>{{{0, 0, 0, 0}}}),
                         // Named by the screens' sizes: a screen's byte dump is unreadable.
                         [](const auto& info) {
                           // GoogleTest needs unique names of letters, digits and underscores.
                           // These come out as NoScreen, Screen22x1440 and Screen0x0, height
                           // first.
                           std::string name = info.param.empty() ? "NoScreen" : "Screen";
                           for (const sim::ScreenConfig& screen : info.param) {
                             const Rect& bounds = screen.bounds;
                             name += std::to_string(bounds.bottom - bounds.top) + "x" +
                                     std::to_string(bounds.right - bounds.left);
                           }
                           return name;
                         });

}  // namespace
