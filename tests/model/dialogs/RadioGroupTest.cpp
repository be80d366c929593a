// Radio groups of the object model: members in the order they joined, the others turned off
// wherever they sit, buttons that move or die, and the dialog that owns and deletes its groups.
#include <cstdint>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <TestModelRadio.h>

#include "ZEKDialogFixture.h"
#include "handles/RadioGroupAdapterMap.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RadioGroup.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks which radios go off when one is turned on, with buttons inside a group, outside one, or
// leaving it midway. Tests create radios through the dialog's item factory with every one already
// on, so a radio that should have gone off and did not shows up in Values. Members reads the
// group's own joining order, while Values follows the test's vector. Tests hold plain pointers to
// groups and items that the dialog creates and destroys, so a pointer must not be followed once
// its object is gone.
class RadioGroupTest : public ZEKDialogFixture {
 protected:
  static constexpr const char* kRadio = ZEKItemType::kPictureRadioButton;

  void SetUp() override {
    ZEKDialogFixture::SetUp();
    // Must come before the first AddRadio, whose CreateItem call finds the maker by this type.
    ZEKItemFactory::Model().Register(kRadio, &TestModelRadio::Make);
    dialog_ = &NewDialog("Radios");
  }

  TestModelDialog& dialog() { return *dialog_; }

  TestModelRadio* AddRadio(ZEKDialog& owner) {
    // The cast is unchecked and holds only because SetUp ties kRadio to TestModelRadio::Make.
    auto* radio = static_cast<TestModelRadio*>(owner.CreateItem(0, kRadio, {}, {}, 0, 0));
    // Sets the state without the exclusion that SetBooleanValue brings. Otherwise each new radio
    // would turn off the ones before it and the tests could not tell which were switched off
    // later.
    radio->StoreOn();
    return radio;
  }
  // n radios in item order, all on.
  std::vector<TestModelRadio*> AddRadios(int n) {
    std::vector<TestModelRadio*> radios;
    for (int i = 0; i < n; ++i)
      radios.push_back(AddRadio(dialog()));
    return radios;
  }
  static std::vector<bool> Values(const std::vector<TestModelRadio*>& radios) {
    std::vector<bool> on;
    for (TestModelRadio* radio : radios)
      on.push_back(radio->GetBooleanValue());
    return on;
  }
  static std::vector<ZEKRadioButtonProtocol*> Members(const RadioGroup& group) {
    return group.GetMembers();
  }

 private:
  TestModelDialog* dialog_ = nullptr;
};

}  // namespace

TEST_F(RadioGroupTest, TurningOneOnTurnsEveryOtherMemberOffWhateverTheOrder) {
  // Radios 0, 2 and 3 join in the case's order; radio 1, between them, is in no group, and
  // another item stands between radios 2 and 3.
  const std::vector<int> orders[] = {{0, 2, 3}, {3, 0, 2}, {2, 3, 0}};
  for (const std::vector<int>& order : orders) {
    std::vector<TestModelRadio*> radios = AddRadios(3);
    // Separates radios 2 and 3, so only their shared group, not their position, can make one turn
    // the other off.
    AddItem(dialog(), 0);
    radios.push_back(AddRadio(dialog()));
    RadioGroup* group = dialog().AddRadioGroup();
    std::vector<ZEKRadioButtonProtocol*> joined;
    for (int index : order) {
      group->AddButton(radios[index]);
      joined.push_back(radios[index]);
    }
    EXPECT_EQ(Members(*group), joined);

    radios[order[1]]->SetBooleanValue(true);

    std::vector<bool> expected{false, true, false, false};
    // For the order {3, 0, 2}, order[1] is 0, so the result is {true, true, false, false}. Radio 1
    // stays on in every round because it never joined.
    expected[order[1]] = true;
    EXPECT_EQ(Values(radios), expected) << order[0];
    EXPECT_TRUE(dialog().RemoveRadioGroup(group));
    // Asks for the first item afresh after each deletion, until none is left, so the next order
    // starts in an empty dialog.
    while (ZEKItem* item = dialog().GetItem(ZEKDialog::kFirstItemID)) {
      dialog().DestroyItemObject(item);
    }
  }
}

TEST_F(RadioGroupTest, AfterItsGroupIsRemovedAButtonTurnsOffItsNeighbours) {
  std::vector<TestModelRadio*> radios = AddRadios(4);
  RadioGroup* group = dialog().AddRadioGroup();
  for (TestModelRadio* radio : radios)
    group->AddButton(radio);

  ASSERT_TRUE(dialog().RemoveRadioGroup(group));
  for (TestModelRadio* radio : radios)
    EXPECT_FALSE(radio->IsInRadioGroup());
  // With no group left, the run of adjacent ungrouped radios acts as one set, so radios 0, 2 and 3
  // go off.
  radios[1]->SetBooleanValue(true);
  EXPECT_THAT(Values(radios), ElementsAre(false, true, false, false));
}

TEST_F(RadioGroupTest, TheNeighbourRuleStopsAtAButtonInAGroup) {
  std::vector<TestModelRadio*> radios = AddRadios(4);
  RadioGroup* group = dialog().AddRadioGroup();
  group->AddButton(radios[2]);

  // The walk from radio 0 turns off radio 1 and ends at radio 2, which is in a group. Radio 3
  // stays on although it is ungrouped, because it lies beyond that stop.
  radios[0]->SetBooleanValue(true);
  EXPECT_THAT(Values(radios), ElementsAre(true, false, true, true));
}

