// Every operation of a toolkit dialog handle: what it keeps, what it changes on the window, and
// the fixed answers of what the toolkit does not offer.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "frame/ErrorCodes.h"
#include "toolkit/core/ryx_Keys.h"

namespace {

using ZEKSpace::RYXWindowAdapter;

// Exercises a dialog handle from its stored words to its geometry, titles and behaviour after its
// window has closed. A table covers operations that give a fixed answer whatever was set, and the
// later tests cover those that keep a value or act on the window. The fixture's dialog serves most
// tests, while the table opens a fresh one per case. The empty procedures here exist for their
// addresses, which the tests store and compare.
void NotifyProc(ZEKDialogRef, ZEKNotifierRef) {}
void DestroyProc(ZEKDialogRef) {}
void DrawProc(ZEKDialogRef, ZEKDrawerRef) {}
ZEKBool TrackProc(ZEKDialogRef, ZEKTrackerRef) {
  return 0;
}

class WindowOperationsTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    // The word uses bits above the low 32, so a cut to 32 bits on its way through the handle would
    // show.
    dialog_ = &Dialog(1, nullptr, 0x123456789ABCDEF0);
  }
  RYXWindowAdapter& dialog() { return *dialog_; }
  RYXWindowAdapter* dialog_ = nullptr;
};

