// Docks stacking their tab groups, and the content sizes a tab switch matches.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ZEKNotifier.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

// Links small sets of palettes into tab groups and docks, then checks where RelayoutDock puts
// their windows and which sizes SetPaletteContentSize and MatchPaletteSize pass on. Positions come
// from the window's structure bounds, frame included, while sizes come from the dialog's local
// rectangle. Two pieces of state outlast a single call: the started flag, without which no dock is
// stacked, and the last sized dialog, which can stand in for a missing source.
const std::string kResizeItemChanged = std::string("-6 ") + kUserChangedNotifier;

class PaletteDockLayoutTest : public PaletteGroupFixture {
 protected:
  Rect Structure(size_t i) {
    Rect r{};
    GetWindowBounds(WindowOf(i), kWindowStructureRgn, &r);
    return r;
  }
  static bool Same(const Rect& a, const Rect& b) { return EqualRect(&a, &b) != 0; }
  // Puts every palette somewhere else, so that a stacking shows.
  void Scatter() {
    // Palette 2, for example, goes to 240, 380. No two share an edge, so aligned edges can only
    // come from the layout.
    for (size_t i = 0; i < Windows().size(); ++i)
      MoveWindow(WindowOf(i), static_cast<short>(60 + 90 * i), static_cast<short>(300 + 40 * i),
                 false);
  }
  // Entries must match as a whole, prefix included.
  int Count(RecordingMacDialog* dialog, const std::string& notifier) {
    return static_cast<int>(
        std::count(dialog->notifiers.begin(), dialog->notifiers.end(), notifier));
  }
};

TEST_F(PaletteDockLayoutTest, DocksStackOnlyAfterTheStartWithFramesOverlappingOnePixel) {
  StartWith();
  MakePalettes({5, 5, 3, 5});
  LinkTabGroup({0, 1});
  // Palette 1 is not named here; it follows through its tab group with palette 0.
  LinkDock({0, 2, 3});
  Scatter();
  std::vector<Rect> before;
  for (size_t i = 0; i < 4; ++i)
    before.push_back(Structure(i));
  // Before the start the call must move nothing.
  RelayoutDock(RecordOf(0)->dockHead);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(Same(before[i], Structure(i))) << i;
  ASSERT_EQ(BrokenInvariant(), "");

  SetPaletteStarted(true);
  RelayoutDock(RecordOf(0)->dockHead);
  const Rect top = Structure(0);
  // The first group is the anchor and stays put; the others move to it.
  EXPECT_TRUE(Same(top, before[0]));
  // The hidden tab lies under its front tab; each group starts on the line above its bottom.
  EXPECT_EQ(Structure(1).top, top.top);
  EXPECT_EQ(Structure(1).left, top.left);
  // A Rect's bottom lies just past its last row, so with a bottom of 400 the next group starts at
  // 399 and shares one row.
  EXPECT_EQ(Structure(2).top, top.bottom - 1);
  EXPECT_EQ(Structure(2).left, top.left);
  EXPECT_EQ(Structure(3).top, Structure(2).bottom - 1);
  EXPECT_EQ(Structure(3).left, top.left);
  // A null head must be accepted.
  RelayoutDock(nullptr);
}

TEST_F(PaletteDockLayoutTest, UnderTheDockingPaletteEachGroupSitsRightAndHigher) {
  StartWith();
  MakePalettes({kDockingPaletteStyle, 5, 3});
  LinkDock({0, 1, 2});
  Scatter();
  SetPaletteStarted(true);
  RelayoutDock(RecordOf(2)->dockHead);
  EXPECT_EQ(Structure(1).left, Structure(0).left + 6);
  // Offsets run from the group directly above, so they add up: palette 2 ends 12 pixels right of
  // the docking palette.
  EXPECT_EQ(Structure(1).top, Structure(0).bottom - 26);
  EXPECT_EQ(Structure(2).left, Structure(1).left + 6);
  EXPECT_EQ(Structure(2).top, Structure(1).bottom - 26);
}

