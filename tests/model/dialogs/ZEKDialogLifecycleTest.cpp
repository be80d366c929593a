// Creating and destroying dialogs: the list, the handle, the kind flags, failed and self-
// destroying init procedures, and whom a destroyed modal dialog hands the activation to.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "suites/DialogAdapter.h"

namespace {

using testing::ElementsAre;

// The init and destroy procedures are plain functions, so they share their result and their count
// with the tests through statics. A test sets the result before it creates a dialog.
class ZEKDialogLifecycleTest : public ZEKDialogFixture {
 protected:
  static inline KXErr initResult_ = 0;
  static inline int destroyCalls_ = 0;

  static KXErr InitWith(ZEKDialogRef) { return initResult_; }
  // Goes from the handle through its adapter back to the dialog and destroys it while creation is
  // still under way. The result can be success or failure, since creation has to cope with both.
  static KXErr DestroyOwnDialog(ZEKDialogRef handle) {
    static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(handle))
        ->GetDialog()
        ->Destroy();
    return initResult_;
  }
  static void CountDestroy(ZEKDialogRef) { ++destroyCalls_; }

  void SetUp() override {
    ZEKDialogFixture::SetUp();
    // Statics outlive the fixture object made for each test, so values from an earlier test would
    // remain without this.
    initResult_ = 0;
    destroyCalls_ = 0;
  }
};

TEST_F(ZEKDialogLifecycleTest, CreateListsNamesAndInitialisesTheDialog) {
  ZEKDialogList& list = ZEKDialogList::Global();
  // The options 0x15 are 0x10, 0x4 and 0x1; creation takes out 0x4 and leaves 0x11.
  TestModelDialog& dialog = *TestModelDialog::New(client(), "Palette", kPaletteStyle, {}, 0x15);

  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First(), &dialog);
  ZEKSpace::DialogRefTarget* target = ZEKSpace::VerifyDialogRef(dialog.GetDialogRef());
  EXPECT_EQ(static_cast<ZEKSpace::DialogAdapter*>(target)->GetDialog(), &dialog);
  EXPECT_STREQ(dialog.GetName(), "Palette");
  EXPECT_STREQ(dialog.GetGroupName(), "Palette");
  EXPECT_STREQ(dialog.GetSavedGroupName(), "Palette");
  EXPECT_EQ(dialog.GetOptions(), 0x11u);  // 0x4 cleared
  EXPECT_EQ(dialog.GetPluginRef(), client());
  EXPECT_TRUE(dialog.IsWindowCreated());
  // SetUp emptied the log, so these are all the entries of a creation, and the handlers are
  // installed before the window is shown.
  EXPECT_THAT(TestModelDialog::Take(),
              ElementsAre("Palette: InstallEventHandlers", "Palette: Show 1"));
  EXPECT_EQ(dialog.GetMaxWidth(), 32767);
  EXPECT_EQ(dialog.GetMaxHeight(), 32767);
  EXPECT_EQ(dialog.GetDefaultItemID(), 1);
  EXPECT_EQ(dialog.GetCancelItemID(), 2);
}

// With options 0 the style alone decides. The bit 0x80000000 overrides it: with 0x20000000 the
// dialog is modal, with 0x40000000 floating, and with neither it is neither. So style 2, otherwise
// floating, becomes modal under 0xA0000000. Style 9 is the one here that isn't shown on creation.
TEST_F(ZEKDialogLifecycleTest, StylesAndExplicitOptionsSetTheKindFlags) {
  struct Case {
    int32_t style;
    uint32_t options;
    bool modal;
    bool floating;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, true, false, true},          {1, 0, true, false, true},
      {8, 0, true, false, true},          {10, 0, true, false, true},
      {2, 0, false, true, true},          {7, 0, false, true, true},
      {11, 0, false, true, true},         {15, 0, false, true, true},
      {6, 0, false, false, true},         {9, 0, false, false, false},
      {0x10000, 0, false, false, true},   {2, 0xA0000000, true, false, true},
      {0, 0xC0000000, false, true, true}, {0, 0x80000000, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " options " << c.options);
    // Drops what destroying the previous case's dialog logged.
    TestModelDialog::Take();
    TestModelDialog& dialog = *TestModelDialog::New(client(), "D", c.style, {}, c.options);
    EXPECT_EQ(dialog.IsModal(), c.modal);
    EXPECT_EQ(dialog.GetStyleGroupFlag2(), c.floating);
    EXPECT_EQ(Matching(TestModelDialog::Take(), "Show 1").size(), c.shown ? 1u : 0u);
    dialog.Destroy();
  }
}

