// An update draws every item once, whether it arrives through the event loop or through Update.
#include <gtest/gtest.h>

#include <vector>

#include <sim/sim.h>

#include "DialogFixture.h"
#include "carbon/items/MacControl.h"
#include "carbon/items/MacTextCheckBox.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

constexpr int32_t kDrawAndActivationStyle = 6;

// Compares each simulated control's draw count before and after one invalidation, so an item drawn
// twice shows as surely as one not drawn.
class MacDialogUpdateTest : public DialogFixture {
 protected:
  // Push buttons and check boxes in two rows inside the dialog's 206 by 100.
  static std::vector<MacControl*> AddControls(ZEKDialog& dialog) {
    std::vector<MacControl*> items;
    for (int32_t id = 1; id <= 6; ++id) {
      // Odd ids become push buttons in the row at top 35 and even ids check boxes in the row at
      // top 5, since top is 5 + 30 * (id % 2).
      const char* type = id % 2 == 0 ? MacTextCheckBox::kTypeName : ZEKItemType::kTextPushButton;
      const auto top = static_cast<int16_t>(5 + 30 * (id % 2));
      const auto left = static_cast<int16_t>(5 + 65 * (id / 2));
      // An item that is not a MacControl is still pushed, as null, so the size alone does not show
      // that creation worked.
      items.push_back(dynamic_cast<MacControl*>(dialog.CreateItem(
          id, type, {top, left, static_cast<int16_t>(top + 20), static_cast<int16_t>(left + 60)},
          {}, 0, 0)));
    }
    return items;
  }
  static std::vector<int> Draws(const std::vector<MacControl*>& items) {
    std::vector<int> draws;
    for (const MacControl* item : items)
      draws.push_back(sim::Control(item->GetControl())->drawCount);
    return draws;
  }
  // A window updates once a virtual instant: the next update comes a tick later.
  static void PumpLater() {
    sim::Input().Wait(17);
    sim::PumpUntilIdle();
  }
  // Takes the counts by value, so the caller's baseline stays unchanged.
  static std::vector<int> Added(std::vector<int> draws, int more) {
    for (int& count : draws)
      count += more;
    return draws;
  }
};

TEST_F(MacDialogUpdateTest, EachControlIsDrawnOncePerUpdateOnEitherPath) {
  StartWith();
  SendStarted();
  for (const int32_t style : {kDocumentStyle, kPaletteStyle, kDrawAndActivationStyle}) {
    SCOPED_TRACE(style);
    RecordingMacDialog* dialog = New(style);
    const std::vector<MacControl*> items = AddControls(*dialog);
    ASSERT_EQ(items.size(), 6u);
    ASSERT_NE(items.back(), nullptr);
    dialog->Show(true);
    PumpLater();
    // The baseline is read after the pump, so draws caused by showing the dialog do not count
    // against the invalidation below.
    const std::vector<int> shown = Draws(items);
    dialog->Invalidate();
    PumpLater();
    EXPECT_EQ(Draws(items), Added(shown, 1)) << "through the event loop";

    const std::vector<int> updated = Draws(items);
    dialog->Invalidate();
    dialog->Update();
    // Pumping after Update gives a leftover update event its chance: if Update left the window
    // invalid, the event loop would draw again and the counts would rise by 2, not 1.
    PumpLater();
    EXPECT_EQ(Draws(items), Added(updated, 1)) << "through Update";
    dialog->Destroy();
  }
}

}  // namespace
