// What a press on a platform popup menu shows and chooses: the menu the stand-in records, where it
// opens, its marks and font, the entry a choice activates (in flat and hierarchical menus), and
// the notifiers the dialog hears.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Fonts.h>
#include <mac/Menus.h>
#include <sim/Faults.h>
#include <sim/Menus.h>
#include <sim/QuickDraw.h>

#include "carbon/drawing/MacFonts.h"
#include "carbon/items/MacPopupMenu.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKMenuList.h"
#include "tests/carbon/items/PopupMenuFixture.h"

namespace {

std::string Text(const ZEKString& text) {
  return std::string(text.MemoCString());
}

// The dialog's log is compared as whole strings, so the leading item number and space are part of
// the match.
const std::string kIntermediate = std::string("1 ") + kIntermediateChangedNotifier;
const std::string kUserChanged = std::string("1 ") + kUserChangedNotifier;

class MacPopupMenuTrackTest : public PopupMenuFixture {
 protected:
  void SetUp() override {
    PopupMenuFixture::SetUp();
    StartAt(0x1040);
  }

  // A press at the point, with the answer queued (none: dismissed); the pop-up it showed, if any.
  std::optional<sim::PopUpRecord> Click(MacPopupMenu& popup,
                                        std::optional<std::pair<MenuID, MenuItemIndex>> answer,
                                        ZEKPoint at = kInside) {
    // The press does not return until the menu is answered, so the answer must already be waiting.
    if (answer) {
      sim::AnswerPopUp(answer->first, answer->second);
    } else {
      sim::DismissPopUp();
    }
    // Building the popup and activating entries may have logged notifiers; after this the log
    // holds only what the press caused.
    dialog().notifiers.clear();
    const std::size_t before = sim::PopUps().size();
    tracker().Press(popup, at, 100);
    if (tracker().GetObject() != nullptr) tracker().EndTracking();
    // Without the count, back() could hand out the record of an earlier press when this one opened
    // nothing.
    if (sim::PopUps().size() == before) return std::nullopt;
    return sim::PopUps().back();
  }
  // The item's rectangle on the screen.
  static ZEKRect ScreenRect(MacPopupMenu& popup) {
    ZEKRect rect = popup.GetLocalRect();
    popup.LocalToScreenRect(rect);
    return rect;
  }
};

// One answer and its outcome: the popup's text afterwards, empty when nothing was chosen, and the
// notifiers in the order they must arrive.
struct ChoiceCase {
  const char* name;
  std::optional<std::pair<MenuID, MenuItemIndex>> answer;
  const char* active;
  std::vector<std::string> notifiers;
};

TEST_F(MacPopupMenuTrackTest, AChoiceActivatesItsEntryAndAnythingElseNothing) {
  // Items count from 1, so 2 picks "b" out of three entries. 0 and 4 fall outside 1..3, and item 1
  // of menu 31000 is refused because the menu is not the popup's own.
  const ChoiceCase cases[] = {
      {"second item", std::pair{ZEKMenuList::kMenuID, 2}, "b", {kIntermediate, kUserChanged}},
      {"dismissed", std::nullopt, "", {}},
      {"another menu", std::pair{MenuID{31000}, 1}, "", {}},
      {"the title", std::pair{ZEKMenuList::kMenuID, 0}, "", {}},
      {"past the end", std::pair{ZEKMenuList::kMenuID, 4}, "", {}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kPullDownStyle);
    AddEntries(*popup.GetList(), {"a", "b", "c"});
    const auto shown = Click(popup, c.answer);
    // The menu opens in every row, refused answers included; only the handling of the answer
    // differs.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->menu.id, ZEKMenuList::kMenuID);
    EXPECT_EQ(shown->menu.items.size(), 3u);
    EXPECT_EQ(Text(popup.GetText()), c.active);
    EXPECT_EQ(dialog().notifiers, c.notifiers);
    EXPECT_FALSE(popup.IsMenuShown());
    popup.Destroy();
  }
}

// The marks are listed by entry, 0 for none; below picks which corner of the item the menu is
// expected at.
struct OpenCase {
  const char* name;
  int32_t style;
  bool known;
  std::vector<int> marks;
  bool below;
};

TEST_F(MacPopupMenuTrackTest, APullDownOpensBelowWithOnlyTheKnownActiveEntryChecked) {
  // Entry 0 is checked and entry 1 is active. The pull-down marks entry 1 alone, or nothing when
  // its value is not known, while style 0 keeps the check of entry 0 and does not mark the active
  // one.
  const OpenCase cases[] = {
      {"pull-down", ZEKPopupMenu::kPullDownStyle, true, {0, checkMark, 0}, true},
      {"pull-down, value not known", ZEKPopupMenu::kPullDownStyle, false, {0, 0, 0}, true},
      {"right arrow", 0, true, {checkMark, 0, 0}, false},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(c.style);
    AddEntries(*popup.GetList(), {"a", "b", "c"});
    // Checked entries carry their own marks; the pull-down shows the choice instead.
    popup.GetList()->GetEntryAtIndex(0)->SetChecked(true);
    popup.GetList()->GetEntryAtIndex(1)->Activate(true);
    popup.SetKnown(c.known);
    const auto shown = Click(popup, std::nullopt);
    ASSERT_TRUE(shown);
    std::vector<int> marks;
    for (const sim::PopUpItem& item : shown->menu.items)
      marks.push_back(item.mark);
    EXPECT_EQ(marks, c.marks);
    const ZEKRect at = ScreenRect(popup);
    // Point lists v before h. A pull-down opens at the item's bottom edge, 1 pixel in from the
    // left; the arrow opens 1 below the top and 1 inside the right edge.
    const Point expected =
        c.below ? Point{at.bottom, static_cast<short>(at.left + 1)}
                : Point{static_cast<short>(at.top + 1), static_cast<short>(at.right - 1)};
    EXPECT_EQ(shown->topLeft.v, expected.v);
    EXPECT_EQ(shown->topLeft.h, expected.h);
    popup.Destroy();
  }
}

TEST_F(MacPopupMenuTrackTest, OnlyAMouseDownInsideOpensTheMenu) {
  MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kPullDownStyle);
  AddEntries(*popup.GetList(), {"a"});
  EXPECT_FALSE(Click(popup, std::nullopt, kOutside));
  EXPECT_TRUE(Click(popup, std::nullopt, kOnEdge));
  const std::size_t before = sim::PopUps().size();
  for (const int32_t action :
       {TrackerAction::kDrag, TrackerAction::kMouseUp, TrackerAction::kEnter}) {
    // Calling DefaultTrack directly with both points inside leaves the action as the only reason
    // to refuse.
    tracker().SetAction(action);
    tracker().SetPoints(kInside, kInside);
    EXPECT_FALSE(popup.DefaultTrack(&tracker()));
  }
  // Catches a menu that opened even though DefaultTrack answered false.
  EXPECT_EQ(sim::PopUps().size(), before);
  sim::DismissPopUp();  // the answer queued for the press outside
}

