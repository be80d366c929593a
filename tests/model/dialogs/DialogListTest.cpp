// The list of every dialog: lookups by position, neighbour, window and name, and the shutdown
// that deletes each dialog still open once, without destroying it the usual way.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ZEKContext.h"

namespace {

class DialogListTest : public ZEKDialogFixture {
 protected:
  // Static because the destroy procedure is a plain function that gets nothing but the handle. It
  // outlives each test, so SetUp has to empty it.
  static inline std::vector<uintptr_t> destroyed_;
  static void RecordDestroy(ZEKDialogRef handle) {
    // Going through void* adjusts no address, so the handle has to point at the CallbackTarget
    // itself.
    destroyed_.push_back(
        static_cast<ZEKSpace::CallbackTarget*>(static_cast<void*>(handle))->GetCallbackUserData());
  }

  void SetUp() override {
    ZEKDialogFixture::SetUp();
    destroyed_.clear();
  }

  ZEKDialogList& list() { return ZEKDialogList::Global(); }
};

TEST_F(DialogListTest, LookupsAnswerNullOutsideTheList) {
  EXPECT_EQ(list().Next(nullptr), nullptr);
  TestModelDialog& a = NewDialog("A");
  TestModelDialog& b = NewDialog("B");
  TestModelDialog& twin = NewDialog("A");
  // Built directly rather than by NewDialog, so the list does not hold it. Its address doubles as
  // a distinct non-null window value for B.
  TestModelDialog outsider(client(), 1, 2, {}, 0, 0);
  auto* window = reinterpret_cast<OpaqueWindowPtr*>(&outsider);
  b.SetWindowRef(window);

  const struct {
    int32_t index;
    ZEKDialog* dialog;
  } nth[] = {{0, &a},      {2, &twin},           {-1, nullptr},
             {3, nullptr}, {INT32_MIN, nullptr}, {INT32_MAX, nullptr}};
  for (const auto& c : nth)
    EXPECT_EQ(list().Nth(c.index), c.dialog) << c.index;

  EXPECT_EQ(list().Next(nullptr), &a);
  EXPECT_EQ(list().Next(&a), &b);
  EXPECT_EQ(list().Next(&twin), nullptr);
  EXPECT_EQ(list().Next(&outsider), nullptr);
  EXPECT_EQ(FindDialogOfWindow(window), &b);
  EXPECT_EQ(FindDialogOfWindow(nullptr), nullptr);  // though A has no window
  EXPECT_EQ(FindDialogByName("A"), &a);
  EXPECT_EQ(FindDialogByName("a"), nullptr);
  EXPECT_EQ(FindDialogByName(nullptr), nullptr);
  EXPECT_FALSE(PlaceDialogOfWindow(nullptr));
}

// The list has a single cursor, which a caller may be using for its own walk, so a lookup has to
// leave it where it was.
TEST_F(DialogListTest, ALookupKeepsTheCallersWalk) {
  NewDialog("A");
  TestModelDialog& b = NewDialog("B");
  NewDialog("C");
  list().ResetCursor();
  // The qualified name picks the plain list's cursor step, not the lookup that takes a dialog. It
  // moves the cursor from A to B.
  list().DList::Next();
  ASSERT_EQ(list().GetAtCursor(), &b);

  list().Next(&b);
  FindDialogByName("C");
  FindDialogOfWindow(reinterpret_cast<OpaqueWindowPtr*>(&b));

  EXPECT_EQ(list().GetAtCursor(), &b);
  list().DList::Next();
  EXPECT_STREQ(list().GetAtCursor()->GetName(), "C");
}

// The middle dialog is modal, has a neighbour and a window behind it, and is the tool tip dialog,
// which gives shutdown something to notify or refresh. The log must show none of that, yet each
// destroy procedure still runs once, in list order 1, 2, 3.
TEST_F(DialogListTest, ShutdownDeletesEveryDialogOnceWithoutDestroyingIt) {
  std::vector<uintptr_t> made;
  for (uintptr_t i = 1; i <= 3; ++i) {
    TestModelDialog& dialog = NewDialog("D", i == 2 ? kModalStyle : kPaletteStyle);
    dialog.SetUserData(i);
    dialog.SetDestroyProc(&RecordDestroy);
    made.push_back(i);
  }
  TestModelDialog& modal = static_cast<TestModelDialog&>(*list().Nth(1));
  modal.SetAdjacent(list().Nth(0));
  modal.SetDialogWindowBehind(true);
  ZEKContext::Get()->SetToolTipDialog(&modal);
  TestModelDialog::Take();

  ASSERT_EQ(host().Shutdown(host().DialogManager()), 0);

  EXPECT_EQ(destroyed_, made);
  EXPECT_EQ(list().Count(), 0);
  const std::vector<std::string> log = TestModelDialog::Take();
  EXPECT_EQ(Matching(log, "Deleted").size(), 3u);
  EXPECT_TRUE(Matching(log, "Notified").empty());
  EXPECT_TRUE(Matching(log, "RefreshWindowBehind").empty());
  EXPECT_TRUE(Matching(log, "LeavePaletteGroup").empty());
}

}  // namespace
