// The control-click menu of a platform text edit: its entries follow the selection and the
// clipboard, its texts come from the edit strings, and a choice runs the clipboard command; the
// list it leaves is the Edit menu's command list in a modal run on 10.0.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/Menus.h>
#include <sim/sim.h>

#include "TextEditKeyFixture.h"
#include "carbon/dialogs/ModalMenuState.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"
#include "suites/ItemHandles.h"

namespace {

// The host's Edit menu: Undo, Redo, -, Cut, Copy, Paste, Clear, Select All.
constexpr size_t kEditMenu = 2;
constexpr MenuItemIndex kCutItem = 4;
constexpr MenuItemIndex kCopyItem = 5;
constexpr MenuItemIndex kPasteItem = 6;
constexpr MenuItemIndex kClearItem = 7;
constexpr int32_t kEditStrings = -4600;
const std::vector<std::string> kLocalTexts{"Couper", "Copier", "Coller", "Effacer"};

// Records the notifier, then lets the edit carry it out as it would without a procedure.
void RecordAndDefault(ZEKItemRef item, ZEKNotifierRef notifier) {
  TextEditKeyFixture::RecordNotifier(item, notifier);
  ZEKSpace::VerifyNotifierRef(notifier)->DefaultNotifyItem(ZEKSpace::ModelItemOf(item));
}

// The context-menu and clipboard notifiers recorded, in order.
std::vector<std::string> MenuAndClipboardNotifiers() {
  std::vector<std::string> types;
  for (const std::string& type : TextEditKeyFixture::notified) {
    if (type == kContextMenuChangedNotifier || type.find("Clipboard") != std::string::npos)
      types.push_back(type);
  }
  return types;
}

std::vector<std::string> TextsOf(const sim::PopUpMenu& menu) {
  std::vector<std::string> texts;
  for (const sim::PopUpItem& item : menu.items)
    texts.push_back(item.text);
  return texts;
}
std::vector<bool> EnabledOf(const sim::PopUpMenu& menu) {
  std::vector<bool> enabled;
  for (const sim::PopUpItem& item : menu.items)
    enabled.push_back(item.enabled);
  return enabled;
}

}  // namespace

class TextEditContextMenuTest : public TextEditKeyFixture,
                                public ::testing::WithParamInterface<Engine> {
 protected:
  void SetUp() override {
    TextEditKeyFixture::SetUp();
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = 0x1000;
    Restart(world);
    StartOn(GetParam());
  }
  // A control-click at the edit's centre, the pop-up answered with the item (0: dismissed).
  static void ControlClick(const MacTextEdit& edit, MenuItemIndex item) {
    if (item != 0) {
      sim::AnswerPopUp(ZEKMenuList::kMenuID, item);
    } else {
      sim::DismissPopUp();
    }
    sim::Input().Click(GlobalCenter(edit), controlKey);
  }
};

INSTANTIATE_TEST_SUITE_P(Engines, TextEditContextMenuTest,
                         ::testing::Values(Engine::kTextEdit, Engine::kMLTE),
                         [](const auto& info) { return EngineName(info.param); });

TEST_P(TextEditContextMenuTest, CopyFromTheMenuFillsTheScrapAndEnablesTheEditMenusCopy) {
  Run("hello", [&](ZEKDialog& dialog, MacTextEdit& edit) {
    Then([&] {
      edit.SetNotifyProc(&RecordAndDefault);
      edit.SetSelectionRange(1, 4);
      sim::SetScrap({});
    });
    ControlClick(edit, 2);
    Then([&] {
      ASSERT_FALSE(sim::PopUps().empty());
      const sim::PopUpRecord& shown = sim::PopUps().back();
      EXPECT_EQ(TextsOf(shown.menu), (std::vector<std::string>{"Cut", "Copy", "Paste", "Clear"}));
      // Cut, copy and clear with the selection; paste not with an empty clipboard.
      EXPECT_EQ(EnabledOf(shown.menu), (std::vector<bool>{true, true, false, true}));
      EXPECT_EQ(ScrapFlavorBytes(kScrapFlavorTypeText), "ell");
      EXPECT_EQ(TextOf(edit), "hello");
      EXPECT_EQ(MenuAndClipboardNotifiers(),
                (std::vector<std::string>{kContextMenuChangedNotifier, kPreClipboardCopyNotifier,
                                          kPostClipboardCopyNotifier}));
      // No entry stays active.
      ASSERT_NE(edit.GetList(), nullptr);
      EXPECT_EQ(edit.GetList()->GetActiveEntry(), nullptr);

      // A modal run begun now takes the edit's list as the Edit menu's commands, matched by their
      // texts.
      const ModalMenuState nested(dialog);
      const sim::MenuInfo menu = sim::MenuBar().at(kEditMenu);
      std::vector<bool> enabled;
      for (MenuItemIndex item : {kCutItem, kCopyItem, kPasteItem, kClearItem})
        enabled.push_back(menu.items[item - 1].enabled);
      // The copy filled the clipboard: paste is on now.
      EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true}));
      EXPECT_EQ(nested.GetEditCommand(kCopyItem), 2);
    });
  });
}

