// Floating dialogs lose their hilite while the host suspends the floating windows and get it back
// with the activation that ends the last suspension; the host's front document window follows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "ModalFixture.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/windows/RegionHolder.h"

namespace {

constexpr int32_t kSystem922 = 0x0922;
constexpr int32_t kSystem1010 = 0x1010;
constexpr Rect kDocumentBounds{300, 400, 500, 700};

class FloatingWindowHiliteTest : public ModalFixture {
 protected:
  // A new world of that system version, started with the options, "ZEK Started" sent.
  ZEKContext& StartAt(int32_t systemVersion, uint32_t options = 0) {
    Restart();
    sim::SetSystemVersion(systemVersion);
    ZEKContext& context = StartWith(options);
    SendStarted();
    return context;
  }
  RecordingMacDialog* ShowPalette(int32_t style = kPaletteStyle) {
    RecordingMacDialog* palette = New(style);
    palette->Show(true);
    return palette;
  }
  // A document window of the host's own, shown.
  WindowRef ShowHostDocument(SInt16 kind = 8) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &kDocumentBounds, &window), noErr);
    SetWindowKind(window, kind);
    ShowWindow(window);
    documents_.push_back(window);
    return window;
  }
  void BeforeFinish() override {
    for (WindowRef window : documents_)
      DisposeWindow(window);
    documents_.clear();
    ModalFixture::BeforeFinish();
  }

  static bool Hilited(const ZEKDialog* dialog) { return IsWindowHilited(dialog->GetWindowRef()); }
  static std::size_t OpsStartingWith(const std::string& prefix) {
    return std::count_if(sim::OpLog().begin(), sim::OpLog().end(),
                         [&](const std::string& op) { return op.rfind(prefix, 0) == 0; });
  }

 private:
  std::vector<WindowRef> documents_;
};

// Before 10.0 and from 10.0 on, nested suspensions need as many activations, and an activation
// beyond them changes nothing.
TEST_F(FloatingWindowHiliteTest, PaletteAndDocumentAreInactiveUntilTheMatchingResume) {
  struct Step {
    bool activate;
    bool hilited;
  };
  const Step steps[] = {{false, false}, {false, false}, {true, false}, {true, true},
                        {true, true},   {false, false}, {true, true}};
  for (const int32_t version : {kSystem922, kSystem1010}) {
    ZEKContext& context = StartAt(version);
    const WindowRef document = ShowHostDocument();
    RecordingMacDialog* palette = ShowPalette();
    ASSERT_TRUE(Hilited(palette)) << std::hex << version;
    ASSERT_TRUE(IsWindowHilited(document));
    int index = 0;
    for (const Step& step : steps) {
      context.SuspendFloatingWindows(step.activate);
      EXPECT_EQ(Hilited(palette), step.hilited) << std::hex << version << " step " << index;
      EXPECT_EQ(IsWindowHilited(document), step.hilited) << std::hex << version << " " << index;
      ++index;
    }
    EXPECT_EQ(context.GetFloatingWindowSuspension(), 0);
  }
}

TEST_F(FloatingWindowHiliteTest, AnActivationWithoutASuspensionIsIgnored) {
  ZEKContext& context = StartAt(kSystem1010);
  RecordingMacDialog* palette = ShowPalette();
  HiliteWindow(palette->GetWindowRef(), false);
  context.SuspendFloatingWindows(true);
  EXPECT_FALSE(Hilited(palette));
  EXPECT_EQ(context.GetFloatingWindowSuspension(), 0);
}

// Before 10.0 the frame outside the content is painted again and a resizable palette's size box
// is invalidated; from 10.0 on the frame is reshaped and the window's buffer flushed.
TEST_F(FloatingWindowHiliteTest, EachSystemVersionRedrawsTheFrameItsOwnWay) {
  struct Case {
    int32_t version;
    int32_t style;
    std::size_t paintOnes;
    bool sizeBoxInvalidated;
    int flushes;
  };
  const Case cases[] = {{kSystem922, kPaletteStyle, 1, false, 0},
                        {kSystem922, kResizablePaletteStyle, 1, true, 0},
                        {kSystem1010, kPaletteStyle, 0, false, 1},
                        {kSystem1010, kResizablePaletteStyle, 0, false, 1}};
  for (const Case& c : cases) {
    ZEKContext& context = StartAt(c.version);
    RecordingMacDialog* palette = ShowPalette(c.style);
    const WindowRef window = palette->GetWindowRef();
    palette->Update();
    BeginUpdate(window);
    EndUpdate(window);
    const int flushesBefore = sim::FlushCount(GetWindowPort(window));
    sim::SetOpLog(true);
    context.SuspendFloatingWindows(false);
    EXPECT_EQ(OpsStartingWith("PaintOne window "), c.paintOnes)
        << std::hex << c.version << " style " << c.style;
    sim::SetOpLog(false);
    EXPECT_EQ(sim::FlushCount(GetWindowPort(window)) - flushesBefore, c.flushes)
        << std::hex << c.version << " style " << c.style;
    const ZEKItem* sizeBox = palette->GetItem(ZEKDialog::kSizeBoxID);
    ASSERT_EQ(sizeBox != nullptr, c.style == kResizablePaletteStyle);
    const Rect update = sim::Windows().front().updateBounds;
    ASSERT_EQ(sim::Windows().front().ref, window);
    if (c.sizeBoxInvalidated) {
      const ZEKRect box = sizeBox->GetBoundsRect();
      EXPECT_EQ(update.top, box.top);
      EXPECT_EQ(update.left, box.left);
      EXPECT_EQ(update.bottom, box.bottom);
      EXPECT_EQ(update.right, box.right);
    } else {
      EXPECT_EQ(update.bottom - update.top, 0) << std::hex << c.version << " style " << c.style;
    }
  }
}

