#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sim/Windows.h>

#include "DialogFixture.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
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

// Items built and titled while the dialog is hidden skip the invalidation and drawing state a
// shown dialog needs; once shown, the dialog must look exactly as one built while shown, both when
// the items bring themselves up to date and after the dialog's update.
TEST_F(DialogSnapshotTest, DialogBuiltHiddenLooksAsOneBuiltShown) {
  StartWith();
  SendStarted();
  struct Item {
    const char* type;
    ZEKRect bounds;
    const char* title;
  };
  const std::vector<Item> items = {
      {"ZEK Text Push Button Type", {10, 10, 30, 90}, "OK"},
      {"ZEK Text Check Box Type", {40, 10, 58, 150}, "Remember"},
      {"ZEK Text Static Type", {70, 10, 86, 150}, "A label"},
      {"ZEK Text Push Button Type", {100, 10, 120, 90}, "Cancel"},
  };
  // The window after the items' own updates, then after the dialog's.
  const auto build = [&](bool hidden, const std::vector<Item>& built) {
    RecordingMacDialog* dialog = New(kDocumentStyle);
    if (hidden) dialog->Show(false);
    std::vector<ZEKItem*> made;
    int32_t id = 1;
    for (const Item& item : built) {
      made.push_back(dialog->CreateItem(id++, item.type, item.bounds, {}, 0, 0));
      if (made.back() == nullptr) {
        ADD_FAILURE() << "no " << item.type;
        made.pop_back();
        continue;
      }
      made.back()->SetText(ZEKString(item.title));
    }
    EXPECT_EQ(dialog->IsVisible(), !hidden);
    if (hidden) dialog->Show(true);
    for (ZEKItem* item : made)
      item->Update();
    std::vector<sim::Image> images{sim::SnapshotWindow(dialog->GetWindowRef())};
    dialog->Update();
    images.push_back(sim::SnapshotWindow(dialog->GetWindowRef()));
    dialog->Destroy();
    return images;
  };
  const std::vector<sim::Image> shown = build(false, items);
  const std::vector<sim::Image> builtHidden = build(true, items);
  ASSERT_EQ(builtHidden.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_TRUE(builtHidden[i] == shown[i]) << "image " << i;
  // The items are drawn at all.
  EXPECT_FALSE(build(false, {}).back() == shown.back());
}

}  // namespace