// Each entry, shown in the edit strings' texts, runs its own command between its notifiers; a
// dismissed menu, a foreign answer or one past the entries runs none.
TEST_P(TextEditContextMenuTest, EachChoiceRunsItsCommandAndOthersNone) {
  for (int32_t i = 0; i < 4; ++i)
    host().Strings().Set(kEditStrings, i + 1, kLocalTexts[static_cast<size_t>(i)]);
  struct Case {
    const char* name;
    MenuID menu;
    MenuItemIndex item;
    std::string text;
    std::vector<std::string> notifiers;
  };
  const Case cases[] = {
      {"cut",
       ZEKMenuList::kMenuID,
       1,
       "ho",
       {kContextMenuChangedNotifier, kPreClipboardCutNotifier, kPostClipboardCutNotifier}},
      {"paste",
       ZEKMenuList::kMenuID,
       3,
       "hPo",
       {kContextMenuChangedNotifier, kPreClipboardPasteNotifier, kPostClipboardPasteNotifier}},
      {"clear",
       ZEKMenuList::kMenuID,
       4,
       "ho",
       {kContextMenuChangedNotifier, kPreClipboardClearNotifier, kPostClipboardClearNotifier}},
      {"dismissed", 0, 0, "hello", {}},
      {"foreign menu", 200, 2, "hello", {}},
      {"past the end", ZEKMenuList::kMenuID, 5, "hello", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
      Then([&] {
        notified.clear();
        edit.SetNotifyProc(&RecordAndDefault);
        edit.SetSelectionRange(1, 4);
        sim::SetScrap({{kScrapFlavorTypeText, "P"}});
      });
      if (c.menu == 0) {
        ControlClick(edit, 0);
      } else {
        sim::AnswerPopUp(c.menu, c.item);
        sim::Input().Click(GlobalCenter(edit), controlKey);
      }
      Then([&] {
        ASSERT_FALSE(sim::PopUps().empty());
        EXPECT_EQ(TextsOf(sim::PopUps().back().menu), kLocalTexts);
        EXPECT_EQ(TextOf(edit), c.text);
        EXPECT_EQ(MenuAndClipboardNotifiers(), c.notifiers);
      });
    });
  }
}

// A control-click on an edit without the focus gives it the focus first; its menu then follows
// its own empty selection.
TEST_P(TextEditContextMenuTest, AnEditWithoutTheFocusTakesItBeforeItsMenu) {
  Run("hello", [&](ZEKDialog& dialog, MacTextEdit&) {
    auto* other = dynamic_cast<MacTextEdit*>(dialog.GetItem(2));
    ASSERT_NE(other, nullptr);
    Then([other] {
      EXPECT_FALSE(other->IsActive());
      sim::SetScrap({});
    });
    ControlClick(*other, 0);
    Then([&dialog, other] {
      EXPECT_TRUE(other->IsActive());
      EXPECT_EQ(dialog.GetFocusItem(), other);
      ASSERT_FALSE(sim::PopUps().empty());
      EXPECT_EQ(EnabledOf(sim::PopUps().back().menu),
                (std::vector<bool>{false, false, false, false}));
      EXPECT_EQ(sim::PopUps().back().result, 0);
    });
  });
}
