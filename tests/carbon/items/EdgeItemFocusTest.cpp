// Keyboard-focus activation of edge items: who ends up with the focus, and the answer.
#include <cstdint>

#include <gtest/gtest.h>

#include "model/dialogs/RunEventLoopScope.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Calls Activate on an edge item in a range of situations and compares its answer and the dialog's
// focus item afterwards with what is expected. The first test walks a table in which the focus may
// change hands; the second covers states in which the call must leave it where it is. An answer of
// 0 therefore does not prove that the item got the focus, which is why both are checked.
enum class Holder { kNone, kTextEdit, kRefusingTextEdit };
enum class Focus { kNone, kItem, kHolder };

struct Case {
  const char* name;
  bool on;
  bool dialogActive;
  Holder holder;
  // Id 1 is the dialog's default item.
  int32_t itemID;
  const char* itemType;
  // What Activate returns: 1 in the rows where the holder keeps the focus, 0 in the others.
  int32_t result;
  Focus focus;
};

// These repeat the fixture's names, which are protected and out of reach for a table at namespace
// scope; they must match the registered ones.
constexpr const char* kProbe = "ZEK Edge Probe Type";
constexpr const char* kListBox = "ZEK List Box Type";

// Against a willing text edit, a probe with id 5 gets 1 and no focus, while id 1 or the list box
// type is enough to get 0 and the focus.
const Case kCases[] = {
    {"giving up in the active dialog", false, true, Holder::kNone, 5, kProbe, 0, Focus::kNone},
    {"inactive dialog: activated with the item", true, false, Holder::kTextEdit, 5, kProbe, 0,
     Focus::kItem},
    {"no holder", true, true, Holder::kNone, 5, kProbe, 0, Focus::kItem},
    {"a button leaves the text edit the focus", true, true, Holder::kTextEdit, 5, kProbe, 1,
     Focus::kHolder},
    {"the default button takes it", true, true, Holder::kTextEdit, 1, kProbe, 0, Focus::kItem},
    {"a list box takes it", true, true, Holder::kTextEdit, 5, kListBox, 0, Focus::kItem},
    {"a refusing text edit keeps it", true, true, Holder::kRefusingTextEdit, 1, kProbe, 1,
     Focus::kHolder},
};

class EdgeItemFocusTest : public EdgeItemFixture {};

TEST_F(EdgeItemFocusTest, ActivationHandsTheFocusOver) {
  for (const Case& c : kCases) {
    ProbeItem& item = Add(c.itemID, {10, 20, 30, 60}, c.itemType);
    ProbeItem* holder = nullptr;
    dialog().SetFocusItem(nullptr);
    if (c.holder != Holder::kNone) {
      holder = &Add(10, {40, 20, 60, 60}, "ZEK Text Edit Type");
      holder->refuses = c.holder == Holder::kRefusingTextEdit;
      dialog().SetFocusItem(holder);
    }
    // Without this the item would have nothing to give up, and the expected empty focus would
    // prove nothing.
    if (!c.on) dialog().SetFocusItem(&item);
    ZEKDialog::SetActiveDialog(c.dialogActive ? &dialog() : nullptr);

    EXPECT_EQ(item.Activate(c.on), c.result) << c.name;
    const ZEKItem* expected = c.focus == Focus::kItem     ? &item
                              : c.focus == Focus::kHolder ? holder
                                                          : nullptr;
    EXPECT_EQ(dialog().GetFocusItem(), expected) << c.name;
    // Tells most in the row that starts without an active dialog: there Activate itself has to
    // make the dialog active.
    EXPECT_TRUE(dialog().IsActive()) << c.name;

    // One dialog serves all rows, so the focus is cleared before its item goes and the ids become
    // free for the next row.
    dialog().SetFocusItem(nullptr);
    if (holder != nullptr) holder->Destroy();
    item.Destroy();
  }
}

TEST_F(EdgeItemFocusTest, ItemsThatCannotTakeTheFocusAreLeftAlone) {
  ProbeItem& holder = Add(10, {40, 20, 60, 60}, "ZEK Text Edit Type");
  // Id 1 would take the focus from a text edit if it could, so a focus that stays is due to the
  // state under test.
  ProbeItem& item = Add(1);
  ZEKDialog::SetActiveDialog(&dialog());
  struct Refusal {
    const char* name;
    void (*prepare)(ProbeItem&);
    void (*undo)(ProbeItem&);
  };
  const Refusal refusals[] = {
      {"hidden", [](ProbeItem& i) { i.Show(false); }, [](ProbeItem& i) { i.Show(true); }},
      {"disabled", [](ProbeItem& i) { i.Enable(false); }, [](ProbeItem& i) { i.Enable(true); }},
  };
  for (const Refusal& r : refusals) {
    dialog().SetFocusItem(&holder);
    r.prepare(item);
    EXPECT_EQ(item.Activate(true), 0) << r.name;
    EXPECT_EQ(dialog().GetFocusItem(), &holder) << r.name;
    r.undo(item);
  }
  {
    // The block ends this scope before the checks below, which need it gone.
    RunEventLoopScope notifying;
    EXPECT_EQ(item.Activate(true), 0);
    EXPECT_EQ(dialog().GetFocusItem(), &holder);
  }
  // Giving up the focus of a dialog that is not active changes nothing.
  dialog().SetFocusItem(&item);
  ZEKDialog::SetActiveDialog(nullptr);
  EXPECT_EQ(item.Activate(false), 0);
  EXPECT_EQ(dialog().GetFocusItem(), &item);
  dialog().SetFocusItem(nullptr);
}

}  // namespace
