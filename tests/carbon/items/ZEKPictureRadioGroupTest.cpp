// Three picture radio buttons and a text radio button in one radio group of a platform dialog:
// turning one on turns the others off wherever they sit; without the group the neighbour rule
// holds again; buttons that die or move leave the group.
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "carbon/items/MacTextRadioButton.h"
#include "carbon/items/ZEKPictureRadioButton.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RadioGroup.h"
#include "tests/carbon/items/PictureItemFixture.h"

namespace {

using ::testing::ElementsAre;

// Tests how radio buttons in an explicit group switch each other off, compared with the rule for
// neighbouring buttons that applies without one. SetUp creates six items in a dialog, four of
// which MakeGroup joins to a group, leaving two outside it. The tests then set values, click,
// remove the group, move a member or destroy one, and mostly compare the values of all six items
// in item order.
class ZEKPictureRadioGroupTest : public PictureItemFixture {
 protected:
  void SetUp() override {
    PictureItemFixture::SetUp();
    StartAt(0x1010);
    // Item order: picture 1, text, another picture, pictures 2 and 3, and a picture in no group
    // right after picture 3.
    const char* const picture = ZEKPictureRadioButton::kTypeName;
    const char* const types[] = {picture, ZEKItemType::kTextRadioButton, picture, picture, picture,
                                 picture};
    for (const char* type : types) {
      // Rows are 30 high and 32 apart, so the items take 5 to 35, 37 to 67 and so on without
      // overlapping.
      const auto row = static_cast<int16_t>(5 + 32 * static_cast<int>(items_.size()));
      items_.push_back(
          dialog().CreateItem(0, type, {row, 10, static_cast<int16_t>(row + 30), 50}, {}, 0, 0));
      ASSERT_NE(items_.back(), nullptr);
    }
    outsider_ = items_[2];
    lone_ = items_[5];
    // Members join in a different order from the one they have in the dialog, so a result that
    // depended on the join order would show.
    members_ = {items_[3], items_[0], items_[1], items_[4]};
  }

  RadioGroup* MakeGroup() {
    RadioGroup* group = dialog().AddRadioGroup();
    for (ZEKItem* member : members_)
      group->AddButton(member->GetRadioGroup());
    for (ZEKItem* item : items_)
      item->SetBooleanValue(false);
    // Each member turned on switches the earlier ones off, so after this loop items_[4] is the one
    // left on.
    for (ZEKItem* item : items_) {
      if (item->GetRadioGroup()->IsInRadioGroup()) item->SetBooleanValue(true);
    }
    // Both buttons outside the group are on, so a group that reached beyond its members would
    // visibly turn them off.
    outsider_->SetBooleanValue(true);
    lone_->SetBooleanValue(true);
    return group;
  }
  std::vector<bool> Values() const {
    std::vector<bool> on;
    for (ZEKItem* item : items_)
      on.push_back(item->GetBooleanValue());
    return on;
  }

  std::vector<ZEKItem*> items_;
  std::vector<ZEKItem*> members_;  // in the order they join
  ZEKItem* outsider_ = nullptr;
  ZEKItem* lone_ = nullptr;
};

TEST_F(ZEKPictureRadioGroupTest, TurningOneOnTurnsTheRestOffWhateverTheOrder) {
  for (ZEKItem* chosen : members_) {
    RadioGroup* group = MakeGroup();
    chosen->SetBooleanValue(true);
    // Only the outsider at index 2 and the lone picture at index 5 start as true; the loop adds
    // the chosen member.
    std::vector<bool> expected{false, false, true, false, false, true};
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == chosen) expected[i] = true;
    }
    EXPECT_EQ(Values(), expected) << chosen->GetID();
    EXPECT_EQ(chosen->GetRadioGroup()->GetRadioGroupLink(), group);
    // Each round builds its own group, so this one is removed first and its pointer is not used
    // again.
    ASSERT_TRUE(dialog().RemoveRadioGroup(group));
  }
}

TEST_F(ZEKPictureRadioGroupTest, AClickOnAMemberTurnsTheOthersOffAndIsHeard) {
  MakeGroup();
  // The first member to join is items_[3], which is why the fourth value is the one expected on.
  tracker().Press(*members_[0], kInside, 10);
  tracker().Release(kInside, 20);
  tracker().EndTracking();
  EXPECT_THAT(Values(), ElementsAre(false, false, true, true, false, true));
  EXPECT_THAT(dialog().notifiers, testing::Contains(std::to_string(members_[0]->GetID()) +
                                                    " ZEK User Changed Notifier"));
}

TEST_F(ZEKPictureRadioGroupTest, WithoutTheGroupTheNeighbourRuleHoldsAgain) {
  RadioGroup* group = MakeGroup();
  ASSERT_TRUE(dialog().RemoveRadioGroup(group));
  // Switched on in item order, the run of pictures after the text button ends with only the last
  // one on, which gives the next call something to turn off.
  for (ZEKItem* item : items_)
    item->SetBooleanValue(true);

  items_[3]->SetBooleanValue(true);
  // Picture 2's neighbours of its type: up to the text button above, and everything below.
  EXPECT_THAT(Values(), ElementsAre(true, true, false, true, false, false));
  // The text button has no neighbour of its own type, so turning it on leaves the pictures alone.
  items_[1]->SetBooleanValue(true);
  EXPECT_THAT(Values(), ElementsAre(true, true, false, true, false, false));
}

TEST_F(ZEKPictureRadioGroupTest, DeadMembersAreSkippedAndMovedOnesLeaveTheOldGroup) {
  RadioGroup* group = MakeGroup();
  RadioGroup* other = dialog().AddRadioGroup();
  // Joining another group takes the button out of its old one; a button belongs to one group at a
  // time.
  other->AddButton(items_[1]->GetRadioGroup());
  // items_[4] must not be read from here on, so the checks below go item by item and not through
  // Values().
  items_[4]->Destroy();
  // Four members less the moved one and the destroyed one leave two.
  EXPECT_EQ(group->GetMembers().size(), 2u);

  items_[1]->SetBooleanValue(true);
  items_[0]->SetBooleanValue(true);
  EXPECT_TRUE(items_[1]->GetBooleanValue());
  EXPECT_FALSE(items_[3]->GetBooleanValue());
  EXPECT_TRUE(lone_->GetBooleanValue());
}

TEST_F(ZEKPictureRadioGroupTest, OnlyRadioButtonsOfferTheProtocol) {
  // Other items answer null, so a caller has to check the result before using it; MakeGroup can
  // skip that because all its items are radio buttons.
  EXPECT_EQ(dialog()
                .CreateItem(0, ZEKItemType::kTextPushButton, {200, 10, 220, 50}, {}, 0, 0)
                ->GetRadioGroup(),
            nullptr);
  EXPECT_NE(items_[1]->GetRadioGroup(), nullptr);
  EXPECT_NE(dynamic_cast<MacTextRadioButton*>(items_[1]), nullptr);
}

}  // namespace