TEST_F(MacPopupMenuTrackTest, TheMenuShowsInTheItemsFontAndTheSystemFontComesBack) {
  constexpr int32_t kBoldSmall = 6;
  // Known starting values, so that the checks after the menu closes can tell a restored font from
  // a leftover one.
  LMSetSysFontFam(0);
  LMSetSysFontSize(12);
  // Starting from 0 shows that the -1 recorded while the menu is open was set for the menu.
  LMSetLastSPExtra(0);
  MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kPullDownStyle);
  AddEntries(*popup.GetList(), {"a"});
  popup.SetFont(kBoldSmall);
  EXPECT_TRUE(popup.UsesItemFont());
  int16_t family = 0, size = 0;
  uint8_t style = 0;
  GetFontSpec(kBoldSmall, family, size, style, false);

  const auto shown = Click(popup, std::nullopt);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->sysFontFamily, family);
  EXPECT_EQ(shown->sysFontSize, size);
  EXPECT_EQ(shown->lastSPExtra, -1);
  EXPECT_EQ(LMGetSysFontFam(), 0);
  EXPECT_EQ(LMGetSysFontSize(), 12);

  // A device without contents fails the placement: the font and the look are still restored.
  sim::InjectEmptyDevice();
  sim::DismissPopUp();
  // The exception must not leave the test, since the restore checks below are the point of this
  // half; a press that does not throw is reported as a failure.
  try {
    tracker().Press(popup, kInside, 200);
    ADD_FAILURE() << "the empty device went unnoticed";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrParameter);
  }
  EXPECT_EQ(LMGetSysFontFam(), 0);
  EXPECT_EQ(LMGetSysFontSize(), 12);
  EXPECT_FALSE(popup.IsMenuShown());
}

TEST_F(MacPopupMenuTrackTest, AMenuThatCannotBeMadeOrIsEmptyChoosesNothing) {
  for (const uint32_t options : {0u, MacPopupMenu::kHierarchicalOption}) {
    SCOPED_TRACE(options);
    MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kPullDownStyle, options);
    // This failure is used up by the next press, so the Click further down gets its menu again.
    sim::Fail(sim::Api::NewMenu);
    const std::size_t before = sim::PopUps().size();
    // Pressed without Click, so that no answer is left queued for a menu that never opens.
    tracker().Press(popup, kInside, 100);
    if (tracker().GetObject() != nullptr) tracker().EndTracking();
    EXPECT_EQ(sim::PopUps().size(), before);
    EXPECT_FALSE(popup.IsMenuShown());
    // No entries: an empty menu, and no choice in it.
    const auto shown = Click(popup, std::pair{MenuID{31866}, 1});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->menu.items.empty());
    EXPECT_TRUE(dialog().notifiers.empty());
    popup.Destroy();
  }
}