TEST_F(ZEKDialogLifecycleTest, FailedCreationThrowsAndLeavesTheListAsItWas) {
  // With one dialog already listed, the count has to come back to 1, which also shows that a
  // failed creation removes no dialog but its own.
  NewDialog("Kept");
  const KXErr failure = kx::FourCCErr("boom");
  struct Case {
    const char* name;
    ZEKBase::InitProc init;
    KXErr result;
    KXErr thrown;
  };
  // An error from the init procedure is thrown unchanged, even if the dialog is already gone. If
  // the procedure destroyed the dialog but reported success, there is nothing to return, and the
  // caller gets kErrParameter.
  const Case cases[] = {
      {"failing init", &InitWith, failure, failure},
      {"init destroying its dialog", &DestroyOwnDialog, 0, kErrParameter},
      {"init destroying its dialog and failing", &DestroyOwnDialog, failure, failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initResult_ = c.result;
    TestModelDialog::Take();
    EXPECT_EQ(CodeOf([&] { NewDialog("Failed", kPaletteStyle, c.init); }), c.thrown);
    EXPECT_EQ(ZEKDialogList::Global().Count(), 1);
    // Exactly one deletion: cleaning up after a failure must not delete a dialog that its init
    // procedure has already destroyed.
    EXPECT_EQ(Matching(TestModelDialog::Take(), "Failed: Deleted").size(), 1u);
  }

  // Nothing has to restore the factory afterwards, as TearDown clears it anyway and SetUp installs
  // it for the next test.
  ZEKDialog::SetFactory(nullptr);
  EXPECT_EQ(CodeOf([&] { NewDialog("No factory"); }), kErrUnimplemented);
  EXPECT_EQ(ZEKDialogList::Global().Count(), 1);
}

TEST_F(ZEKDialogLifecycleTest, DestroyRetiresTheHandleAndDeletesTheItems) {
  TestModelDialog& other = NewDialog("Other");
  TestModelDialog& dialog = NewDialog("Gone");
  dialog.SetDestroyProc(&CountDestroy);
  DialogTestItem* item = AddItem(dialog, 0);
  // Both handles are taken beforehand, because the item and the dialog can't be asked once they
  // are destroyed.
  const void* itemHandle = item->GetRef();
  const ZEKDialogRef handle = dialog.GetDialogRef();
  // Makes the dialog both the active and the last non-floating one, so that the null checks below
  // show Destroy clearing them.
  ASSERT_EQ(dialog.Activate(true), 0);
  ASSERT_EQ(ZEKDialog::GetLastNonFloatingDialog(), &dialog);
  // The item holds the focus but doesn't refuse to give it up, so the dialog is destroyed with a
  // focus item set.
  item->HoldFocus(0);
  TestModelDialog::Take();

  dialog.Destroy();

  EXPECT_EQ(CodeOf([&] { ZEKSpace::VerifyDialogRef(handle); }), kErrParameter);
  EXPECT_FALSE(IsLive(itemHandle));
  EXPECT_EQ(destroyCalls_, 1);
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), nullptr);
  EXPECT_EQ(ZEKDialog::GetLastNonFloatingDialog(), nullptr);
  EXPECT_EQ(other.GetFocusItem(), nullptr);
  EXPECT_EQ(ZEKDialogList::Global().Count(), 1);
  // The palette leaves its group while it still exists; the deletion comes last.
  EXPECT_THAT(TestModelDialog::Take(), ElementsAre("Gone: LeavePaletteGroup",
                                                   "Gone: ForgetResizingPalette", "Gone: Deleted"));
}

TEST_F(ZEKDialogLifecycleTest, DestroyInsideTheDestroyProcedureDoesNothing) {
  TestModelDialog& dialog = NewDialog("Gone");
  // The plus sign turns the lambda into a plain function pointer. That works only without
  // captures, and the static counter needs none.
  dialog.SetDestroyProc(+[](ZEKDialogRef handle) {
    ++destroyCalls_;
    // The handle is still live while the procedure runs; the dialog is being destroyed.
    static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(handle))
        ->GetDialog()
        ->Destroy();
  });
  // The inner Destroy must return without calling the procedure again; otherwise the two would
  // call each other without end.
  dialog.Destroy();
  EXPECT_EQ(destroyCalls_, 1);
  EXPECT_EQ(ZEKDialogList::Global().Count(), 0);
}

