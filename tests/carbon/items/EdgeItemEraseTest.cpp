// Refreshing an edge item of a platform dialog erases its area at once.
#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteWindowClass.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Paints over a visible dialog and refreshes one item, then reads the port to see whether the
// item's area was cleared without waiting for an update. RefreshOverBlack does this for both the
// shown and the hidden item.
constexpr uint32_t kBlack = 0xFF000000;

class EdgeItemEraseTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    Start();
    // The item type and the dialog factory must be registered before the dialog and its item are
    // created.
    ZEKItemFactory::Model().Register("ZEK Edge Probe Type", &ProbeItem::Make);
    ZEKDialog::SetFactory(&CreateMacDialog);
    dialog_ =
        static_cast<MacDialog*>(ZEKDialog::Create(client(), "Erase", 0, kModalStyle, {}, 0, 0));
    dialog_->Show(true);
    ASSERT_TRUE(dialog_->IsVisible());
    item_ = static_cast<ProbeItem*>(
        dialog_->CreateItem(0, "ZEK Edge Probe Type", {10, 20, 30, 60}, {}, 0, 0));
  }
  void BeforeFinish() override {
    // The dialogs go before the window class is unregistered.
    ZEKDialogList::Global().DeleteAll();
    UnregisterPaletteWindowClass();
    ContextFixture::BeforeFinish();
  }

  // Paints the dialog's top-left corner black, then samples inside and beside the item.
  std::pair<uint32_t, uint32_t> RefreshOverBlack() {
    CGrafPtr port = GetWindowPort(dialog_->GetWindowRef());
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(port);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    // Covers the item, columns 20 to 59 and rows 10 to 29, with room for a sample beside it at
    // (80, 40).
    const Rect corner{0, 0, 50, 100};
    PaintRect(&corner);
    // The old port is back before Refresh, which must find the dialog's port itself.
    SetPort(saved);
    item_->Refresh();
    const sim::Image image = sim::SnapshotPort(port);
    return {image.At(30, 15), image.At(80, 40)};
  }

  ProbeItem& item() { return *item_; }

 private:
  MacDialog* dialog_ = nullptr;
  ProbeItem* item_ = nullptr;
};

TEST_F(EdgeItemEraseTest, RefreshErasesAVisibleItemOnly) {
  const auto [inside, beside] = RefreshOverBlack();
  EXPECT_NE(inside, kBlack);
  EXPECT_EQ(beside, kBlack);

  // Hidden before the black is painted, so clearing done by hiding can't affect the sample.
  item().Show(false);
  EXPECT_EQ(RefreshOverBlack().first, kBlack);
}

}  // namespace
