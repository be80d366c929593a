// Window creation from kinds and procIDs, and the layering of modal, floating and document
// windows when they are shown.
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "model/dialogs/ZEKDialog.h"
#include "tests/carbon/windows/LayerFixture.h"

namespace {

using testing::ElementsAre;

constexpr WindowAttributes kStandard = kWindowStandardHandlerAttribute;
constexpr WindowAttributes kClose = kWindowCloseBoxAttribute;
constexpr WindowAttributes kResize = kWindowResizableAttribute;
constexpr WindowAttributes kZoom = kWindowFullZoomAttribute;
constexpr WindowAttributes kSide = kWindowSideTitlebarAttribute;

class WindowLayerTest : public LayerFixture {};

TEST_F(WindowLayerTest, KindAndProcIDGiveClassAttributesAndDefinition) {
  // A row with made false expects no window; its class and attributes are fillers, since the loop
  // moves on before reading them.
  struct Case {
    int16_t kind;
    int16_t procID;
    uint32_t options;
    int32_t system;
    bool closeBox;
    bool made;
    WindowClass windowClass;
    WindowAttributes attributes;
    bool palette;
  };
  // For documents, procID 0 gives a resize control, 4 none, -8 resize and zoom, and -12 zoom
  // alone. From 11616 up, the low four bits are the variation: 11617 is 1, a side title bar, and
  // 11630 is 14, resize and zoom. The same 11630 has no palette definition under options 0x1000,
  // and kind 1002 changes from utility to help class with the system value. Kind 1001 refuses
  // procID 0, and kinds 7 and -1 are refused with the procIDs tried here.
  const Case cases[] = {
      {8, 0, 3, 0x1010, true, true, kDocumentWindowClass, kStandard | kClose | kResize, false},
      {8, 0, 3, 0x1010, false, true, kDocumentWindowClass, kStandard | kResize, false},
      {8, -8, 3, 0x1010, true, true, kDocumentWindowClass, kStandard | kClose | kResize | kZoom,
       false},
      {8, -12, 3, 0x1010, true, true, kDocumentWindowClass, kStandard | kClose | kZoom, false},
      {8, 4, 3, 0x1010, true, true, kDocumentWindowClass, kStandard | kClose, false},
      {1000, 1057, 3, 0x1010, true, true, kFloatingWindowClass, kStandard | kClose, false},
      {1000, 1073, 3, 0x1010, true, true, kFloatingWindowClass, kStandard | kClose | kSide, false},
      {1000, 11618, 3, 0x1010, true, true, kFloatingWindowClass, kStandard | kClose, true},
      {1000, 11617, 3, 0x1010, true, true, kFloatingWindowClass, kStandard | kClose | kSide, true},
      {1000, 11630, 3, 0x1010, true, true, kFloatingWindowClass,
       kStandard | kClose | kResize | kZoom, true},
      {1000, 11630, 0x1000, 0x1010, true, true, kFloatingWindowClass,
       kStandard | kClose | kResize | kZoom, false},
      {1001, 5, 3, 0x1010, true, true, kMovableModalWindowClass, kStandard | kClose, false},
      {1001, 1046, 3, 0x1010, true, true, kMovableModalWindowClass, kStandard | kClose | kResize,
       false},
      {1001, 1, 3, 0x1010, true, true, kModalWindowClass, kStandard | kClose, false},
      {1001, 11616, 3, 0x1010, true, true, kModalWindowClass, kStandard | kClose, true},
      {1001, 0, 3, 0x1010, true, false, 0, 0, false},
      {1002, 11616, 0x1000, 0x1000, true, true, kUtilityWindowClass, kStandard | kClose, true},
      {1002, 11616, 0x1000, 0x0922, true, true, kHelpWindowClass, kStandard | kClose, false},
      {7, 0, 3, 0x1010, true, false, 0, 0, false},
      {-1, 11616, 3, 0x1010, true, false, 0, 0, false},
  };
  // Wider than 32 bits, so a reference value cut to 32 bits on its way to the window would fail
  // the comparison.
  constexpr uintptr_t kRefCon = 0x12345678ABCDull;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " procID " << c.procID << " options "
                                    << c.options << " system " << std::hex << c.system);
    // Options and system value are handed over at the start, so each row needs a start of its own
    // before its window is made.
    StartWith(c.options, c.system);
    const WindowRef window =
        NewPlatformWindow(c.kind, kBounds, CFSTR("T"), false, c.procID, c.closeBox, kRefCon);
    // The assertion settles whether a window was due; a correctly refused one has nothing further
    // to check.
    ASSERT_EQ(window != nullptr, c.made);
    if (window == nullptr) continue;
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    ASSERT_EQ(GetWindowClass(window, &windowClass), noErr);
    ASSERT_EQ(GetWindowAttributes(window, &attributes), noErr);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(attributes, c.attributes);
    EXPECT_EQ(GetPaletteDefinitionBlock(window) != nullptr, c.palette);
    // 11616 is a multiple of 16, so masking with 15 leaves the offset from it: 11630 gives 14.
    // Windows without the palette definition report 0, whatever their procID.
    EXPECT_EQ(GetWindowVariationCode(window), c.palette ? (c.procID & 15) : 0);
    EXPECT_EQ(GetWindowKind(window), c.kind);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetWRefCon(window)), kRefCon);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(ContentOf(window), kBounds);
  }
}