TEST_F(WindowOperationsTest, WhatTheToolkitDoesNotOfferAnswersFixedValues) {
  struct Case {
    const char* what;
    // One integer return type lets flags, error codes and sizes share the table; pointers are
    // reduced to a null test.
    std::function<int64_t(RYXWindowAdapter&)> call;
    int64_t answer;
  };
  // Where a case calls a setter first, it passes a value that differs from the expected answer.
  // SetMask(7) followed by 0 shows that the mask was not kept, which a read alone could not tell
  // from a default.
  const Case cases[] = {
      {"DefaultTrack", [](RYXWindowAdapter& d) { return d.DefaultTrack(nullptr); }, 0},
      {"GetDrawProc",
       [](RYXWindowAdapter& d) {
         d.SetDrawProc(&DrawProc);
         return d.GetDrawProc() != nullptr;
       },
       0},
      {"GetTrackProc",
       [](RYXWindowAdapter& d) {
         d.SetTrackProc(&TrackProc);
         return d.GetTrackProc() != nullptr;
       },
       0},
      {"GetMask",
       [](RYXWindowAdapter& d) {
         d.SetMask(7);
         return d.GetMask();
       },
       0},
      {"GetID", [](RYXWindowAdapter& d) { return d.GetID(); }, 0},
      {"GetModelObject", [](RYXWindowAdapter& d) { return d.GetModelObject() != nullptr; }, 0},
      {"IsEnabled",
       [](RYXWindowAdapter& d) {
         d.Enable(true);
         return d.IsEnabled();
       },
       0},
      {"Activate", [](RYXWindowAdapter& d) { return d.Activate(true); }, kErrUnimplemented},
      {"IsActive", [](RYXWindowAdapter& d) { return d.IsActive(); }, 0},
      {"GetMaxWidth",
       [](RYXWindowAdapter& d) {
         d.SetMaxWidth(300);
         return d.GetMaxWidth();
       },
       0},
      {"GetMaxHeight",
       [](RYXWindowAdapter& d) {
         d.SetMaxHeight(300);
         return d.GetMaxHeight();
       },
       0},
      {"GetHorizontalIncrement",
       [](RYXWindowAdapter& d) {
         d.SetHorizontalIncrement(5);
         return d.GetHorizontalIncrement();
       },
       0},
      {"GetVerticalIncrement",
       [](RYXWindowAdapter& d) {
         d.SetVerticalIncrement(5);
         return d.GetVerticalIncrement();
       },
       0},
      {"IsUpdateEnabled",
       [](RYXWindowAdapter& d) {
         // The fixed answer here is 1, so the setter passes false.
         d.SetUpdateEnabled(false);
         return d.IsUpdateEnabled();
       },
       1},
      {"SetCursorID", [](RYXWindowAdapter& d) { return d.SetCursorID(0, 128); }, 1},
      {"GetFont",
       [](RYXWindowAdapter& d) {
         d.SetFont(3);
         return d.GetFont();
       },
       -1},
      {"GetDialogName",
       [](RYXWindowAdapter& d) {
         // The name must come back as an empty string and not as null, because strlen reads
         // through the pointer.
         d.SetDialogName("name");
         return static_cast<int64_t>(std::strlen(d.GetDialogName()));
       },
       0},
      {"IsCollapsed", [](RYXWindowAdapter& d) { return d.IsCollapsed(); }, 0},
      {"IsTemporarilyHidden", [](RYXWindowAdapter& d) { return d.IsTemporarilyHidden(); }, 0},
      {"IsForcedOnScreen",
       [](RYXWindowAdapter& d) {
         d.SetForcedOnScreen(true);
         return d.IsForcedOnScreen();
       },
       0},
      {"ProcessEvents", [](RYXWindowAdapter& d) { return d.ProcessEvents(); }, 0},
      {"GetOptions",
       [](RYXWindowAdapter& d) {
         d.SetOptions(5);
         return d.GetOptions();
       },
       0},
      {"GetNextItem", [](RYXWindowAdapter& d) { return d.GetNextItem(nullptr) != nullptr; }, 0},
      {"GetPreviousItem", [](RYXWindowAdapter& d) { return d.GetPreviousItem(nullptr) != nullptr; },
       0},
      {"CreateItemGroupFromResource",
       [](RYXWindowAdapter& d) {
         return d.CreateItemGroupFromResource(nullptr, nullptr, 1, 0, 0, 0) != nullptr;
       },
       0},
      {"SetItemIndex",
       [](RYXWindowAdapter& d) {
         // SetItemIndex takes a reference, so a real item has to exist before the refusal can be
         // tested.
         return d.SetItemIndex(
             *ZEKSpace::VerifyItemRef(d.CreateItem(1, kButtonType, {}, nullptr, 0, 0)), 0);
       },
       kErrUnimplemented},
      {"GetFirstItem of no items", [](RYXWindowAdapter& d) { return d.GetFirstItem() != nullptr; },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new dialog per case keeps one case's setters and items from reaching the next.
    RYXWindowAdapter& d = Dialog(1);
    EXPECT_EQ(c.call(d), c.answer);
    d.Destroy();
  }
  // The call must leave both arguments alone. Nonzero starting values make a write of zero
  // visible.
  uintptr_t plugin = 5;
  int32_t cursor = 6;
  dialog().GetCursorID(plugin, cursor);
  EXPECT_EQ(plugin, 5u);
  EXPECT_EQ(cursor, 6);
}

TEST_F(WindowOperationsTest, WordsAndProceduresAreKept) {
  // The single word given at creation seeds both the user data and the callback user data.
  EXPECT_EQ(dialog().GetUserData(), 0x123456789ABCDEF0u);
  EXPECT_EQ(dialog().GetCallbackUserData(), 0x123456789ABCDEF0u);
  // This word has its top bit set as well, so sign handling is covered along with width.
  dialog().SetNotifierData(0xFEDCBA9876543210);
  EXPECT_EQ(dialog().GetNotifierData(), 0xFEDCBA9876543210u);
  dialog().SetNotifyProc(&NotifyProc);
  dialog().SetDestroyProc(&DestroyProc);
  EXPECT_EQ(dialog().GetNotifyProc(), &NotifyProc);
  EXPECT_EQ(dialog().GetDestroyProc(), &DestroyProc);
  EXPECT_EQ(dialog().GetPluginRef(), nullptr);
  dialog().SetDialogStyle(9);
  EXPECT_EQ(dialog().GetDialogStyle(), 9);
  dialog().SetMinWidth(120);
  dialog().SetMinHeight(80);
  EXPECT_EQ(dialog().GetMinWidth(), 120);
  EXPECT_EQ(dialog().GetMinHeight(), 80);
  EXPECT_EQ(dialog().GetWindowRef(), dialog().GetRYXWindow()->GetWindowRef());
  // With nothing set yet, the default item is 1 and the cancel item is 2.
  EXPECT_EQ(dialog().GetDefaultItemID(), 1);
  EXPECT_EQ(dialog().GetCancelItemID(), 2);
  dialog().SetCancelItemID(4);
  EXPECT_EQ(dialog().GetCancelItemID(), 4);
  dialog().SetDefaultItemID(3);
  EXPECT_EQ(dialog().GetDefaultItemID(), 3);
  // Setting the default item also moves the item that ends a modal run. SetDefaultButtonID below
  // changes the latter alone, so the two ids part: 3 and 5.
  EXPECT_EQ(dialog().GetModalEndItemID(), 3);
  dialog().SetDefaultButtonID(5);
  EXPECT_EQ(dialog().GetDefaultItemID(), 3);
  EXPECT_EQ(dialog().GetModalEndItemID(), 5);
}

TEST_F(WindowOperationsTest, TheDefaultAndCancelButtonsFollowTheirIDs) {
  ZEKSpace::ItemRefTarget& one = Item(dialog(), 1);
  ZEKSpace::ItemRefTarget& two = Item(dialog(), 2);
  RYX::Window& window = *dialog().GetRYXWindow();
  dialog().SetDefaultItemID(1);
  dialog().SetCancelItemID(2);
  EXPECT_EQ(window.GetDefaultButton(), one.GetToolkitItem());
  EXPECT_EQ(window.GetCancelButton(), two.GetToolkitItem());
  // No item has id 9, so the window loses its default button instead of keeping the earlier one.
  // Cancel id 0 clears the cancel button likewise.
  dialog().SetDefaultButtonID(9);
  dialog().SetCancelItemID(0);
  EXPECT_EQ(window.GetDefaultButton(), nullptr);
  EXPECT_EQ(window.GetCancelButton(), nullptr);
}

TEST_F(WindowOperationsTest, RectanglesAreTheContentBounds) {
  dialog().SetBoundsRect({100, 50, 300, 450});
  EXPECT_EQ(dialog().GetBoundsRect(), (ZEKRect{100, 50, 300, 450}));
  // The local rectangle starts at zero and keeps the size: 300 - 100 = 200 high and 450 - 50 = 400
  // wide.
  EXPECT_EQ(dialog().GetLocalRect(), (ZEKRect{0, 0, 200, 400}));
  // Local coordinates count from the present corner (100, 50), so the top becomes 100 + 10 = 110
  // and the right edge 50 + 220 = 270.
  dialog().SetLocalRect({10, 20, 110, 220});
  EXPECT_EQ(dialog().GetBoundsRect(), (ZEKRect{110, 70, 210, 270})) << "moved with the corner";
  // Width comes first: the right edge is 70 + 300 = 370 and the bottom 110 + 150 = 260.
  dialog().Size(300, 150);
  EXPECT_EQ(dialog().GetBoundsRect(), (ZEKRect{110, 70, 260, 370}));
  // Move leaves the bounds as they were.
  dialog().Move(5, 5);
  EXPECT_EQ(dialog().GetBoundsRect(), (ZEKRect{110, 70, 260, 370}));
  ZEKRect rect{1, 2, 3, 4};
  // The round trip proves that the two conversions undo each other. The point below fixes the
  // direction, since local (0, 0) must land on the content corner (110, 70).
  dialog().LocalToScreenRect(rect);
  dialog().ScreenToLocalRect(rect);
  EXPECT_EQ(rect, (ZEKRect{1, 2, 3, 4}));
  ZEKPoint point{0, 0};
  dialog().LocalToScreenPoint(point);
  EXPECT_EQ(point.v, 110);
  EXPECT_EQ(point.h, 70);
  dialog().ScreenToLocalPoint(point);
  EXPECT_EQ(point.v, 0);
  EXPECT_EQ(point.h, 0);
}

TEST_F(WindowOperationsTest, TitlesRoundTripInBothFormsAlwaysTerminated) {
  std::string narrow;
  // Bytes 0x20 to 0xFF make 224 characters. Zero is left out because it would end the string.
  for (int byte = 0x20; byte <= 0xFF; ++byte)
    narrow.push_back(static_cast<char>(byte));
  dialog().SetText(narrow.c_str());
  EXPECT_EQ(dialog().GetTextLength(), 224);
  // The filler would run on after the title if the terminator were missing.
  std::vector<char> back(300, 'x');
  dialog().GetText(back.data(), static_cast<int32_t>(back.size()));
  EXPECT_EQ(std::string(back.data()), narrow);
  EXPECT_EQ(InfoOf(dialog().GetWindowRef()).title.substr(0, 3), " !\"");

  // The title holds a surrogate pair and a lone high surrogate, which must come back unit for unit
  // without being repaired or replaced.
  const char16_t wide[] = u"Pr\u00e9f\u00e9rences \U0001F600 \xD800!";
  dialog().SetTextW(wide);
  std::vector<char16_t> units(64, u'x');
  dialog().GetTextW(units.data(), static_cast<int32_t>(units.size()));
  EXPECT_EQ(std::u16string(units.data()), wide);

  dialog().SetText("Hello");
  char four[4] = {'x', 'x', 'x', 'x'};
  // The length counts the terminator, so a buffer of four takes three characters.
  dialog().GetText(four, 4);
  EXPECT_STREQ(four, "Hel");
  char16_t three[3] = {u'x', u'x', u'x'};
  dialog().GetTextW(three, 3);
  EXPECT_EQ(std::u16string(three), u"He");
  // With no room even for a terminator, nothing may be written.
  for (const int32_t length : {0, -1}) {
    char untouched[2] = {'x', '\0'};
    dialog().GetText(untouched, length);
    EXPECT_EQ(untouched[0], 'x');
  }
  // Null stands for an empty title, so the length falls from 5 to 0.
  dialog().SetText(nullptr);
  dialog().SetTextW(nullptr);
  EXPECT_EQ(dialog().GetTextLength(), 0);
}

TEST_F(WindowOperationsTest, ARetiredHandleRefusesWhatReachesTheWindow) {
  RYXWindowAdapter& other = Dialog(1);
  RYX::EventDispatcher::SetDispatchEnabled();
  // Closing by window leaves the handle's object in place. It is retired, and freed in TearDown,
  // so it can still be asked about itself here.
  ZEKSpace::RYXOpenDialogs::Instance().Close(other.GetRYXWindow());
  RYX::EventDispatcher::EnableDispatchForTesting();
  EXPECT_TRUE(other.IsRetired());
  EXPECT_THROW(other.Show(true), Tessel::KXErrException);
  EXPECT_THROW(other.GetUserData(), Tessel::KXErrException);
  // Destroying through a retired handle is an error, not a silent repeat.
  EXPECT_THROW(other.Destroy(), Tessel::KXErrException);
  EXPECT_THROW(other.RunModal(), Tessel::KXErrException);
}

}  // namespace
