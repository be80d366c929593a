// Modeless dialogs through the suites: procedures that destroy their own dialog, and the items'
// keyboard order stated as links.
#include <vector>

#include <gmock/gmock.h>

#include "ScenarioFixture.h"

namespace {

using ::testing::ElementsAre;

constexpr KXErr kOrderRefused = kx::FourCC("PARM");

}  // namespace

class ModelessScenarioTest : public ScenarioFixture {
 protected:
  // A shown document dialog with the preferences items.
  Prefs Open(const char* name) {
    EXPECT_NE(dialogs->Create(client_, name, 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
    // BuildPrefs fills prefs during Create, and the next Open fills it again, so callers keep the
    // returned copy.
    return prefs;
  }
  // The order as the suite walks it: a null item asks for the first, and a null answer ends the
  // walk.
  std::vector<int32_t> Order(ZEKDialogRef dialog) {
    std::vector<int32_t> ids;
    for (ZEKItemRef item = dialogs->GetNextItem(dialog, nullptr); item != nullptr;
         item = dialogs->GetNextItem(dialog, item))
      ids.push_back(items->GetID(item));
    return ids;
  }

  static void DestroyOwnDialog(ZEKItemRef item, ZEKNotifierRef) {
    ScenarioFixture& f = Current();
    // Destroys the dialog while one of its own items is still being notified.
    f.dialogs->Destroy(f.items->GetDialog(item));
  }
};

TEST_F(ModelessScenarioTest, AButtonThatDestroysItsOwnDialogLeavesTheOtherDialogWorking) {
  const Prefs other = Open("Other");
  const Prefs tools = Open("Tools");
  items->SetNotifyProc(tools.ok, &DestroyOwnDialog);
  Click(tools.ok);
  // No modal run is there to take the queued click, so the events are pumped here before anything
  // is checked.
  sim::PumpUntilIdle();

  EXPECT_EQ(dialogs->GetDialogStyle(tools.dialog), -1);
  EXPECT_EQ(items->GetID(tools.ok), 0);
  EXPECT_EQ(dialogs->GetDialogStyle(other.dialog), kDocumentStyle);
  EXPECT_EQ(items->GetID(other.ok), kOK);
  EXPECT_EQ(dialogs->GetItem(other.dialog, kGrid), other.grid);
  // Ending a modal run with none running changes nothing.
  dialogs->EndModal(other.dialog, kOK, 0);
  EXPECT_EQ(dialogs->IsVisible(other.dialog), 1);
  dialogs->Destroy(other.dialog);
}

TEST_F(ModelessScenarioTest, AnInitProcedureThatDestroysItsDialogMakesModalAnswerZero) {
  struct DestroyingInit {
    static KXErr Build(ZEKDialogRef dialog) {
      // The init itself reports success; the calls below answer 0 and null because the dialog is
      // gone.
      Current().dialogs->Destroy(dialog);
      return 0;
    }
  };
  EXPECT_EQ(dialogs->Modal(client_, "Gone", 0, kModalStyle, &DestroyingInit::Build, 0, 0), 0);
  EXPECT_EQ(dialogs->Create(client_, "Gone", 0, kDocumentStyle, &DestroyingInit::Build, 0, 0),
            nullptr);
}

TEST_F(ModelessScenarioTest, StatedLinksReorderTheItemsAndMovesStayInsideTheirDialog) {
  const Prefs a = Open("A");
  const Prefs b = Open("B");
  ASSERT_THAT(Order(a.dialog), ElementsAre(kGrid, kSnap, kCancel, kOK));

  EXPECT_EQ(items->SetNextItem(a.snap, a.grid), 0);
  EXPECT_EQ(items->SetNextItem(a.grid, a.cancel), 0);
  // The links snap to grid and grid to cancel turn grid, snap, cancel, OK into snap, grid, cancel,
  // OK; OK, which no link names, stays last.
  EXPECT_EQ(dialogs->ApplyTabOrder(a.dialog), 0);
  EXPECT_THAT(Order(a.dialog), ElementsAre(kSnap, kGrid, kCancel, kOK));

  // A null item to follow means the front of the order.
  EXPECT_EQ(items->MoveAfter(a.ok, nullptr), 0);
  EXPECT_THAT(Order(a.dialog), ElementsAre(kOK, kSnap, kGrid, kCancel));

  // An item of another dialog is no place to follow.
  EXPECT_EQ(items->MoveAfter(a.grid, b.ok), kOrderRefused);
  // A refused move leaves both dialogs' orders as they were.
  EXPECT_THAT(Order(a.dialog), ElementsAre(kOK, kSnap, kGrid, kCancel));
  EXPECT_THAT(Order(b.dialog), ElementsAre(kGrid, kSnap, kCancel, kOK));

  dialogs->Destroy(a.dialog);
  dialogs->Destroy(b.dialog);
}
