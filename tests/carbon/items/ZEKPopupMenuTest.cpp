// The popup menu's value: the text and number it answers through its list, what it passes to its
// partner when an entry is chosen, and its classic look.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "carbon/items/MacPopupMenu.h"
#include "tests/carbon/items/PopupMenuFixture.h"

namespace {

// Tests a popup menu's value and its classic drawing, mostly with tables of cases that each build
// a new popup and destroy it before the next. A text or number given to the popup is looked up
// among its list entries, while activating an entry sends its text or number the other way,
// through the parent composite to the partner item. The drawing tests call the classic drawing on
// a recording drawer and compare the recorded operations or lines. This helper copies the text
// into a std::string so that comparisons look at the characters and not at pointers.
std::string Text(const ZEKString& text) {
  return std::string(text.MemoCString());
}

class ZEKPopupMenuTest : public PopupMenuFixture {
 protected:
  void SetUp() override {
    PopupMenuFixture::SetUp();
    StartAt(0x0922);
  }
};

// byText picks the setter: text goes to SetText, otherwise value goes to SetFloatValue, and the
// other field is ignored.
struct ValueCase {
  const char* name;
  bool byText;
  const char* text;
  float value;
  // What the popup answers afterwards; "Fit" was active before.
  const char* expectText;
  bool expectKnown;
};

TEST_F(ZEKPopupMenuTest, TextsAndValuesPickTheEntryThatSpellsThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const ValueCase cases[] = {
      {"known text", true, "12", 0, "12", true},
      {"unknown text keeps the entry", true, "13", 0, "Fit", false},
      {"empty text", true, "", 0, "Fit", false},
      {"value spelled by an entry", false, nullptr, 2.5f, "2.5pt", true},
      {"value no entry spells", false, nullptr, 3.0f, "Fit", false},
      {"not a number", false, nullptr, nan, "Fit", false},
      {"infinity", false, nullptr, -inf, "Fit", false},
      {"huge", false, nullptr, 1e30f, "Fit", false},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kPullDownStyle);
    // With one decimal, 2.5 finds the entry "2.5pt", while 3 matches none.
    popup.SetPrecision(1);
    AddEntries(*popup.GetList(), {"12", "2.5pt", "Fit"});
    // Activating "Fit" first lets the test tell a failed lookup from an empty popup. Setting "13"
    // finds no entry, so the text stays "Fit" and only the known flag turns false.
    popup.SetText(ZEKString("Fit"));
    ASSERT_EQ(Text(popup.GetText()), "Fit");
    if (c.byText) {
      popup.SetText(ZEKString(c.text));
    } else {
      popup.SetFloatValue(c.value);
    }
    EXPECT_EQ(Text(popup.GetText()), c.expectText);
    EXPECT_EQ(popup.IsKnown(), c.expectKnown);
    popup.Destroy();
  }
}

TEST_F(ZEKPopupMenuTest, WithoutAnActiveEntryOrFlatListTheTextIsEmpty) {
  MacPopupMenu& flat = AddPopup(ZEKPopupMenu::kPullDownStyle);
  // Adding entries activates none of them, so the text stays empty although the list is filled.
  AddEntries(*flat.GetList(), {"a"});
  EXPECT_EQ(Text(flat.GetText()), "");
  MacPopupMenu& tree = AddPopup(0, MacPopupMenu::kHierarchicalOption, kBounds, 2);
  // With the hierarchical option the entries live in the hierarchy list and there is no flat one,
  // so code using GetList must expect null.
  EXPECT_EQ(tree.GetList(), nullptr);
  ASSERT_NE(tree.GetHierarchyList(), nullptr);
  EXPECT_EQ(Text(tree.GetText()), "");
  // There is no flat list to search, and the popup still counts as known afterwards, unlike a flat
  // popup given a text it lacks.
  tree.SetText(ZEKString("a"));
  EXPECT_TRUE(tree.IsKnown());
}

struct PartnerCase {
  const char* name;
  int32_t popupStyle;
  int32_t partnerStyle;
  const char* entry;
  // The partner's text or value afterwards, and the parent's value.
  const char* partnerText;
  float value;
  bool partnerKnown;
};

TEST_F(ZEKPopupMenuTest, AChosenEntryGoesToThePartnerAsTextOrNumber) {
  // Numeric style on either side is enough to send a number instead of a text. "1 in" arrives as
  // 72, the same as the entry "72". "Fit" spells no number, so the value stays 0, yet the partner
  // becomes known; with no numeric style it gets the text "Fit" and stays unknown.
  const PartnerCase cases[] = {
      {"text", 0, 0, "Fit", "Fit", 0.0f, false},
      {"numeric popup", ZEKPopupMenu::kNumericStyle, 0, "72", "", 72.0f, true},
      {"numeric partner", 0, ZEKPopupMenu::kNumericStyle, "12", "", 12.0f, true},
      {"numeric with units", ZEKPopupMenu::kNumericStyle, 0, "1 in", "", 72.0f, true},
      {"no number passes the known flag", ZEKPopupMenu::kNumericStyle, 0, "Fit", "", 0.0f, true},
  };
  for (const PartnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(c.popupStyle);
    AddEntries(*popup.GetList(), {"12", "72", "1 in", "Fit"});
    PartnerComposite& composite = MakeComposite(popup, c.partnerStyle);
    // Both flags are cleared first, so a partner found known afterwards was made so by the choice.
    composite.partner->SetKnown(false);
    composite.SetKnown(false);
    // Activating the entry is the choice itself; no further call is needed for the partner and the
    // composite to receive it.
    popup.GetList()->FindEntryByText(ZEKString(c.entry))->Activate(true);
    EXPECT_EQ(Text(composite.partner->GetText()), c.partnerText);
    EXPECT_EQ(composite.partner->GetFloatValue(), c.value);
    EXPECT_EQ(composite.GetFloatValue(), c.value);
    EXPECT_EQ(composite.partner->IsKnown(), c.partnerKnown);
    // Unlinked first, so the popup no longer refers to the composite when that is destroyed.
    popup.SetParentItem(nullptr);
    composite.partner->Destroy();
    composite.Destroy();
    popup.Destroy();
  }
}