// A palette window's definition block starts out empty but for its mark.
TEST_F(WindowLayerTest, APaletteWindowGetsItsDefinitionBlock) {
  const WindowRef window = NewWindow(kFloatingWindowKind, 11616 + 10);
  ASSERT_NE(window, nullptr);
  const PaletteDefinitionData* block = GetPaletteDefinitionBlock(window);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->magic, kPaletteDefinitionMagic);
  EXPECT_EQ(block->record, nullptr);
  EXPECT_EQ(block->dragRect, Rect{});
  // Variation 10 is not grouped, while variation 3 below is. A null window answers false.
  EXPECT_FALSE(IsPaletteGrouped(window));
  EXPECT_TRUE(IsPaletteGrouped(NewWindow(kFloatingWindowKind, 11616 + 3)));
  EXPECT_FALSE(IsPaletteGrouped(nullptr));
}

TEST_F(WindowLayerTest, AModalOverAModalGoesInFrontAndTheOldOneBehind) {
  // With the modal kind, procID 5 gives the movable modal class, so both windows belong to the
  // same layer and only the order of showing separates them.
  const WindowRef first = NewWindow(kModalWindowKind, 5);
  const WindowRef second = NewWindow(kModalWindowKind, 5);
  TestModelDialog& a = DialogFor(first, client(), 0, "A");
  TestModelDialog& b = DialogFor(second, client(), 0, "B");
  ShowWindowLayered(first);
  EXPECT_TRUE(a.IsActive());
  ShowWindowLayered(second);

  // WindowOrder lists the windows from front to back.
  EXPECT_THAT(WindowOrder(), ElementsAre(second, first));
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_TRUE(b.IsActive());
  // Showing the second window must also take the active state from the first dialog, not merely
  // cover its window.
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(IsWindowActive(second));
}

