// The tool-tip window on the platform: its text statics show the padded tip, and with host option
// 0x1000 a one-pixel frame runs round it.
#include <cstdint>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/items/MacTextStatic.h"
#include "model/dialogs/ToolTipOwner.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

constexpr int16_t kToolTipWindowID = 1010;
constexpr uint32_t kFramedToolTips = 0x1000;
constexpr uint32_t kBlack = 0xFF000000u;

}  // namespace

class ToolTipWindowTest : public ModalFixture {
 protected:
  // The dialog manager's own window resource of the tip, with no items.
  void StartWithTipWindow(uint32_t options = 0) {
    host().ResourceFile(plugin()).Add(FourCC("DLOG"), kToolTipWindowID,
                                      DialogRecord(0, 0, 20, 100, kToolTipWindowID, ""));
    host().ResourceFile(plugin()).Add(FourCC("DITL"), kToolTipWindowID, EmptyItemList());
    StartWith(options);
    // Windows other than modal ones show once the host has started.
    SendStarted();
  }

  // Shows the tip of a label in a modal run; check runs on the tip window once it has drawn.
  void ShowTip(const std::function<void(ZEKDialog& window)>& check) {
    Build build = [&](ZEKDialog& dialog) {
      ZEKItem* label = dialog.CreateItem(1, MacTextStatic::kTypeName, {10, 10, 26, 90}, {}, 0, 0);
      ASSERT_NE(label, nullptr);
      label->SetTipString(ZEKString("Tip"));
      sim::Input().Call([label] {
        const ZEKPoint at{200, 200};
        label->ShowToolTip(&at, true);
      });
      // The tip window draws as it shows.
      sim::Input().Wait(50).Call([&dialog, &check] {
        auto* window = static_cast<ZEKDialog*>(ToolTipOwner::GetWindow());
        ASSERT_NE(window, nullptr);
        check(*window);
        dialog.EndModal(1, false);
      });
    };
    EXPECT_EQ(RunModal(build), 1);
  }
};

TEST_F(ToolTipWindowTest, TheSecondStaticShowsThePaddedTip) {
  StartWithTipWindow();
  ShowTip([](ZEKDialog& window) {
    EXPECT_EQ(window.GetID(), kToolTipWindowID);
    ZEKItem* hidden = window.GetItem(1);
    auto* tip = dynamic_cast<MacTextStatic*>(window.GetItem(2));
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(tip->GetTextItemFlag());
    EXPECT_FALSE(tip->GetText() != ZEKString(" Tip "));
    EXPECT_FALSE(window.GetDrawProc());
  });
}

TEST_F(ToolTipWindowTest, WithTheHostOptionAOnePixelFrameRunsRoundTheTip) {
  StartWithTipWindow(kFramedToolTips);
  ShowTip([](ZEKDialog& window) {
    ASSERT_TRUE(window.IsVisible());
    CGrafPtr port = GetWindowPort(window.GetWindowRef());
    const ZEKRect local = window.GetLocalRect();
    const int16_t right = static_cast<int16_t>(local.right - 1);
    const int16_t bottom = static_cast<int16_t>(local.bottom - 1);
    for (const auto& [h, v] : {std::pair<int16_t, int16_t>{0, 0},
                               {right, 0},
                               {0, bottom},
                               {right, bottom},
                               {static_cast<int16_t>(right / 2), bottom}})
      EXPECT_EQ(sim::PortPixel(port, h, v), kBlack) << h << ", " << v;
    EXPECT_NE(sim::PortPixel(port, 1, static_cast<int16_t>(bottom / 2)), kBlack);
  });
}