TEST_F(ZEKPopupMenuTest, APopupWithoutAParentIgnoresItsChoices) {
  MacPopupMenu& popup = AddPopup(ZEKPopupMenu::kNumericStyle);
  AddEntries(*popup.GetList(), {"12"});
  // The partner is found through the parent, so without one the choice has nowhere to go, and the
  // popup's own flag must stay false too.
  popup.SetKnown(false);
  popup.GetList()->GetEntryAtIndex(0)->Activate(true);
  EXPECT_EQ(popup.GetPartnerItem(), nullptr);
  EXPECT_FALSE(popup.IsKnown());
}

// The classic look: what a recording drawer is asked, fills and frames by colour code.
struct LookCase {
  const char* name;
  int32_t style;
  bool enabled;
  bool shown;
  std::vector<std::string> ops;
};

TEST_F(ZEKPopupMenuTest, TheClassicLookFollowsStyleStateAndPress) {
  // The rectangles are top, left, bottom, right within a button 20 high and 30 wide. The pressed
  // square adds two strips one pixel thick, (1,1,2,29) below the top edge and (1,1,19,2) beside
  // the left one, and its fill reaches one pixel further down and right than the raised one.
  const LookCase cases[] = {
      {"square raised", 0, true, false, {"frame 3 (0,0,20,30)", "fill 8 (2,2,18,28)"}},
      {"square pressed",
       0,
       true,
       true,
       {"frame 3 (0,0,20,30)", "frame 10 (1,1,2,29)", "frame 10 (1,1,19,2)", "fill 9 (2,2,19,29)"}},
      {"square disabled", 1, false, false, {"frame 7 (0,0,20,30)", "fill 5 (1,1,19,29)"}},
      {"round raised", 2, true, false, {"fill 8 (4,4,15,26)"}},
      {"round pressed",
       4,
       true,
       true,
       {"fill 9 (4,4,15,26)", "fill 9 (6,3,11,15)", "fill 9 (3,6,15,11)"}},
      {"round disabled", 2, false, false, {"fill 17 (1,1,18,29)"}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(c.style, 0, {10, 10, 30, 40});
    popup.Enable(c.enabled);
    popup.SetMenuShown(c.shown);
    PictureRecorder recorder({0, 0, 20, 30});
    // Set before drawing; the enabled square cases expect their outer frame in colour 3 and the
    // disabled one in 7.
    recorder.SetColor(3);
    // The qualified name runs the ZEKPopupMenu drawing itself, without virtual dispatch to
    // MacPopupMenu.
    popup.ZEKPopupMenu::DefaultDraw(&recorder);
    // Comparing whole vectors also checks the order and number of operations, so an extra fill or
    // frame fails the case.
    EXPECT_EQ(recorder.ops, c.ops);
    popup.Destroy();
  }
}

struct ArrowCase {
  const char* name;
  int32_t style;
  int32_t font;
  const char* type;
  bool down;
  // Where the arrow is drawn in the raised 20 x 30 button.
  ZEKRect rect;
};

// Keeps the lines in colour 14, in drawing order, so the button's frames and fills in other
// colours don't enter the comparison.
std::vector<RecordedLine> ArrowLines(const RecordingDrawer& drawer) {
  std::vector<RecordedLine> arrow;
  for (const RecordedLine& line : drawer.lines)
    if (line.color == 14) arrow.push_back(line);
  return arrow;
}

TEST_F(ZEKPopupMenuTest, TheArrowPointsAndSitsByStyleFontAndType) {
  // The arrow's rectangle is the 20 x 30 button inset on all sides: by 4 for the pull-down, giving
  // {4, 4, 16, 26}, by 5 with font 2, by 3 for the right arrow, and by 5 again once the item type
  // is another name.
  const ArrowCase cases[] = {
      {"pull-down", 1, 1, ZEKPopupMenu::kTypeName, true, {4, 4, 16, 26}},
      {"pull-down, small font", 1, 2, ZEKPopupMenu::kTypeName, true, {5, 5, 15, 25}},
      {"right", 0, 1, ZEKPopupMenu::kTypeName, false, {3, 3, 17, 27}},
      {"right, renamed kind", 0, 1, "ZEK Popup Control Type", false, {5, 5, 15, 25}},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    MacPopupMenu& popup = AddPopup(c.style, 0, {10, 10, 30, 40});
    popup.SetFont(c.font);
    popup.SetItemType(c.type);
    RecordingDrawer drawn({0, 0, 20, 30});
    popup.ZEKPopupMenu::DefaultDraw(&drawn);
    // The expected lines come from the drawer's own arrow calls, so the test fixes direction and
    // place, not the arrow's shape. Colour 14 has to be set first, or ArrowLines would drop them.
    RecordingDrawer expected({0, 0, 20, 30});
    expected.SetColor(14);
    if (c.down) {
      expected.DrawDownArrow(c.rect);
    } else {
      expected.DrawRightArrow(c.rect);
    }
    EXPECT_EQ(ArrowLines(drawn), ArrowLines(expected));
    popup.Destroy();
  }
}

}  // namespace
