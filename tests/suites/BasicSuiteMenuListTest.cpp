// Standalone menu lists through the basic suite: made, popped up at a point of a dialog (which
// activates the entry chosen), destroyed once; anything else is refused with 'Parm'.
#include <cstdint>

#include <gtest/gtest.h>
#include <sim/Menus.h>
#include <zek/ZEKBasicSuite.h>

#include "frame/ZEKString.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"
#include "suites/BasicSuite.h"
#include "tests/carbon/items/MenuListFixture.h"

namespace {

constexpr KXErr kParm = ZEK_BASIC_ERR_PARM;

class BasicSuiteMenuListTest : public MenuListFixture {
 protected:
  ZEKListRef Made(int32_t entries) {
    ZEKListRef list = nullptr;
    EXPECT_EQ(ZEKBasicSuite_CreateMenuList(&list), 0);
    ZEKList* model = ZEKList::FromRef(list);
    EXPECT_NE(dynamic_cast<ZEKMenuList*>(model), nullptr);
    for (int32_t i = 0; i < entries; ++i) {
      model->InsertEntry(i)->SetText(ZEKString("entry"));
    }
    return list;
  }
};

// The answer's item 2 activates entry 1; the menu opens beside the point, 3 pixels around it.
TEST_F(BasicSuiteMenuListTest, APoppedUpListActivatesTheEntryChosen) {
  ZEKListRef list = Made(3);
  sim::AnswerPopUp(ZEKMenuList::kMenuID, 2);
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(list, dialog().GetDialogRef(), {40, 30}), 0);
  ZEKList* model = ZEKList::FromRef(list);
  EXPECT_EQ(model->GetActiveEntry(), model->GetEntryAtIndex(1));
  const ZEKPoint at = OnScreen({40, 30});
  EXPECT_EQ(sim::PopUps().back().topLeft.v, at.v - 2);
  EXPECT_EQ(sim::PopUps().back().topLeft.h, at.h + 2);
  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(list), 0);
}

// Null out pointers, stale, foreign and wrong-kind handles and a second destroy get 'Parm'.
TEST_F(BasicSuiteMenuListTest, BadHandlesAreRefused) {
  EXPECT_EQ(ZEKBasicSuite_CreateMenuList(nullptr), kParm);
  ZEKListRef list = Made(1);
  ZEKDialogRef dialogRef = dialog().GetDialogRef();
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(list, nullptr, {}), kParm);
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(nullptr, dialogRef, {}), kParm);
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(reinterpret_cast<ZEKListRef>(dialogRef), dialogRef, {}),
            kParm);
  // A list the suite did not make: neither popped up as a menu nor destroyed.
  ZEKList plain(nullptr);
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(plain.GetListRef(), dialogRef, {}), kParm);
  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(plain.GetListRef()), kParm);
  auto* menu = ZEKMenuList::Create(nullptr);
  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(menu->GetListRef()), kParm);
  delete menu;

  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(list), 0);
  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(list), kParm);
  EXPECT_EQ(ZEKBasicSuite_PopupMenuList(list, dialogRef, {}), kParm);
  EXPECT_EQ(ZEKBasicSuite_DestroyMenuList(nullptr), kParm);
}

}  // namespace
