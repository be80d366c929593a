// What dialogs and items share: procedures and their defaults, enabling with the hand cursor,
// cursor ids, geometry, visibility, text and Roman input.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

// Checks the behaviour an item shares with dialogs, using the fixture's item and its log of calls.
// Take returns the log and empties it, so a test takes it before the step it wants to look at. The
// procedures installed here count their calls in statics, which a test resets itself before
// relying on them.
class ZEKBaseTest : public ModelFixture {
 protected:
  // The comma operator counts the call and then yields 7, a code that no default result in the
  // test uses.
  static KXErr InitFails(ZEKItemRef) { return ++initCalls_, 7; }
  static void Draw(ZEKItemRef, ZEKDrawerRef) {}
  static void DestroyTwice(ZEKItemRef) { ++destroyCalls_; }

  static inline int initCalls_ = 0;
  static inline int destroyCalls_ = 0;
};

TEST_F(ZEKBaseTest, WithoutProceduresTheDefaultsAnswer) {
  item().SetDefaultInit(3);
  EXPECT_EQ(item().Init(), 3);
  EXPECT_FALSE(item().Track(&tracker()));
  item().Draw(nullptr);
  item().Notify(nullptr);
  EXPECT_EQ(item().Take(), std::vector<std::string>{"DefaultNotify null"});
  EXPECT_EQ(item().HandleMouseDown(&tracker()), &item());
  // No procedure was installed, so none of the calls above entered a client scope.
  EXPECT_EQ(ClientScopes().enters, 0);
}

TEST_F(ZEKBaseTest, InitProcedureRunsOnlyAfterASuccessfulDefaultInit) {
  struct Case {
    KXErr defaultResult;
    KXErr result;
    int calls;
  };
  // A default result of 0 lets the procedure run, and its 7 becomes the answer. A default result
  // of 5 is returned as it is and the procedure is skipped.
  for (const Case& c : {Case{0, 7, 1}, Case{5, 5, 0}}) {
    initCalls_ = 0;
    NewItem(&InitFails);
    item().SetDefaultInit(c.defaultResult);
    EXPECT_EQ(item().Init(), c.result);
    EXPECT_EQ(initCalls_, c.calls);
  }
}

TEST_F(ZEKBaseTest, ProcedureComesBackOnlyInTheHandleTypeItWasGiven) {
  item().SetDrawProc(&Draw);
  EXPECT_EQ(item().GetDrawProc().Get<ZEKItemRef>(), &Draw);
  // Asking with the other handle type gives null instead of a procedure that would be called with
  // the wrong kind of handle.
  EXPECT_EQ(item().GetDrawProc().Get<ZEKDialogRef>(), nullptr);
  item().SetDrawProc(nullptr);
  EXPECT_FALSE(item().GetDrawProc());
}

TEST_F(ZEKBaseTest, DestroyProcedureRunsOnce) {
  destroyCalls_ = 0;
  item().SetDestroyProc(&DestroyTwice);
  item().BeginDestroy();
  // This call and DestroyItem below find the destruction already begun, so the procedure does not
  // run again.
  item().BeginDestroy();
  EXPECT_TRUE(item().IsDestroying());
  DestroyItem();
  EXPECT_EQ(destroyCalls_, 1);
}

// The hand cursor has an enabled and a disabled form; other ids stay as they are.
TEST_F(ZEKBaseTest, EnablingSwapsTheHandCursor) {
  struct Case {
    int32_t before;
    bool enable;
    int32_t after;
  };
  // -6 is the enabled form and -5 the disabled one. Enabling turns -5 into -6 and leaves -6 alone,
  // while 3 and -1 pass through unchanged.
  const Case cases[] = {{-5, true, -6},  {-6, false, -5}, {-6, true, -6},
                        {-5, false, -5}, {3, false, 3},   {-1, true, -1}};
  for (const Case& c : cases) {
    // Puts the item in the opposite state first, so that the later Enable is a real change. The
    // cursor is set after this call, which would otherwise swap it too early.
    item().Enable(!c.enable);
    ASSERT_TRUE(item().SetCursorID(0, c.before));
    item().Take();
    item().Enable(c.enable);
    uintptr_t plugin = 1;
    int32_t id = 0;
    item().GetCursorID(plugin, id);
    EXPECT_EQ(id, c.after) << c.before << (c.enable ? " enabled" : " disabled");
    EXPECT_EQ(item().IsEnabled(), c.enable);
    const std::vector<std::string> expected =
        c.enable ? std::vector<std::string>{"Invalidate"}
                 : std::vector<std::string>{"Activate 0", "Invalidate"};
    EXPECT_EQ(item().Take(), expected);
  }
  // The last case left the item enabled, so this repeats the state and logs nothing.
  item().Enable(true);
  EXPECT_TRUE(item().Log().empty());
}