TEST_F(MacPopupMenuTrackTest, APopupDestroyedByItsChoiceEndsTheTrackingQuietly) {
  MacPopupMenu& popup = AddPopup(0);
  AddEntries(*popup.GetList(), {"a", "b"});
  PartnerComposite& composite = MakeComposite(popup, 0);
  auto* partner = dynamic_cast<PartnerItem*>(composite.partner);
  ASSERT_NE(partner, nullptr);
  // Runs when the chosen text reaches the partner, in the middle of the popup's own tracking, so
  // the popup is gone before the press has finished.
  partner->onText = [&popup, partner] {
    partner->onText = nullptr;
    popup.Destroy();
  };
  EXPECT_TRUE(Click(popup, std::pair{ZEKMenuList::kMenuID, 2}));
  EXPECT_EQ(dialog().GetItem(1), nullptr);
  EXPECT_EQ(Text(partner->GetText()), "b");
  // The menu installed for the pop-up must be removed even though its popup died during the
  // choice.
  EXPECT_EQ(GetMenuHandle(ZEKMenuList::kMenuID), nullptr);
}

// A tree: "a"; "b" with "c" and "d", "d" with "e" and "f"; ids as given (0 by default).
struct TreeCase {
  const char* name;
  // A nonzero value numbers the entries upwards from it; 0 gives every entry the id 0.
  int32_t firstID;
  std::pair<MenuID, MenuItemIndex> answer;
  const char* chosen;
};

TEST_F(MacPopupMenuTrackTest, AHierarchicalChoiceActivatesTheEntryOfItsLevel) {
  // A host menu of an id the build uses survives it.
  MenuRef hostMenu = sim::InstallMenu(31866, "Host", {{"x", true, 0}});
  // The root menu is 31866, the one under "b" 31867 and the one under "d" 31868, so {31868, 2} is
  // "f". It gives the same entry with all ids 0, so the choice cannot depend on entry ids.
  const TreeCase cases[] = {
      {"deepest level", 1, {31868, 2}, "f"},    {"deepest level, ids 0", 0, {31868, 2}, "f"},
      {"middle level", 0, {31867, 1}, "c"},     {"root", 0, {31866, 1}, "a"},
      {"no such menu", 0, {31869, 1}, nullptr}, {"past the end", 0, {31868, 3}, nullptr},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(0, MacPopupMenu::kHierarchicalOption);
    EXPECT_EQ(popup.GetItemStyle() & ZEKPopupMenu::kHierarchicalStyle,
              ZEKPopupMenu::kHierarchicalStyle);
    ZEKHierarchyList& root = *popup.GetHierarchyList();
    // Starting at 1, "a" to "f" get 1 to 6; starting at 0 the step is 0 too and all ids stay
    // equal.
    const int32_t step = c.firstID != 0 ? 1 : 0;
    int32_t id = c.firstID;
    AddTreeEntry(root, "a", id);
    ZEKListEntry& b = AddTreeEntry(root, "b", id += step);
    ZEKHierarchyList& middle = *b.CreateChildList();
    AddTreeEntry(middle, "c", id += step);
    ZEKListEntry& d = AddTreeEntry(middle, "d", id += step);
    ZEKHierarchyList& deepest = *d.CreateChildList();
    AddTreeEntry(deepest, "e", id += step);
    AddTreeEntry(deepest, "f", id += step);

    const auto shown = Click(popup, c.answer);
    ASSERT_TRUE(shown);
    // The root takes this id although the host's menu is installed under it; the lookup after the
    // press checks that the host's menu answers to it again.
    ASSERT_EQ(shown->menu.id, 31866);
    ASSERT_EQ(shown->menu.submenus.size(), 1u);
    EXPECT_EQ(shown->menu.submenus[0].id, 31867);
    ASSERT_EQ(shown->menu.submenus[0].submenus.size(), 1u);
    EXPECT_EQ(shown->menu.submenus[0].submenus[0].id, 31868);

    // Asked of the root, so a choice on the deepest level has to be found through "b" and "d".
    const ZEKListEntry* active = root.GetDeepActiveEntry();
    EXPECT_EQ(active != nullptr ? Text(active->GetText()) : "",
              c.chosen != nullptr ? c.chosen : "");
    EXPECT_EQ(dialog().notifiers.size(), c.chosen != nullptr ? 2u : 0u);
    // Nothing of ours stays installed; the host's menu does.
    EXPECT_EQ(GetMenuHandle(31866), hostMenu);
    EXPECT_EQ(GetMenuHandle(31867), nullptr);
    EXPECT_EQ(GetMenuHandle(31868), nullptr);
    popup.Destroy();
  }
}

TEST_F(MacPopupMenuTrackTest, PaletteStylesGetTheirMenuButtonItem) {
  struct Row {
    int32_t style;
    int32_t itemStyle;
  };
  // Styles 3 and 5 give a flat button of item style 2; 14 and 15 give item style 4, which comes
  // with a hierarchy list.
  for (const Row row : {Row{3, 2}, Row{5, 2}, Row{14, 4}, Row{15, 4}}) {
    SCOPED_TRACE(row.style);
    ZEKDialog* palette = New(row.style);
    // The dialog makes this item itself while it is created; the test adds none.
    auto* button = dynamic_cast<MacPopupMenu*>(palette->GetItem(-5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetItemStyle(), row.itemStyle);
    EXPECT_EQ(button->GetHierarchyList() != nullptr, row.style >= 14);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->IsEnabled());
    palette->Destroy();
  }
}

}  // namespace