TEST_F(WindowLayerTest, AFloatingWindowUnderAModalRunGoesJustBehindItUnactivated) {
  const WindowRef modal1 = NewWindow(kModalWindowKind, 5);
  // procID 1 gives the fixed modal class and 5 the movable one, so the run of modals in front
  // mixes both classes.
  const WindowRef modal2 = NewWindow(kModalWindowKind, 1);
  const WindowRef document = NewWindow(kDocumentWindowKind, 0);
  const WindowRef floating = NewWindow(kFloatingWindowKind, 1057);
  DialogFor(modal1, client(), 0, "M1");
  DialogFor(modal2, client(), 0, "M2");
  TestModelDialog& palette = DialogFor(floating, client(), 2, "P");
  ShowWindowLayered(document);
  ShowWindowLayered(modal1);
  ShowWindowLayered(modal2);
  // The floating window has not been shown yet but is listed all the same: the order includes
  // hidden windows, and the modals have already gone in front of it.
  ASSERT_THAT(WindowOrder(), ElementsAre(modal2, modal1, floating, document));
  // Puts the floating window in the wrong place on purpose. Without this step the order would
  // already be right, and the final check would pass even if showing moved nothing.
  SendBehind(floating, document);
  // Empties the log of what the earlier shows caused, so that the check at the end speaks for the
  // last show alone.
  TestModelDialog::Take();

  ShowWindowLayered(floating);

  EXPECT_THAT(WindowOrder(), ElementsAre(modal2, modal1, floating, document));
  EXPECT_TRUE(IsWindowVisible(floating));
  EXPECT_FALSE(IsWindowActive(floating));
  EXPECT_FALSE(palette.IsActive());
  EXPECT_TRUE(TestModelDialog::Take().empty());
}

// The platform's own dialog kind counts as modal whatever its class: the floating window goes
// behind it although its layer would put it in front.
TEST_F(WindowLayerTest, AFloatingWindowGoesBehindAPlatformDialogInFront) {
  const WindowRef dialog = NewWindow(kDocumentWindowKind, 0);
  const WindowRef floating = NewWindow(kFloatingWindowKind, 1057);
  // Only the kind changes; the window keeps its document class. A test for modality that looked at
  // the class alone would miss it.
  SetWindowKind(dialog, kPlatformDialogKind);
  ShowWindowLayered(dialog);
  // Here the layers decide: the floating window stays in front, though it is still hidden and the
  // other window was the one just shown.
  ASSERT_THAT(WindowOrder(), ElementsAre(floating, dialog));

  ShowWindowLayered(floating);

  EXPECT_THAT(WindowOrder(), ElementsAre(dialog, floating));
  EXPECT_FALSE(IsWindowActive(floating));
}

TEST_F(WindowLayerTest, TheFrontNonFloatingWindowIsOnlyHilited) {
  const WindowRef back = NewWindow(kDocumentWindowKind, 0);
  const WindowRef front = NewWindow(kDocumentWindowKind, 0);
  TestModelDialog& dialog = DialogFor(front, client(), 2, "D");
  ShowWindowLayered(back);
  ShowWindowLayered(front);
  ASSERT_THAT(WindowOrder(), ElementsAre(front, back));
  // Takes away the highlight and the active dialog by hand while the window stays in front. The
  // next show then reveals which of the two it restores: the highlight comes back, the dialog
  // stays inactive and logs nothing.
  HiliteWindow(front, false);
  ZEKDialog::SetActiveDialog(nullptr);
  TestModelDialog::Take();

  ShowWindowLayered(front);

  EXPECT_TRUE(IsWindowHilited(front));
  EXPECT_FALSE(dialog.IsActive());
  EXPECT_TRUE(TestModelDialog::Take().empty());
  EXPECT_THAT(WindowOrder(), ElementsAre(front, back));
}

// Without a dialog the host's window-layer procedure hears of the activation.
TEST_F(WindowLayerTest, AWindowWithoutDialogTellsTheHost) {
  // No DialogFor call follows, so the window has no dialog to receive the change.
  const WindowRef window = NewWindow(kDocumentWindowKind, 0);
  SetDialogWindowHilite(window, true);
  SetDialogWindowHilite(window, false);
  const auto& events = host().CallbackLog().windowLayerEvents;
  ASSERT_EQ(events.size(), 2u);
  // Each event is a classic activate event, 8, with the window in its message. The lowest modifier
  // bit tells the two apart: 1 for the first call, which turns the highlight on, and 0 for the
  // second.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(events[i].what, 8);
    EXPECT_EQ(events[i].message, reinterpret_cast<uintptr_t>(window));
    EXPECT_EQ(events[i].modifiers, i == 0 ? 1 : 0);
  }
}

}  // namespace
