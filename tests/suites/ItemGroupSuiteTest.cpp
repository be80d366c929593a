// Item groups as a plug-in fills them through the dialog and item suites: the members' platform
// controls follow the group, and only a group of the same dialog takes new items.
#include <optional>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ScenarioFixture.h"

namespace {

constexpr const char* kItemGroup = "ZEK Item Group Type";
constexpr int32_t kGroupID = 30;
constexpr int32_t kGroupedID = 31;
constexpr ZEKRect kGroupBounds{0, 0, 100, 200};
constexpr ZEKRect kGroupedBounds{100, 20, 120, 120};

}  // namespace

class ItemGroupSuiteTest : public ScenarioFixture {
 protected:
  // A shown document dialog with the preferences items and an empty group.
  Prefs Open(const char* name, ZEKItemRef& group) {
    EXPECT_NE(dialogs->Create(client_, name, 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
    group = items->Create(prefs.dialog, kGroupID, kItemGroup, &kGroupBounds, nullptr, 0, 0);
    EXPECT_NE(group, nullptr);
    return prefs;
  }
  ZEKItemRef CreateGrouped(ZEKDialogRef dialog, ZEKItemRef group) {
    ZEKItemRef item = dialogs->CreateItemInGroup(dialog, group, kGroupedID, kPushButton,
                                                 &kGroupedBounds, nullptr, 0, 0);
    EXPECT_NE(item, nullptr);
    items->SetText(item, "Grouped");
    return item;
  }
  bool ControlVisible(ZEKItemRef item) {
    const std::optional<sim::ControlInfo> info = sim::Control(ControlOf(item));
    EXPECT_TRUE(info.has_value());
    return info.has_value() && info->visible;
  }
};

TEST_F(ItemGroupSuiteTest, TheControlsOfMembersFollowTheGroupUntilTheyLeaveIt) {
  ZEKItemRef group = nullptr;
  const Prefs p = Open("Tools", group);
  ZEKItemRef grouped = CreateGrouped(p.dialog, group);
  items->AddItem(group, p.ok);
  ASSERT_TRUE(ControlVisible(grouped));

  items->Show(group, 0);
  EXPECT_FALSE(ControlVisible(grouped));
  EXPECT_FALSE(ControlVisible(p.ok));
  EXPECT_TRUE(ControlVisible(p.cancel));

  items->RemoveItem(group, p.ok);
  items->Show(group, 1);
  EXPECT_TRUE(ControlVisible(grouped));
  EXPECT_FALSE(ControlVisible(p.ok));
  dialogs->Destroy(p.dialog);
}

TEST_F(ItemGroupSuiteTest, AGroupOfAnotherDialogTakesNoItem) {
  ZEKItemRef otherGroup = nullptr;
  const Prefs other = Open("Other", otherGroup);
  ZEKItemRef toolsGroup = nullptr;
  const Prefs tools = Open("Tools", toolsGroup);

  ZEKItemRef item = CreateGrouped(tools.dialog, otherGroup);
  EXPECT_EQ(items->GetDialog(item), tools.dialog);
  // Nor does an existing item of another dialog join it.
  items->AddItem(otherGroup, tools.ok);
  items->Show(otherGroup, 0);
  EXPECT_TRUE(ControlVisible(item));
  EXPECT_TRUE(ControlVisible(tools.ok));
  dialogs->Destroy(tools.dialog);
  dialogs->Destroy(other.dialog);
}