TEST_F(PaletteDockLayoutTest, ContentSizesChangeOnlyForResizablePalettesInTheirDirections) {
  StartWith();
  MakePalettes({5, 3});
  RecordingMacDialog* palette = Palette(0);
  const ZEKRect local = palette->GetLocalRect();
  // Drops what creation recorded, so the count below covers the resize alone.
  palette->notifiers.clear();
  // Height comes before width, and a width of 0 means keep the present one.
  EXPECT_TRUE(SetPaletteContentSize(WindowOf(0), 120, 0));
  EXPECT_EQ(palette->GetLocalRect().bottom - palette->GetLocalRect().top, 120);
  EXPECT_EQ(palette->GetLocalRect().right - palette->GetLocalRect().left, local.right - local.left);
  EXPECT_EQ(Count(palette, kResizeItemChanged), 1);
  // The size is already 120, so nothing changes and the answer is false.
  EXPECT_FALSE(SetPaletteContentSize(WindowOf(0), 120, 0));
  // Fixed in width: only the height follows.
  const int32_t width = palette->GetLocalRect().right - palette->GetLocalRect().left;
  palette->SetMinWidth(width);
  palette->SetMaxWidth(width);
  // Still true, because the height changes although the width of 300 is refused.
  EXPECT_TRUE(SetPaletteContentSize(WindowOf(0), 150, 300));
  EXPECT_EQ(palette->GetLocalRect().right - palette->GetLocalRect().left, local.right - local.left);
  // A tabbed palette without resize box keeps its size.
  const ZEKRect fixed = Palette(1)->GetLocalRect();
  EXPECT_FALSE(SetPaletteContentSize(WindowOf(1), 150, 300));
  EXPECT_EQ(Palette(1)->GetLocalRect().bottom, fixed.bottom);
  EXPECT_FALSE(SetPaletteContentSize(nullptr, 150, 300));
}

TEST_F(PaletteDockLayoutTest, MatchingTakesTheSourceOrTheLastSizedDialogOfTheGroupName) {
  StartWith();
  MakePalettes({5, 5, 15});
  Palette(0)->SetLocalRect({0, 0, 140, 210});
  // The target comes first, the source second.
  EXPECT_TRUE(MatchPaletteSize(WindowOf(1), WindowOf(0)));
  EXPECT_EQ(Palette(1)->GetLocalRect().bottom - Palette(1)->GetLocalRect().top, 140);
  EXPECT_EQ(Palette(1)->GetLocalRect().right - Palette(1)->GetLocalRect().left, 210);
  // The source is remembered, not the palette that was just resized to match it.
  EXPECT_EQ(GetLastSizedDialog(), Palette(0));
  // Without a floating-group source the last sized dialog serves a palette of its group name.
  Palette(0)->SetGroupName("Tools");
  Palette(2)->SetGroupName("Brushes");
  const ZEKRect before = Palette(2)->GetLocalRect();
  // Different group names: the remembered size is not used.
  EXPECT_FALSE(MatchPaletteSize(WindowOf(2), nullptr));
  EXPECT_EQ(Palette(2)->GetLocalRect().bottom, before.bottom);
  Palette(2)->SetGroupName("Tools");
  EXPECT_TRUE(MatchPaletteSize(WindowOf(2), nullptr));
  EXPECT_EQ(Palette(2)->GetLocalRect().bottom - Palette(2)->GetLocalRect().top, 140);
  // Only the remembered dialog itself clears the memory, which must happen before that dialog goes
  // away.
  ForgetSizedDialog(Palette(1));
  EXPECT_EQ(GetLastSizedDialog(), Palette(0));
  ForgetSizedDialog(Palette(0));
  EXPECT_EQ(GetLastSizedDialog(), nullptr);
}

}  // namespace