TEST_F(ZEKBaseTest, CursorIdsAndTheCursorOwner) {
  // -10 is refused. -3 is accepted, but 0 is stored in place of plug-in 7, whereas 128 further
  // down keeps the 7.
  EXPECT_FALSE(item().SetCursorID(7, -10));
  EXPECT_TRUE(item().SetCursorID(7, -3));
  uintptr_t plugin = 1;
  int32_t id = 0;
  item().GetCursorID(plugin, id);
  EXPECT_EQ(plugin, 0u);
  EXPECT_EQ(id, -3);
  EXPECT_TRUE(item().Log().empty());
  item().UpdateCursor();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), &item());
  // The item owns the cursor by now, so the new id is shown at once; the earlier call, made
  // without ownership, logged nothing.
  EXPECT_TRUE(item().SetCursorID(7, 128));
  EXPECT_EQ(item().Take(), (std::vector<std::string>{"Cursor 0 -3", "Cursor 7 128"}));
  item().ResetCursor();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), nullptr);
  EXPECT_EQ(item().Take(), std::vector<std::string>{"Cursor 0 -4"});
  // Takes ownership again so that the destruction has an owner to clear.
  item().UpdateCursor();
  DestroyItem();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), nullptr);
}

TEST_F(ZEKBaseTest, MoveKeepsTheSizeAndSizeKeepsTheCorner) {
  struct Case {
    const char* name;
    void (*change)(ZEKBase&);
    ZEKRect bounds;
  };
  // Rects run top, left, bottom, right and start from {10, 20, 30, 120}, while Move and Size take
  // the horizontal value first: Move(50, 60) gives top 60 and left 50. A local rect is an offset
  // from the old corner, so {5, -5, 10, 0} becomes 10 + 5, 20 - 5, 10 + 10 and 20 + 0.
  const Case cases[] = {
      {"Move", [](ZEKBase& o) { o.Move(50, 60); }, {60, 50, 80, 150}},
      {"Size", [](ZEKBase& o) { o.Size(40, 30); }, {10, 20, 40, 60}},
      {"SetLocalRect",
       [](ZEKBase& o) {
         o.SetLocalRect({0, 0, 30, 40});
       },
       {10, 20, 40, 60}},
      {"SetLocalRect moved",
       [](ZEKBase& o) {
         o.SetLocalRect({5, -5, 10, 0});
       },
       {15, 15, 20, 20}},
  };
  for (const Case& c : cases) {
    item().SetBoundsRect(kItemBounds);
    c.change(item());
    EXPECT_EQ(item().GetBoundsRect(), c.bounds) << c.name;
  }
  item().SetBoundsRect(kItemBounds);
  EXPECT_EQ(item().GetLocalRect(), (ZEKRect{0, 0, 20, 100}));
  ZEKRect rect = item().GetLocalRect();
  item().LocalToScreenRect(rect);
  EXPECT_EQ(rect, (ZEKRect{110, 220, 130, 320}));
  item().ScreenToLocalRect(rect);
  EXPECT_EQ(rect, item().GetLocalRect());
}

TEST_F(ZEKBaseTest, ShowingAVisibleObjectDoesNothingAndHidingRedraws) {
  item().Show(true);
  EXPECT_TRUE(item().Log().empty());
  item().Hide();
  EXPECT_FALSE(item().IsVisible());
  EXPECT_EQ(item().Take(),
            (std::vector<std::string>{"Activate 0", "Refresh", "Refresh", "Redraw"}));
  item().Show(true);
  EXPECT_EQ(item().Take(), std::vector<std::string>{"Refresh"});
  item().SetFont(4);
  EXPECT_EQ(item().GetFont(), 4);
  EXPECT_EQ(item().Take(), std::vector<std::string>{"Invalidate"});
}

TEST_F(ZEKBaseTest, LocalizationKeysAreMarked) {
  item().SetText("$$$/Test/Key=Text");
  // The leading $$$/ sets the flag, and plain text set afterwards clears it again.
  EXPECT_TRUE(item().GetText().UnicodeFlag());
  item().SetText("Plain");
  EXPECT_FALSE(item().GetText().UnicodeFlag());
  EXPECT_STREQ(item().GetText().NarrowData(), "Plain");
}

TEST_F(ZEKBaseTest, ExemptObjectsNeverForceRomanInput) {
  item().SetOptions(ZEKBase::kRomanInputExempt);
  EXPECT_TRUE(item().IsRomanInputExempt());
  EXPECT_FALSE(item().IsRomanInputForced());
}

class ForcedRomanTest : public ZEKBaseTest {
 protected:
  void ConfigureHost(kxhost::HostInitConfig& config) const override { config.options |= 0x800; }
};

TEST_F(ForcedRomanTest, ContextOptionForcesRomanInputUnlessExempt) {
  // Host option 0x800 is enough to force Roman input on the item; the item's own exemption
  // outranks it.
  EXPECT_TRUE(item().IsRomanInputForced());
  item().SetOptions(ZEKBase::kRomanInputExempt);
  EXPECT_FALSE(item().IsRomanInputForced());
}

}  // namespace