// Only a modal dialog passes the activation on, and only to an adjacent dialog that is still alive
// and isn't popup-modal. With a dialog window behind it, that window is refreshed instead and no
// dialog becomes active.
TEST_F(ZEKDialogLifecycleTest, ADestroyedModalDialogHandsTheActivationOnWhenItCan) {
  enum class Next { Palette, PopupModal, DiesMeanwhile, WindowBehind, Nothing };
  struct Case {
    const char* name;
    int32_t style;
    Next next;
    std::vector<std::string> after;  // what follows the deletion
  };
  const Case cases[] = {
      {"adjacent dialog",
       kModalStyle,
       Next::Palette,
       {"Next: Notified ZEK Activate Window Notifier"}},
      {"adjacent popup-modal dialog", kModalStyle, Next::PopupModal, {}},
      {"adjacent dialog destroyed meanwhile", kModalStyle, Next::DiesMeanwhile, {}},
      {"dialog window behind", kModalStyle, Next::WindowBehind, {"Modal: RefreshWindowBehind"}},
      {"palette", kPaletteStyle, Next::Palette, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestModelDialog& next =
        NewDialog("Next", c.next == Next::PopupModal ? ZEKDialog::kPopupModalStyle : kPaletteStyle);
    TestModelDialog& dialog = NewDialog("Modal", c.style);
    if (c.next == Next::WindowBehind) {
      dialog.SetDialogWindowBehind(true);
    } else {
      dialog.SetAdjacent(&next);
    }
    if (c.next == Next::DiesMeanwhile) {
      // The procedure can't capture anything, so the neighbour's address travels in the user data.
      // It runs inside Destroy and removes the neighbour already set as adjacent, so that pointer
      // must not be used for the hand-over.
      dialog.SetUserData(reinterpret_cast<uintptr_t>(&next));
      dialog.SetDestroyProc(+[](ZEKDialogRef handle) {
        auto* target = static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(handle));
        reinterpret_cast<ZEKDialog*>(target->GetCallbackUserData())->Destroy();
      });
    }
    TestModelDialog::Take();

    dialog.Destroy();

    const std::vector<std::string> log = TestModelDialog::Take();
    std::vector<std::string> after;
    bool deleted = false;
    for (const std::string& entry : log) {
      // Tested before the flag is updated, so the deletion entry itself is left out and only what
      // follows it is collected.
      if (deleted) after.push_back(entry);
      deleted = deleted || entry == "Modal: Deleted";
    }
    EXPECT_TRUE(deleted);
    EXPECT_EQ(after, c.after);
    // An empty expectation means that nobody was activated. The window behind logs an entry but
    // isn't a dialog of the list, so there too the active dialog is null.
    EXPECT_EQ(ZEKDialog::GetActiveDialog(),
              c.after.empty() || c.next == Next::WindowBehind ? nullptr : &next);
    // Clears the list for the next case. The neighbour may already be gone, so it isn't destroyed
    // through its reference.
    ZEKDialogList::Global().DeleteAll();
  }
}

TEST_F(ZEKDialogLifecycleTest, ALockedPaletteLayoutIsLeftAlone) {
  TestModelDialog& dialog = NewDialog("Palette");
  // After OnEnding the palette layout is locked: compared with an ordinary Destroy, the
  // LeavePaletteGroup entry is missing.
  ASSERT_EQ(ZEKContext::Get()->OnEnding(), 0);
  TestModelDialog::Take();
  dialog.Destroy();
  EXPECT_THAT(TestModelDialog::Take(),
              ElementsAre("Palette: ForgetResizingPalette", "Palette: Deleted"));
}

TEST_F(ZEKDialogLifecycleTest, FontsResizeStepsRomanInputAndTitles) {
  TestModelDialog& palette = NewDialog("Palette");
  TestModelDialog& modal = NewDialog("Modal", kModalStyle);
  EXPECT_EQ(palette.GetFont(), 2);
  EXPECT_EQ(modal.GetFont(), 1);
  palette.SetFont(7);
  EXPECT_EQ(palette.GetFont(), 7);

  // Only a positive step is taken. 5 is stored first, and 0, -3 and the smallest integer leave it
  // in place.
  for (const int32_t step : {5, 0, -3, INT32_MIN}) {
    palette.SetHorizontalIncrement(step);
    palette.SetVerticalIncrement(step);
  }
  EXPECT_EQ(palette.GetHorizontalIncrement(), 5);
  EXPECT_EQ(palette.GetVerticalIncrement(), 5);

  palette.SetOptions(ZEKDialog::kForcesRomanInput);
  EXPECT_TRUE(palette.IsRomanInputForced());
  // The exemption wins when both bits are set.
  palette.SetOptions(ZEKDialog::kForcesRomanInput | ZEKBase::kRomanInputExempt);
  EXPECT_FALSE(palette.IsRomanInputForced());

  TestModelDialog::Take();
  palette.SetText("Title");
  palette.Refresh();
  EXPECT_THAT(TestModelDialog::Take(),
              ElementsAre("Palette: RetitleTab", "Palette: Invalidate", "Palette: Update"));
}

}  // namespace

namespace {

// A plug-in behind the keep-loaded adapter holds the host's access for each dialog it owns.
TEST_F(ZEKDialogLifecycleTest, PluginsBehindTheKeepLoadedAdapterStayLoadedWhileTheirDialogLives) {
  struct Case {
    const char* adapter;  // empty: no adapter
    int32_t holds;
  };
  const Case cases[] = {{"Brisela 2 Adapter", 1}, {"Brisela 3 Adapter", 0}, {"", 0}};
  for (const Case& c : cases) {
    host().SetAdapterName(client(), c.adapter);
    TestModelDialog& first = NewDialog("first");
    TestModelDialog& second = NewDialog("second");
    EXPECT_EQ(host().AccessHolds(client()), 2 * c.holds) << c.adapter;
    first.Destroy();
    EXPECT_EQ(host().AccessHolds(client()), c.holds) << c.adapter;
    // The hold has to be given back by the deletion itself, since this way of ending a dialog
    // never passes through Destroy.
    delete &second;  // as at shutdown: no Destroy
    EXPECT_EQ(host().AccessHolds(client()), 0) << c.adapter;
  }
}

}  // namespace