// With option 0x1000 the platform's floating windows keep their hilite and are selected in dialog
// list order when the suspension ends.
TEST_F(FloatingWindowHiliteTest, OptionPlatformFloatingSelectsInsteadOfHiliting) {
  struct Case {
    uint32_t options;
    bool hilitedWhileSuspended;
    bool secondInFrontAfter;
  };
  const Case cases[] = {{0, false, false}, {DialogContext::kPlatformFloatingOption, true, true}};
  for (const Case& c : cases) {
    ZEKContext& context = StartAt(kSystem1010, c.options);
    RecordingMacDialog* first = ShowPalette();
    RecordingMacDialog* second = ShowPalette();
    BringToFront(first->GetWindowRef());
    ASSERT_EQ(GetFrontWindowOfClass(kFloatingWindowClass, true), first->GetWindowRef());
    context.SuspendFloatingWindows(false);
    EXPECT_EQ(Hilited(first), c.hilitedWhileSuspended) << c.options;
    EXPECT_EQ(Hilited(second), c.hilitedWhileSuspended) << c.options;
    context.SuspendFloatingWindows(true);
    EXPECT_TRUE(Hilited(first));
    EXPECT_TRUE(Hilited(second));
    EXPECT_EQ(GetFrontWindowOfClass(kFloatingWindowClass, true),
              (c.secondInFrontAfter ? second : first)->GetWindowRef())
        << c.options;
  }
}

// A modal run suspends the floating windows: the palette and the host's document window behind
// the modal dialog are inactive while it runs, and active again once it is over.
TEST_F(FloatingWindowHiliteTest, AModalRunShowsThePaletteAndTheHostDocumentInactive) {
  StartAt(kSystem1010);
  const WindowRef document = ShowHostDocument();
  RecordingMacDialog* palette = ShowPalette();
  std::vector<bool> during;
  Build build = [&](ZEKDialog& dialog) {
    sim::Input().Call([&] {
      during = {Hilited(palette), IsWindowHilited(document) != 0};
      dialog.EndModal(1, false);
    });
  };
  ASSERT_EQ(RunModal(build), 1);
  EXPECT_EQ(during, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Hilited(palette));
  EXPECT_TRUE(IsWindowHilited(document));
}

// The front document window is told to the host's window layer when the host has one, and a
// window of kind 0 or 8 draws its grow icon again, only in the corner square of its port: the
// scroll-bar borders outside it stay as they were.
TEST_F(FloatingWindowHiliteTest, TheFrontDocumentTellsTheHostAndDrawsItsGrowIcon) {
  struct Case {
    SInt16 kind;
    bool layerProc;
    bool growIcon;
  };
  const Case cases[] = {{8, true, true}, {0, false, true}, {5, true, false}};
  for (const Case& c : cases) {
    ZEKContext& context = StartAt(kSystem1010);
    if (!c.layerProc) context.SetWindowLayerProc(nullptr);
    const WindowRef document = ShowHostDocument(c.kind);
    const CGrafPtr port = GetWindowPort(document);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    const short markH = static_cast<short>(bounds.right - 15 + 3);
    const short markV = static_cast<short>(bounds.bottom - 15 + 3);
    const short borderH = static_cast<short>(bounds.right - 16);
    const uint32_t border = sim::PortPixel(port, borderH, 10);
    const uint32_t mark = sim::PortPixel(port, markH, markV);
    const std::size_t eventsBefore = host().CallbackLog().windowLayerEvents.size();
    sim::SetOpLog(true);
    context.SuspendFloatingWindows(false);
    EXPECT_EQ(OpsStartingWith("DrawGrowIcon window "), c.growIcon ? 1u : 0u) << c.kind;
    sim::SetOpLog(false);
    context.SuspendFloatingWindows(true);
    const uint32_t markAfter = sim::PortPixel(port, markH, markV);
    EXPECT_EQ(markAfter != mark, c.growIcon) << c.kind;
    EXPECT_EQ(sim::PortPixel(port, borderH, 10), border) << c.kind;
    const std::vector<kxhost::EventSeen> events(
        host().CallbackLog().windowLayerEvents.begin() + eventsBefore,
        host().CallbackLog().windowLayerEvents.end());
    ASSERT_EQ(events.size(), c.layerProc ? 2u : 0u) << c.kind;
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].what, activateEvt);
      EXPECT_EQ(events[i].message, reinterpret_cast<uintptr_t>(document));
      EXPECT_EQ(events[i].modifiers, i == 0 ? 0 : activeFlag);
    }
  }
}

// A region the platform refuses on the way leaves the count right, reaches no caller and keeps
// the dialog list's walk position; the hilite done before the failure stands.
TEST_F(FloatingWindowHiliteTest, ARefusedRegionLeavesTheCountAndTheListAlone) {
  ZEKContext& context = StartAt(kSystem922);
  RecordingMacDialog* palette = ShowPalette();
  ShowPalette();
  ZEKDialogList& list = ZEKDialogList::Global();
  list.SetCursor(1);
  const DList::Position before = list.SavePosition();
  DisposeRegionPool();
  sim::Fail(sim::Api::NewRgn).Times(sim::kAlways);
  context.SuspendFloatingWindows(false);
  EXPECT_EQ(context.GetFloatingWindowSuspension(), -1);
  EXPECT_FALSE(Hilited(palette));
  context.SuspendFloatingWindows(true);
  EXPECT_EQ(context.GetFloatingWindowSuspension(), 0);
  EXPECT_TRUE(Hilited(palette));
  const DList::Position after = list.SavePosition();
  EXPECT_EQ(after.cursor, before.cursor);
  EXPECT_EQ(after.iterationOffset, before.iterationOffset);
}

}  // namespace