TEST_F(RadioGroupTest, DestroyedAndMovedButtonsLeaveTheirGroup) {
  std::vector<TestModelRadio*> radios = AddRadios(4);
  RadioGroup* first = dialog().AddRadioGroup();
  RadioGroup* second = dialog().AddRadioGroup();
  for (TestModelRadio* radio : radios)
    first->AddButton(radio);

  dialog().DestroyItemObject(radios[3]);
  // Drops the pointer to the destroyed radio before Values walks the vector.
  radios.pop_back();
  // Joining a second group takes the button out of the first without a RemoveButton call, so a
  // button is in one group at a time.
  second->AddButton(radios[2]);

  EXPECT_THAT(Members(*first), ElementsAre(radios[0], radios[1]));
  EXPECT_THAT(Members(*second), ElementsAre(radios[2]));
  EXPECT_EQ(radios[2]->GetRadioGroupLink(), second);
  // Radio 1 goes off as a fellow member of the first group; radio 2 stays on because it now
  // answers to the second.
  radios[0]->SetBooleanValue(true);
  EXPECT_THAT(Values(radios), ElementsAre(true, false, true));
}

TEST_F(RadioGroupTest, RepeatedNullAndForeignButtonsChangeNothing) {
  std::vector<TestModelRadio*> radios = AddRadios(2);
  RadioGroup* group = dialog().AddRadioGroup();
  group->AddButton(radios[0]);
  group->AddButton(radios[0]);
  group->AddButton(nullptr);
  group->RemoveButton(nullptr);
  // Radio 1 never joined, so removing it must leave radio 0's membership alone.
  group->RemoveButton(radios[1]);
  EXPECT_THAT(Members(*group), ElementsAre(radios[0]));
  EXPECT_FALSE(radios[1]->IsInRadioGroup());

  group->RemoveButton(radios[0]);
  group->RemoveButton(radios[0]);
  EXPECT_THAT(Members(*group), IsEmpty());
  EXPECT_EQ(radios[0]->GetRadioGroupLink(), nullptr);
}

TEST_F(RadioGroupTest, TheWalkSkipsMembersThatLeaveOrDieOnTheWay) {
  std::vector<TestModelRadio*> radios = AddRadios(4);
  RadioGroup* group = dialog().AddRadioGroup();
  RadioGroup* other = dialog().AddRadioGroup();
  for (TestModelRadio* radio : radios)
    group->AddButton(radio);
  // Turning the second off destroys the third and moves the fourth to the other group.
  bool done = false;
  radios[1]->onTurnedOff = [&] {
    // Lets the body run once only; a second run would destroy radio 2 again through a stale
    // pointer.
    if (std::exchange(done, true)) return;
    dialog().DestroyItemObject(radios[2]);
    other->AddButton(radios[3]);
  };

  // The walk reaches radio 1 first, and its callback changes the members still ahead. Radio 2 must
  // not be touched after its deletion, and radio 3 must keep its on state because it has left the
  // group by the time its turn would come.
  radios[0]->SetBooleanValue(true);

  EXPECT_THAT(Members(*group), ElementsAre(radios[0], radios[1]));
  EXPECT_FALSE(radios[1]->GetBooleanValue());
  EXPECT_TRUE(radios[3]->GetBooleanValue());
}

TEST_F(RadioGroupTest, ADialogDeletesOnlyItsOwnGroupsAndAllOfThemWhenItGoes) {
  TestModelDialog& otherDialog = NewDialog("Other");
  RadioGroup* mine = dialog().AddRadioGroup();
  RadioGroup* theirs = otherDialog.AddRadioGroup();
  TestModelRadio* stranger = AddRadio(otherDialog);
  theirs->AddButton(stranger);
  EXPECT_EQ(&mine->GetDialog(), &dialog());

  // A group of another dialog is refused and keeps both its registration and its member.
  EXPECT_FALSE(dialog().RemoveRadioGroup(theirs));
  EXPECT_FALSE(dialog().RemoveRadioGroup(nullptr));
  EXPECT_TRUE(otherDialog.HasRadioGroup(theirs));
  EXPECT_THAT(Members(*theirs), ElementsAre(stranger));
  EXPECT_TRUE(dialog().RemoveRadioGroup(mine));
  EXPECT_FALSE(dialog().HasRadioGroup(mine));
  // A second removal only compares the address.
  EXPECT_FALSE(dialog().RemoveRadioGroup(mine));

  // The groups go before the items, which then have nothing to leave.
  otherDialog.Destroy();
}

TEST_F(RadioGroupTest, AGroupsHandleIsTheRegisteredOneUntilTheGroupGoes) {
  RadioGroup* group = dialog().AddRadioGroup();
  EXPECT_EQ(ZEKSpace::RadioGroupAdapterMap::Instance().Find(group), group->GetHandle());
  ASSERT_TRUE(dialog().RemoveRadioGroup(group));
  // The old address serves as a lookup key here; a null result shows that removing the group also
  // took its entry out of the map.
  EXPECT_EQ(ZEKSpace::RadioGroupAdapterMap::Instance().Find(group), nullptr);
}
