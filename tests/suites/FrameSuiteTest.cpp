// A frame as a plug-in makes it by its type name through the dialog and item suites.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace {

constexpr const char* kFrame = "ZEK Frame Type";
constexpr int32_t kFrameID = 40;

bool operator==(const ZEKRect& a, const ZEKRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

}  // namespace

class FrameSuiteTest : public ScenarioFixture {};

// The frame keeps a flat rectangle one pixel high in its first style and two in the etched one.
TEST_F(FrameSuiteTest, APluginMakesAFrameByItsTypeName) {
  ASSERT_NE(dialogs->Create(client_, "Frames", 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
  const ZEKRect flat{10, 10, 10, 200};
  const ZEKItemRef frame = items->Create(prefs.dialog, kFrameID, kFrame, &flat, nullptr, 0, 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_STREQ(items->GetItemType(frame), kFrame);
  EXPECT_EQ(items->GetItemStyle(frame), 1);
  ZEKRect stored{};
  items->GetBoundsRect(frame, &stored);
  EXPECT_TRUE((stored == ZEKRect{10, 10, 11, 200}));

  items->SetItemStyle(frame, 4);
  items->GetBoundsRect(frame, &stored);
  EXPECT_TRUE((stored == ZEKRect{10, 10, 12, 200}));
  EXPECT_EQ(dialogs->GetItem(prefs.dialog, kFrameID), frame);
  dialogs->Destroy(prefs.dialog);
}
