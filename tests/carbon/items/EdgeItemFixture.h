// A started dialog manager with a client plug-in, a test dialog of the client on a platform
// window, and probe items: edge items that count their default draws and may refuse to give up
// the keyboard focus. The dialog records the rectangles it is asked to invalidate.
#pragma once

#include <cstdint>
#include <vector>

#include <DialogStyles.h>
#include <TestModelDialog.h>
#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/items/ZEKEdgeItem.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "tests/carbon/windows/ContextFixture.h"
#include "tests/model/drawing/RecordingDrawer.h"

// Sets the stage for tests of edge items: SetUp starts the manager, points the item and dialog
// factories at the probe classes, then creates a dialog and gives it a real window. Tests place
// items with Add, act on them and read the results back from the draw counter, the recorded
// rectangles and the dialog's focus item. The dialog factory and the active dialog are static
// state that outlives a test, so TearDown resets both.
class ProbeItem : public ZEKEdgeItem {
 public:
  explicit ProbeItem(const ZEKItemFactory::Arguments& a)
      : ZEKEdgeItem(&a.dialog, a.id, a.typeName, a.bounds, a.init, a.userData, a.options) {}
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new ProbeItem(arguments);
  }

  void DefaultDraw(ZEKDrawer*) override { ++draws; }
  int32_t Activate(bool on) override {
    // Refusal means answering 1 without reaching the base class, so the focus stays put. It
    // applies only to giving up a focus the item holds; a refusing probe can still take it.
    if (!on && refuses && GetParentDialog()->GetFocusItem() == this) return 1;
    return ZEKEdgeItem::Activate(on);
  }

  int draws = 0;
  bool refuses = false;
};

class EdgeTestDialog : public TestModelDialog {
 public:
  using TestModelDialog::TestModelDialog;
  static ZEKDialog* Make(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                         uintptr_t userData, uint32_t options) {
    return new EdgeTestDialog(plugin, id, style, init, userData, options);
  }
  // Records without calling the base, so a test that needs a pending area in the window has to
  // invalidate the window itself.
  void InvalidateRect(const ZEKRect& rect) override { invalidated.push_back(rect); }

  std::vector<ZEKRect> invalidated;
};

class EdgeItemFixture : public ContextFixture {
 protected:
  static constexpr const char* kProbeType = "ZEK Edge Probe Type";
  static constexpr const char* kTextEditType = "ZEK Text Edit Type";
  static constexpr const char* kListBoxType = "ZEK List Box Type";
  // 200 wide and 100 high.
  static constexpr ZEKRect kDialogBounds{100, 100, 200, 300};

  // Host settings made before the dialog manager starts.
  virtual void ConfigureHost() {}

  void SetUp() override {
    ContextFixture::SetUp();
    ConfigureHost();
    Start();
    // All three names build the same class, so a "text edit" or "list box" here differs from a
    // plain probe by its type name alone.
    for (const char* type : {kProbeType, kTextEditType, kListBoxType}) {
      ZEKItemFactory::Model().Register(type, &ProbeItem::Make);
    }
    // Must come before Create: the unchecked cast below holds only if this factory built the
    // dialog.
    ZEKDialog::SetFactory(&EdgeTestDialog::Make);
    dialog_ = static_cast<EdgeTestDialog*>(
        ZEKDialog::Create(client(), "Edge", 1000, kPaletteStyle, {}, 0, 0));
    dialog_->SetBoundsRect(kDialogBounds);
    const Rect global{kDialogBounds.top, kDialogBounds.left, kDialogBounds.bottom,
                      kDialogBounds.right};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &global, &window_), 0);
    dialog_->SetWindowRef(window_);
  }
  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    ZEKDialog::SetActiveDialog(nullptr);
    // TearDown also runs after the assertion in SetUp has failed, when there is no window yet.
    if (window_ != nullptr) DisposeWindow(window_);
    ContextFixture::TearDown();
  }

  EdgeTestDialog& dialog() { return *dialog_; }
  WindowRef window() const { return window_; }

  // The default bounds are top 10, left 20, bottom 30, right 60. The cast is unchecked, so the
  // type must be registered to ProbeItem or a class derived from it.
  ProbeItem& Add(int32_t id, const ZEKRect& bounds = {10, 20, 30, 60},
                 const char* type = kProbeType) {
    return *static_cast<ProbeItem*>(dialog_->CreateItem(id, type, bounds, {}, 0, 0));
  }

 private:
  EdgeTestDialog* dialog_ = nullptr;
  WindowRef window_ = nullptr;
};
