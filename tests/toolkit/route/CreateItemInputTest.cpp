// Items a plug-in asks a toolkit dialog for with arguments no reader should pass: type names the
// factory does not know, bounds out of the usual, another dialog's group, ids used twice.
#include <string>

#include <gtest/gtest.h>

#include "RouteFixture.h"

class CreateItemInputTest : public RouteFixture {
 protected:
  void SetUp() override {
    RouteFixture::SetUp();
    WarmUp();
    // Counted after the warm-up and before the dialog is made, so that what the warm-up leaves
    // alive is not taken for a leak of the test.
    before = LiveCounts();
    dialog = Create();
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    // The dialog goes before the counts are compared, and the base is torn down only afterwards.
    // It is null when SetUp failed to create it.
    if (dialog != nullptr) dialogs->Destroy(dialog);
    EXPECT_EQ(LiveCounts(), before);
    RouteFixture::TearDown();
  }
  ZEKItemRef Make(int32_t id, const char* type, const ZEKRect& bounds = {0, 0, 20, 80}) {
    return dialogs->CreateItem(dialog, id, type, &bounds, nullptr, 0, 0);
  }

  Counts before{};
  ZEKDialogRef dialog = nullptr;
};

TEST_F(CreateItemInputTest, TypesTheFactoryDoesNotKnowGiveNoItem) {
  // Names must match exactly: another case, a trailing space or an overlong name finds nothing,
  // just as null and the empty text do.
  const std::string longType(1024, 'T');
  for (const char* type :
       {static_cast<const char*>(nullptr), "", "ZEK Unknown Type", "zek text push button type",
        "ZEK Text Push Button Type ", longType.c_str()}) {
    SCOPED_TRACE(type != nullptr ? type : "(null)");
    EXPECT_EQ(Make(20, type), nullptr);
  }
  EXPECT_EQ(dialogs->GetItem(dialog, 20), nullptr);
  const ZEKRect bounds{0, 0, 20, 80};
  // With a type the factory knows, only the missing bounds, and then the missing dialog, can be
  // the reason for the refusal.
  EXPECT_EQ(dialogs->CreateItem(dialog, 20, kPushButton, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(dialogs->CreateItem(nullptr, 20, kPushButton, &bounds, nullptr, 0, 0), nullptr);
}

TEST_F(CreateItemInputTest, BoundsOutOfTheUsualMakeAnItemThatGoesCleanly) {
  // One rectangle with left and right exchanged, one that spans 65534 units each way, more than a
  // signed 16-bit difference can hold, and one fully reversed.
  const ZEKRect cases[] = {
      {0, 80, 20, 0},
      {-32767, -32767, 32767, 32767},
      {32767, 32767, -32767, -32767},
  };
  int32_t id = 30;
  for (const ZEKRect& bounds : cases) {
    const ZEKItemRef item = Make(id, kPushButton, bounds);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_EQ(dialogs->GetItem(dialog, id), item);
    dialogs->DestroyItem(dialog, item);
    EXPECT_EQ(dialogs->GetItem(dialog, id), nullptr);
    ++id;
  }
}

TEST_F(CreateItemInputTest, AGroupOfAnotherDialogOrNoGroupTakesNoItem) {
  const ZEKDialogRef other = Create();
  ASSERT_NE(other, nullptr);
  const ZEKItemRef foreignGroup = dialogs->GetItem(other, kGroup);
  const ZEKItemRef button = dialogs->GetItem(dialog, kOK);
  const ZEKRect bounds{0, 0, 20, 80};
  // The first is a group but of the other dialog; the second belongs to this dialog but is no
  // group.
  for (ZEKItemRef group : {foreignGroup, button}) {
    EXPECT_EQ(dialogs->CreateItemInGroup(dialog, group, 40, kPushButton, &bounds, nullptr, 0, 0),
              nullptr);
  }
  EXPECT_EQ(dialogs->GetItem(dialog, 40), nullptr);
  EXPECT_EQ(dialogs->GetItem(other, 40), nullptr);
  // Destroyed here because TearDown knows only the fixture's dialog and would count this one as
  // left over.
  dialogs->Destroy(other);
}

// The first in level order: the shallower, and on one level the earlier.
TEST_F(CreateItemInputTest, AnIdUsedTwiceFindsTheFirstItemInLevelOrder) {
  const ZEKRect bounds{44, 130, 64, 190};
  // The deep item is made first, so that the shallow one found later wins by its level and not by
  // its age.
  const ZEKItemRef deep = dialogs->CreateItemInGroup(dialog, dialogs->GetItem(dialog, kGroup), 50,
                                                     kPushButton, &bounds, nullptr, 0, 0);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(dialogs->GetItem(dialog, 50), deep);
  const ZEKItemRef shallow = Make(50, kCheckBox);
  // On the same level as the one before, where the earlier item wins.
  const ZEKItemRef later = Make(50, kPushButton);
  ASSERT_NE(shallow, nullptr);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(dialogs->GetItem(dialog, 50), shallow);
}
