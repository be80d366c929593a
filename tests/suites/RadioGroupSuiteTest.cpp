// Radio groups as a plug-in makes and fills them through the radio group suite: members turn
// each other off wherever they sit, items that are no radio buttons are ignored, and every bad
// handle or out pointer is 'Parm' with the outputs left alone.
#include <zek/ZEKRadioGroupSuite.h>

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace {

constexpr const char* kRadio = "ZEK Text Radio Button Type";
constexpr KXErr kParm = ZEK_RADIO_GROUP_ERR_PARM;
// A handle value no object ever had.
const auto kStale = reinterpret_cast<ZEKRadioGroupRef>(alignof(void*) * 0x1234);

}  // namespace

class RadioGroupSuiteTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    radio = Acquire<ZEKRadioGroupSuite1>(ZEK_RADIO_GROUP_SUITE, 1);
  }

  // A document dialog with four radio buttons in a row, a push button between the second and the
  // third so that the neighbour rule stops there.
  void Open() {
    dialog = dialogs->Create(client_, "Radios", 0, kDocumentStyle, &BuildPrefs, 0, 0);
    ASSERT_NE(dialog, nullptr);
    const char* types[] = {kRadio, kRadio, kPushButton, kRadio, kRadio};
    for (int16_t i = 0; i < 5; ++i) {
      const ZEKRect bounds{static_cast<int16_t>(100 + 20 * i), 10,
                           static_cast<int16_t>(118 + 20 * i), 150};
      ZEKItemRef item = items->Create(dialog, 40 + i, types[i], &bounds, nullptr, 0, 0);
      ASSERT_NE(item, nullptr);
      (i == 2 ? divider : buttons[buttons_++]) = item;
    }
  }
  ZEKRadioGroupRef NewGroup() {
    ZEKRadioGroupRef group = nullptr;
    EXPECT_EQ(radio->Create(dialog, &group), 0);
    EXPECT_NE(group, nullptr);
    return group;
  }
  // Whether turning then on, after on, turns on off again.
  bool TurnsOff(ZEKItemRef on, ZEKItemRef then) {
    items->SetBooleanValue(on, 0);
    items->SetBooleanValue(then, 0);
    items->SetBooleanValue(on, 1);
    items->SetBooleanValue(then, 1);
    return items->GetBooleanValue(on) == 0;
  }

  const ZEKRadioGroupSuite1* radio = nullptr;
  ZEKDialogRef dialog = nullptr;
  std::array<ZEKItemRef, 4> buttons{};
  ZEKItemRef divider = nullptr;

 private:
  std::size_t buttons_ = 0;
};

// Members are the first, third and fourth buttons, joined out of item order: turning one on turns
// the other members off, across the push button, and leaves the second button alone; after
// Destroy the neighbour rule is back.
TEST_F(RadioGroupSuiteTest, MembersTurnEachOtherOffWhereverTheySitUntilTheGroupIsDestroyed) {
  Open();
  ZEKRadioGroupRef group = NewGroup();
  for (std::size_t i : {3u, 0u, 2u})
    ASSERT_EQ(radio->AddItem(group, buttons[i]), 0);
  items->SetBooleanValue(buttons[1], 1);

  items->SetBooleanValue(buttons[0], 1);
  items->SetBooleanValue(buttons[2], 1);
  EXPECT_FALSE(items->GetBooleanValue(buttons[0]));
  EXPECT_TRUE(items->GetBooleanValue(buttons[1]));
  EXPECT_TRUE(items->GetBooleanValue(buttons[2]));
  EXPECT_FALSE(items->GetBooleanValue(buttons[3]));

  for (std::size_t i : {0u, 2u, 3u}) {
    ZEKRadioGroupRef found = nullptr;
    EXPECT_EQ(radio->GetItemRadioGroup(buttons[i], &found), 0);
    EXPECT_EQ(found, group) << i;
  }
  ZEKRadioGroupRef none = kStale;
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[1], &none), 0);
  EXPECT_EQ(none, nullptr);

  ASSERT_EQ(radio->Destroy(dialog, group), 0);
  // Neighbours again: the first two buttons, and the last two, each a pair.
  EXPECT_TRUE(TurnsOff(buttons[0], buttons[1]));
  EXPECT_TRUE(TurnsOff(buttons[3], buttons[2]));
  EXPECT_FALSE(TurnsOff(buttons[0], buttons[2]));
  ZEKRadioGroupRef after = kStale;
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[0], &after), 0);
  EXPECT_EQ(after, nullptr);
  EXPECT_EQ(radio->AddItem(group, buttons[1]), kParm);
  dialogs->Destroy(dialog);
}

