// On 10.0 a modal run's Edit menu follows the focused text item's command list.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Events.h>
#include <sim/Menus.h>
#include <sim/sim.h>

#include "ModalFixture.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/lists/ZEKList.h"
#include "tests/carbon/items/ListOwnerItem.h"

namespace {

// The Edit menu of the test host's menu bar: Undo, Redo, -, Cut, Copy, Paste, Clear, Select All.
constexpr size_t kEditMenu = 2;
// Positions count from 1 and include the separator: Undo 1, Redo 2, separator 3, Cut 4, Copy 5,
// Paste 6.
constexpr MenuItemIndex kCut = 4;
constexpr MenuItemIndex kPaste = 6;

// Gives a text edit's command list an entry.
void AddCommand(ZEKList& list, int32_t id, const char* text, bool enabled) {
  ZEKEntry* entry = list.InsertEntry(-1);
  entry->SetID(id);
  entry->SetText(ZEKString(text));
  entry->Enable(enabled);
}

struct Command {
  int32_t id;
  const char* text;
  bool enabled;
};

}  // namespace

class ModalEditMenuTest : public ModalFixture {
 protected:
  // The base set-up runs first, then Restart puts in a world whose system version is 0x1000, that
  // is 10.0. StartWith comes last so that the host starts in that world.
  void SetUp() override {
    ModalFixture::SetUp();
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = 0x1000;
    Restart(world);
    StartWith();
  }
};

TEST_F(ModalEditMenuTest, OnlyTheCommandsTheListEnablesAreEnabled) {
  struct Case {
    const char* name;
    std::vector<Command> commands;
    MenuItemIndex enabledItem;  // 0: none
    int32_t cutCommand;
    int menuBarRedraws;
  };
  // In the first case only Cut has an enabled entry of its name. In the second, Paste is listed
  // but disabled, and the enabled Fold has no counterpart in the Edit menu, so nothing may be
  // enabled there, the title included.
  const Case cases[] = {
      {"Cut enabled, Paste disabled", {{11, "Cut", true}, {12, "Paste", false}}, kCut, 11, 2},
      {"no enabled match", {{12, "Paste", false}, {13, "Fold", true}}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingMacDialog* dialog = New(kModalStyle);
    auto item = std::make_unique<ListOwnerItem>(dialog, 1, ZEKItemType::kTextEdit, ZEKRect{});
    for (const Command& command : c.commands)
      AddCommand(*item->GetList(), command.id, command.text, command.enabled);
    dialog->SetFocusItem(item.get());
    // The counter is compared as a difference, because earlier cases and set-up may have raised
    // it.
    const int redrawsBefore = sim::InvalMenuBarCount();
    {
      // The menu state lasts for this block only: the checks inside see the modal menu, and the
      // one after the block sees what its destructor put back.
      const ModalMenuState state(*dialog);
      const sim::MenuInfo edit = sim::MenuBar().at(kEditMenu);
      for (MenuItemIndex i = 1; i <= edit.items.size(); ++i) {
        SCOPED_TRACE(i);
        // Since i starts at 1, an enabledItem of 0 matches no position and the loop then expects
        // every item disabled.
        EXPECT_EQ(edit.items[i - 1].enabled, i == c.enabledItem);
      }
      EXPECT_EQ(edit.titleEnabled, c.enabledItem != 0);
      EXPECT_EQ(state.GetEditCommand(kCut), c.cutCommand);
      EXPECT_EQ(state.GetEditCommand(kPaste), 0);
      EXPECT_EQ(sim::InvalMenuBarCount() - redrawsBefore, c.menuBarRedraws);
    }
    EXPECT_TRUE(sim::MenuBar().at(kEditMenu).titleEnabled);
    // The test owns the item, so the dialog must drop its focus pointer before the item is freed,
    // and the item goes before the dialog it was built with.
    dialog->SetFocusItem(nullptr);
    item.reset();
    ZEKDialogList::Global().DeleteAll();
  }
}
