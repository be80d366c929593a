// The basic suite's tool tip through its entries, and which object the mouse is over.
#include <cstdint>
#include <string>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>

#include <TestTracker.h>
#include "NarrowText.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

#include "model/dialogs/ZEKTracker.h"
#include "suites/BasicSuite.h"

namespace {

// Shows and hides the basic suite's tool tip and reads the result back from the context's own tip
// dialog. SetUp starts the host and then reports it as started, which has to happen before windows
// can show; the tests then call the suite entries directly and compare ShownTip(). The mouse test
// also hands the tip dialog to tracker_, which changes what IsMouseOverObject answers.
class BasicSuiteToolTipTest : public InProcessHostFixture {
 protected:
  void SetUp() override {
    InProcessHostFixture::SetUp();
    context_ = &Start();
    // Windows show once the host has started.
    ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  }
  void TearDown() override {
    // Cleared before the base TearDown, so the tracker is not left pointing at a tip dialog from
    // this test.
    tracker_.SetToolTipDialog(nullptr);
    InProcessHostFixture::TearDown();
  }

  // The tip's text, or "(none)" while no tip window is shown.
  std::string ShownTip() const {
    ZEKDialog* tip = context_->GetToolTipDialog();
    if (tip == nullptr || !tip->IsVisible()) return "(none)";
    return NarrowText(tip->GetItem(1)->GetText());
  }

  ZEKContext* context_ = nullptr;
  TestTracker tracker_;
};

TEST_F(BasicSuiteToolTipTest, TheTipShowsEitherFormPaddedAndHidesOnRequest) {
  const ZEKPoint at{100, 100};
  ZEKBasicSuite_ShowToolTip(&at, "abc");
  EXPECT_EQ(ShownTip(), " abc ");
  ZEKBasicSuite_HideToolTip();
  EXPECT_EQ(ShownTip(), "(none)");
  ZEKBasicSuite_ShowToolTipW(&at, u"wide");
  EXPECT_EQ(ShownTip(), " wide ");
  ZEKBasicSuite_HideToolTip();
  // The second hide is deliberate: with no tip up, the call changes nothing.
  ZEKBasicSuite_HideToolTip();
  EXPECT_EQ(ShownTip(), "(none)");
}

TEST_F(BasicSuiteToolTipTest, NullArgumentsAndDisabledTipsShowNothing) {
  const ZEKPoint at{100, 100};
  ZEKBasicSuite_ShowToolTip(nullptr, "abc");
  ZEKBasicSuite_ShowToolTipW(&at, nullptr);
  EXPECT_EQ(ShownTip(), "(none)");
  ZEKBasicSuite_SetToolTipsEnabled(0);
  ZEKBasicSuite_ShowToolTip(&at, "abc");
  EXPECT_EQ(ShownTip(), "(none)");
}

TEST_F(BasicSuiteToolTipTest, TheMouseIsOverTheDialogWhoseItemShowedTheLastTip) {
  const ZEKPoint at{100, 100};
  ZEKBasicSuite_ShowToolTip(&at, "abc");
  ZEKDialog* dialog = context_->GetToolTipDialog();
  ASSERT_NE(dialog, nullptr);
  const void* dialogHandle = dialog->GetRef();
  const void* itemHandle = dialog->GetItem(1)->GetRef();
  // Its address is readable but belongs to no dialog or item.
  const int32_t notAHandle = 0;

  EXPECT_EQ(ZEKBasicSuite_IsMouseOverObject(nullptr), 0);
  EXPECT_EQ(ZEKBasicSuite_IsMouseOverObject(dialogHandle), 0);
  tracker_.SetToolTipDialog(dialog);
  // Null and the tracked dialog's own handle count as over; an item inside that dialog does not.
  const struct {
    const void* handle;
    ZEKBool over;
  } cases[] = {{nullptr, 1}, {dialogHandle, 1}, {itemHandle, 0}, {&notAHandle, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ZEKBasicSuite_IsMouseOverObject(c.handle), c.over) << c.handle;
}

}  // namespace
