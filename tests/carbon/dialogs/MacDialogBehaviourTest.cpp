/*
 * Checks what a dialog does once it exists: which notifiers it sends, how it moves, when it may be
 * activated or shown, and how it erases and redraws. Tests start the host, make a recording
 * dialog, clear what was recorded so far, take a step and compare the notifiers, the pixels or the
 * draw log. The fixture registers a painting item with the item factory, so dialogs create it by
 * its type name. All painting items write to one static log, which therefore has to be cleared
 * before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/Faults.h>
#include <sim/QuickDraw.h>

#include "DialogFixture.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/windows/PortSaver.h"
#include "model/dialogs/ZEKItemFactory.h"

namespace {

// These texts are compared with the recorded notifiers character by character. A notifier that
// comes from an item is recorded with the item's ID in front, as in "-6 " for the resize item.
constexpr const char* kBoundsChanged = "ZEK Bounds Changed Notifier";
constexpr const char* kShowWindow = "ZEK Show Window Notifier";

// Paints its bounds in its colour into its window; the order of drawing and of cleared marks is
// kept in one log.
class PaintItem : public TestModelItem {
 public:
  static constexpr const char* kType = "ZEK Paint Test Type";
  using TestModelItem::TestModelItem;

  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new PaintItem(a); }
  // The log outlives the items and the single test, so SetUp empties it.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }

  void Redraw() override {
    // Drawing goes to the current port, so the window's port is made current here and the former
    // one comes back when the saver leaves scope.
    const PortSaver port(GetWindowPort(GetParentDialog()->GetWindowRef()));
    // The foreground colour belongs to the port and would outlast this item, so it is put back
    // after painting. The update test compares the port's colours before and after.
    RGBColor saved;
    ::GetForeColor(&saved);
    // Item 1 paints red and the others blue, so a pixel where two items overlap tells which was
    // drawn last.
    const RGBColor color{static_cast<uint16_t>(GetID() == 1 ? 0xFFFF : 0), 0,
                         static_cast<uint16_t>(GetID() == 1 ? 0 : 0xFFFF)};
    RGBForeColor(&color);
    const ZEKRect b = GetBoundsRect();
    const Rect r{b.top, b.left, b.bottom, b.right};
    PaintRect(&r);
    RGBForeColor(&saved);
    Log().push_back("draw " + std::to_string(GetID()));
  }
  // The call is only logged and not passed on to the base class.
  void ClearNeedsUpdate() override { Log().push_back("clear " + std::to_string(GetID())); }
};

// The tests start with the platform's own floating windows: they are about the dialog, not the
// palette frame.
class DialogBehaviourTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ZEKItemFactory::Model().Register(PaintItem::kType, &PaintItem::Make);
    PaintItem::Log().clear();
  }
  static ZEKItem* AddPaintItem(ZEKDialog& dialog, int32_t id, const ZEKRect& bounds) {
    return dialog.CreateItem(id, PaintItem::kType, bounds, {}, 0, 0);
  }
};

TEST_F(DialogBehaviourTest, BoundsChangesSendTheirNotifiersOnce) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = New(kResizablePaletteStyle);
  dialog->notifiers.clear();
  const ZEKRect bounds = dialog->GetBoundsRect();
  // Setting the bounds the dialog already has must send nothing.
  dialog->SetBoundsRect(bounds);
  EXPECT_TRUE(dialog->notifiers.empty());

  ZEKRect moved = bounds;
  moved.left += 10;
  moved.right += 10;
  dialog->SetBoundsRect(moved);
  // The resize item's own bounds notifiers (it follows the corner) reach the dialog too.
  std::erase(dialog->notifiers, std::string("-6 ") + kBoundsChanged);
  // One move sends one bounds notifier. The other entry comes from the resize item, which follows
  // the corner.
  EXPECT_EQ(dialog->notifiers,
            (std::vector<std::string>{kBoundsChanged, "-6 ZEK User Changed Notifier"}));
  EXPECT_EQ(dialog->GetBoundsRect().left, moved.left);

  dialog->notifiers.clear();
  const ZEKRect local = dialog->GetLocalRect();
  // The local rectangle is shifted by 5 but keeps its size. Only the size counts here, so the
  // window neither moves nor sends a notifier.
  dialog->SetLocalRect({static_cast<int16_t>(local.top + 5), static_cast<int16_t>(local.left + 5),
                        static_cast<int16_t>(local.bottom + 5),
                        static_cast<int16_t>(local.right + 5)});
  EXPECT_TRUE(dialog->notifiers.empty());
  EXPECT_EQ(dialog->GetBoundsRect().left, moved.left);
}

TEST_F(DialogBehaviourTest, WithoutAWindowGeometryIsTheStoredRectangle) {
  StartWith(DialogContext::kPlatformFloatingOption);
  // Built directly and not through New, so there is no window and the dialog can only answer from
  // its stored rectangle.
  RecordingMacDialog dialog(client(), 0, kPaletteStyle, {}, 0, 0);
  dialog.SetBoundsRect({10, 20, 110, 220});
  // Size takes the width first. The top left corner (10, 20) stays, so the bottom becomes 10 + 40
  // = 50 and the right 20 + 50 = 70.
  dialog.Size(50, 40);
  EXPECT_EQ(dialog.GetBoundsRect().bottom, 50);
  EXPECT_EQ(dialog.GetBoundsRect().right, 70);
  EXPECT_EQ(dialog.GetLocalRect().right, 50);
  EXPECT_TRUE(dialog.notifiers.empty());
}

TEST_F(DialogBehaviourTest, ActivationIsRefusedBehindAModalAndForADockingPalette) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* docking = New(kDockingPaletteStyle);
  docking->notifiers.clear();
  EXPECT_EQ(docking->Activate(true), 0);
  EXPECT_FALSE(docking->IsActive());
  EXPECT_TRUE(docking->notifiers.empty());

  RecordingMacDialog* palette = New(kPaletteStyle);
  RecordingMacDialog* modal = New(kModalStyle);
  modal->Show(true);
  // The refusal below depends on a modal that is really up, so the test stops here if it is not.
  ASSERT_TRUE(modal->IsVisible());
  palette->notifiers.clear();
  EXPECT_EQ(palette->Activate(true), 0);
  EXPECT_FALSE(palette->IsActive());
  EXPECT_TRUE(palette->notifiers.empty());
}

TEST_F(DialogBehaviourTest, PalettesShowOnlyOnceTheHostStarted) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* palette = New(kPaletteStyle);
  // The host has not started yet, so this request is only remembered. SendStarted carries it out
  // and sends a single show notifier.
  palette->Show(true);
  EXPECT_FALSE(palette->IsVisible());
  EXPECT_FALSE(IsWindowVisible(palette->GetWindowRef()));
  palette->notifiers.clear();
  SendStarted();
  EXPECT_TRUE(palette->IsVisible());
  EXPECT_TRUE(IsWindowVisible(palette->GetWindowRef()));
  EXPECT_EQ(std::count(palette->notifiers.begin(), palette->notifiers.end(), kShowWindow), 1);
}

TEST_F(DialogBehaviourTest, HiddenDialogIgnoresInvalidationAndErasing) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = New(kPaletteStyle);
  WindowRef window = dialog->GetWindowRef();
  CGrafPtr port = GetWindowPort(window);
  const uint32_t before = sim::PortPixel(port, 5, 5);
  // The dialog was never shown, so none of these calls may add to the update region or touch a
  // pixel.
  dialog->InvalidateWindowRect({0, 0, 20, 20});
  dialog->InvalidateRect({0, 0, 20, 20});
  dialog->EraseRect({0, 0, 20, 20});
  RegionHolder update;
  GetWindowRegion(window, kWindowUpdateRgn, update.Get());
  EXPECT_TRUE(EmptyRgn(update.Get()));
  EXPECT_EQ(sim::PortPixel(port, 5, 5), before);
}

TEST_F(DialogBehaviourTest, UpdateErasesPendingAreaAndDrawsItemsLastToFirst) {
  StartWith(DialogContext::kPlatformFloatingOption | 0x8);
  SendStarted();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  dialog->Show(true);
  ASSERT_TRUE(dialog->IsVisible());
  // Items 1 and 2 share the square from 40 to 60, where the pixel at (50, 50) is read later. Item
  // 3 lies far outside, so its mark is cleared without a draw.
  AddPaintItem(*dialog, 1, {20, 20, 60, 60});
  AddPaintItem(*dialog, 2, {40, 40, 80, 80});
  AddPaintItem(*dialog, 3, {400, 400, 420, 420});
  WindowRef window = dialog->GetWindowRef();
  CGrafPtr port = GetWindowPort(window);
  {
    // Black in the corner makes the erasing visible: the pixel at (5, 5) has to turn to the grey
    // background.
    const PortSaver current(port);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    const Rect corner{0, 0, 10, 10};
    PaintRect(&corner);
  }
  dialog->Invalidate();
  dialog->InvalidateWindowRect({0, 0, 10, 10});
  PaintItem::Log().clear();

  GrafPtr current = nullptr;
  GetPort(&current);
  RGBColor fore, back;
  {
    // Colours belong to a port, so they are read with the window's port current, and read the same
    // way again after the update.
    const PortSaver inWindow(port);
    ::GetForeColor(&fore);
    ::GetBackColor(&back);
  }
  dialog->Update();

  EXPECT_EQ(sim::PortPixel(port, 5, 5), 0xFFDDDDDDu);
  EXPECT_EQ(sim::PortPixel(port, 50, 50), 0xFFFF0000u);
  // Items are handled from last to first, which leaves item 1 on top and the shared square red.
  EXPECT_EQ(PaintItem::Log(), (std::vector<std::string>{"clear 3", "draw 2", "draw 1"}));
  EXPECT_FALSE(dialog->IsUpdating());
  GrafPtr after = nullptr;
  GetPort(&after);
  EXPECT_EQ(after, current);
  const PortSaver inWindow(port);
  RGBColor foreAfter, backAfter;
  ::GetForeColor(&foreAfter);
  ::GetBackColor(&backAfter);
  EXPECT_EQ(foreAfter.red, fore.red);
  EXPECT_EQ(foreAfter.blue, fore.blue);
  EXPECT_EQ(backAfter.red, back.red);
  EXPECT_EQ(backAfter.green, back.green);
}

// Regions come from the pool: once it is warm, an update makes none (a NewRgn would fail here).
TEST_F(DialogBehaviourTest, AWarmUpdateMakesNoRegion) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SendStarted();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  dialog->Show(true);
  AddPaintItem(*dialog, 1, {20, 20, 60, 60});
  dialog->Invalidate();
  dialog->InvalidateWindowRect({0, 0, 10, 10});
  // This first update fills the region pool that the second one draws from.
  dialog->Update();
  PaintItem::Log().clear();

  // From here on every NewRgn fails. The fault is optional because the update is expected never to
  // reach it.
  sim::Fail(sim::Api::NewRgn).Times(sim::kAlways).Optional();
  dialog->Invalidate();
  dialog->InvalidateWindowRect({0, 0, 10, 10});
  dialog->Update();
  // The draw and the erased corner show that the update did its full work from pooled regions.
  EXPECT_EQ(PaintItem::Log(), (std::vector<std::string>{"draw 1"}));
  EXPECT_EQ(sim::PortPixel(GetWindowPort(dialog->GetWindowRef()), 5, 5), 0xFFDDDDDDu);
}

}  // namespace
