// The popup button: NewControl 400-415 reads its 'MENU', its value stays in its range, tracking
// pops the menu up and takes an item of that menu as the value, and the menu it read goes with it.
#include <string>
#include <vector>

#include <mac/Menus.h>
#include <mac/Resources.h>
#include <sim/Controls.h>
#include <sim/Menus.h>
#include <sim/Snapshot.h>

#include "ControlFixture.h"

namespace {

using controls_test::ControlFixture;

constexpr SInt16 kMenuID = 300;
constexpr Rect kBounds{50, 20, 70, 160};

class PopupButtonTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    sim::MenuTemplateFields fields;
    fields.id = kMenuID;
    fields.title = "Units";
    fields.items = {{"pt"}, {"mm"}, {"cm"}};
    sim::AddResourceFile("menus").Add(FourCC("MENU"), kMenuID, sim::MenuTemplate(fields));
  }
  ControlRef Popup(SInt16 value, SInt16 menuID = kMenuID, SInt16 procID = 409) const {
    return NewControl(window_, &kBounds, nullptr, true, value, menuID, 0, procID, nullptr);
  }
  struct Range {
    SInt32 value;
    SInt32 minimum;
    SInt32 maximum;
    bool operator==(const Range&) const = default;
  };
  static Range RangeOf(ControlRef control) {
    return {GetControl32BitValue(control), GetControl32BitMinimum(control),
            GetControl32BitMaximum(control)};
  }
};

TEST_F(PopupButtonTest, CreationReadsTheMenuAndKeepsTheValueInRange) {
  const struct {
    const char* name;
    SInt16 value;
    SInt16 menuID;
    Range range;
    bool menu;
  } cases[] = {
      {"in range", 2, kMenuID, {2, 1, 3}, true},
      {"below", 0, kMenuID, {1, 1, 3}, true},
      {"above", 9, kMenuID, {3, 1, 3}, true},
      {"no menu", 2, kControlPopupNoMenu, {0, 0, 0}, false},
      {"missing menu", 2, 301, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRef control = Popup(c.value, c.menuID);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(sim::Control(control)->kind, kControlKindPopupButton);
    EXPECT_EQ(RangeOf(control), c.range);
    MenuRef menu = GetControlPopupMenuHandle(control);
    EXPECT_EQ(menu != nullptr, c.menu);
    if (menu != nullptr) {
      EXPECT_EQ(GetMenuID(menu), kMenuID);
    }
    DisposeControl(control);
  }
}

TEST_F(PopupButtonTest, SettersClampTheValue) {
  ControlRef control = Popup(1);
  const struct {
    const char* name;
    void (*change)(ControlRef);
    Range range;
  } cases[] = {
      {"value above", [](ControlRef c) { SetControlValue(c, 7); }, {3, 1, 3}},
      {"value below", [](ControlRef c) { SetControl32BitValue(c, -4); }, {1, 1, 3}},
      {"maximum below the value", [](ControlRef c) { SetControl32BitMaximum(c, 0); }, {1, 1, 0}},
      {"empty", [](ControlRef c) { SetControl32BitMinimum(c, 0); }, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(control);
    EXPECT_EQ(RangeOf(control), c.range);
  }
  DisposeControl(control);
}

// A click pops the menu up at the button's global top left with the value as the pop-up item;
// only an item of the button's own menu becomes the value and sends the hit.
TEST_F(PopupButtonTest, TrackingTakesAnItemOfItsOwnMenu) {
  const struct {
    const char* name;
    MenuID menu;
    MenuItemIndex item;
    SInt32 value;
    bool hit;
  } cases[] = {
      {"chosen", kMenuID, 3, 3, true},     {"dismissed", 0, 0, 2, false},
      {"another menu", 4000, 1, 2, false}, {"past the end", kMenuID, 4, 2, false},
      {"item 0", kMenuID, 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRef control = Popup(2);
    controls_test::ControlSpy& spy = Watch(control, {kEventControlHit});
    if (c.menu == 0) {
      sim::DismissPopUp();
    } else {
      sim::AnswerPopUp(c.menu, c.item);
    }
    sim::Click(control, kControlMenuPart);
    sim::PumpUntilIdle();
    EXPECT_EQ(GetControl32BitValue(control), c.value);
    EXPECT_EQ(spy.kinds.size(), c.hit ? 1u : 0u);
    const sim::PopUpRecord& shown = sim::PopUps().back();
    EXPECT_EQ(shown.menu.id, kMenuID);
    EXPECT_EQ(shown.popUpItem, 2);
    EXPECT_EQ(shown.topLeft.v, kContent.top + kBounds.top);
    EXPECT_EQ(shown.topLeft.h, kContent.left + kBounds.left);
    EXPECT_EQ(GetControlHilite(control), kControlNoPart);
    DisposeControl(control);
  }
}

// A menu set by the caller stays the caller's; the one the control read goes with the control,
// or becomes the caller's once replaced.
TEST_F(PopupButtonTest, MenusBelongToWhoeverMadeThem) {
  GetMenuHandle(130);  // the host's menu bar is built at first use
  const std::size_t menus = sim::LiveCount(sim::ObjectKind::Menu);
  ControlRef control = Popup(1);
  MenuRef own = GetControlPopupMenuHandle(control);
  MenuRef mine = NewMenu(500, reinterpret_cast<ConstStr255Param>("\x01M"));
  SetControlPopupMenuHandle(control, mine);
  EXPECT_EQ(GetControlPopupMenuHandle(control), mine);
  DisposeMenu(own);  // now the caller's
  DisposeControl(control);
  EXPECT_EQ(GetMenuID(mine), 500) << "still live";
  DisposeMenu(mine);

  control = Popup(1);
  DisposeControl(control);  // takes its own menu along: nothing leaks
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Menu), menus);

  ControlRef button = PushButton({0, 0, 20, 60});
  SetControlPopupMenuHandle(button, nullptr);
  EXPECT_EQ(GetControlPopupMenuHandle(button), nullptr);
}

TEST_F(PopupButtonTest, DrawingLogsTheRange) {
  sim::SetOpLog(true);
  ControlRef control = Popup(2);
  sim::ClearOpLog();
  Draw1Control(control);
  const std::string line = sim::OpLog().at(0);
  EXPECT_NE(line.find("kind 'popb' value 2 hilite 0 active 1 title \"\" min 1 max 3"),
            std::string::npos)
      << line;
  DisposeControl(control);
}

}  // namespace