// A removed member, and one that moved to another group, no longer follow the old group.
TEST_F(RadioGroupSuiteTest, RemovedAndMovedMembersLeaveTheirGroup) {
  Open();
  ZEKRadioGroupRef first = NewGroup();
  ZEKRadioGroupRef second = NewGroup();
  for (ZEKItemRef button : buttons)
    ASSERT_EQ(radio->AddItem(first, button), 0);
  ASSERT_EQ(radio->RemoveItem(first, buttons[1]), 0);
  ASSERT_EQ(radio->AddItem(second, buttons[3]), 0);

  EXPECT_TRUE(TurnsOff(buttons[0], buttons[2]));
  EXPECT_FALSE(TurnsOff(buttons[3], buttons[2]));
  EXPECT_FALSE(TurnsOff(buttons[2], buttons[3]));
  // Left on its own, the second button follows the neighbour rule, which stops at group members.
  EXPECT_FALSE(TurnsOff(buttons[0], buttons[1]));
  ZEKRadioGroupRef found = nullptr;
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[3], &found), 0);
  EXPECT_EQ(found, second);
  // Removing what is no member changes nothing.
  EXPECT_EQ(radio->RemoveItem(second, buttons[0]), 0);
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[0], &found), 0);
  EXPECT_EQ(found, first);
  dialogs->Destroy(dialog);
}

// Items that are no radio buttons, null items and the same button twice change nothing and
// answer 0.
TEST_F(RadioGroupSuiteTest, ItemsThatAreNoRadioButtonsAreIgnored) {
  Open();
  ZEKRadioGroupRef group = NewGroup();
  EXPECT_EQ(radio->AddItem(group, divider), 0);
  EXPECT_EQ(radio->AddItem(group, nullptr), 0);
  EXPECT_EQ(radio->RemoveItem(group, divider), 0);
  EXPECT_EQ(radio->RemoveItem(group, nullptr), 0);
  ASSERT_EQ(radio->AddItem(group, buttons[0]), 0);
  ASSERT_EQ(radio->AddItem(group, buttons[0]), 0);
  ASSERT_EQ(radio->AddItem(group, buttons[3]), 0);
  ZEKRadioGroupRef found = kStale;
  EXPECT_EQ(radio->GetItemRadioGroup(divider, &found), 0);
  EXPECT_EQ(found, nullptr);
  // One membership each: removing the button once takes it out.
  ASSERT_EQ(radio->RemoveItem(group, buttons[0]), 0);
  EXPECT_FALSE(TurnsOff(buttons[0], buttons[3]));
  EXPECT_TRUE(TurnsOff(buttons[1], buttons[0]));
  dialogs->Destroy(dialog);
}

// Null, stale and wrong-kind handles and null out pointers: 'Parm', outputs untouched. A group of
// another dialog, and a group destroyed already, stay as they are.
TEST_F(RadioGroupSuiteTest, BadHandlesAndForeignDestroysAreRefused) {
  Open();
  ZEKRadioGroupRef group = NewGroup();
  ASSERT_EQ(radio->AddItem(group, buttons[0]), 0);
  const auto wrongKind = reinterpret_cast<ZEKRadioGroupRef>(dialog);
  const auto wrongItem = reinterpret_cast<ZEKItemRef>(group);

  ZEKRadioGroupRef out = kStale;
  EXPECT_EQ(radio->Create(dialog, nullptr), kParm);
  EXPECT_EQ(radio->Create(nullptr, &out), kParm);
  EXPECT_EQ(radio->Create(reinterpret_cast<ZEKDialogRef>(group), &out), kParm);
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[0], nullptr), kParm);
  EXPECT_EQ(radio->GetItemRadioGroup(nullptr, &out), kParm);
  EXPECT_EQ(radio->GetItemRadioGroup(wrongItem, &out), kParm);
  EXPECT_EQ(out, kStale);
  for (ZEKRadioGroupRef bad : {ZEKRadioGroupRef{}, kStale, wrongKind}) {
    EXPECT_EQ(radio->AddItem(bad, buttons[1]), kParm);
    EXPECT_EQ(radio->RemoveItem(bad, buttons[0]), kParm);
    EXPECT_EQ(radio->Destroy(dialog, bad), kParm);
  }
  EXPECT_EQ(radio->AddItem(group, wrongItem), kParm);
  EXPECT_EQ(radio->Destroy(nullptr, group), kParm);

  ZEKDialogRef other = dialogs->Create(client_, "Other", 0, kDocumentStyle, &BuildPrefs, 0, 0);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(radio->Destroy(other, group), 0);
  EXPECT_EQ(radio->GetItemRadioGroup(buttons[0], &out), 0);
  EXPECT_EQ(out, group);

  ASSERT_EQ(radio->Destroy(dialog, group), 0);
  EXPECT_EQ(radio->Destroy(dialog, group), kParm);
  dialogs->Destroy(other);
  dialogs->Destroy(dialog);
}

// A dialog takes its groups with it; a button destroyed first leaves its group.
TEST_F(RadioGroupSuiteTest, GroupsGoWithTheirDialogAndDeadMembersAreSkipped) {
  Open();
  ZEKRadioGroupRef group = NewGroup();
  for (ZEKItemRef button : buttons)
    ASSERT_EQ(radio->AddItem(group, button), 0);
  items->Destroy(buttons[1]);
  EXPECT_TRUE(TurnsOff(buttons[2], buttons[0]));
  dialogs->Destroy(dialog);
  EXPECT_EQ(radio->AddItem(group, nullptr), kParm);
}
