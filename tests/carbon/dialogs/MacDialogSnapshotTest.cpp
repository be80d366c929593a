#include <gtest/gtest.h>

#include <filesystem>

#include <sim/Windows.h>

#include "DialogFixture.h"
#include "handles/Verify.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

// A raised frame, an arrow and a line of text cut with "...".
void DrawSample(ZEKDialogRef, ZEKDrawerRef drawerRef) {
  try {
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    drawer->Clear();
    drawer->DrawRaisedRect({10, 10, 40, 70});
    drawer->SetColor(ZEKColors::kBlack);
    drawer->DrawRightArrow({20, 80, 29, 89});
    drawer->DrawTextInRect("A line too long for its rectangle", {50, 10, 66, 130}, 0);
  } catch (const Tessel::KXErrException& e) {
    ADD_FAILURE() << "draw procedure: " << e.Code();
  }
}

using DialogSnapshotTest = DialogFixture;

// The system's own palette frame (no option 0x1000), shown once the host has started.
TEST_F(DialogSnapshotTest, ResizablePaletteMatchesItsGoldenImage) {
  StartWith();
  SendStarted();
  RecordingMacDialog* dialog = New(kResizablePaletteStyle);
  dialog->SetDrawProc(&DrawSample);
  dialog->Show(true);
  ASSERT_TRUE(dialog->IsVisible());
  dialog->Invalidate();
  dialog->Update();
  EXPECT_TRUE(sim::MatchesGolden(sim::SnapshotWindow(dialog->GetWindowRef()),
                                 std::filesystem::path(ZEK_GOLDEN_DIR) / "style4-dialog.png",
                                 ZEK_TEST_OUTPUT_DIR))
      << "the actual image is in " << ZEK_TEST_OUTPUT_DIR;
}

}  // namespace
