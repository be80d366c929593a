// What the global context does to every dialog when the host ends and starts again, and when
// the theme or the system font changes.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/MacErrors.h>

#include "ZEKDialogFixture.h"
#include "carbon/windows/MacPlatform.h"
#include "frame/ZEKContext.h"
#include "frame/Geometry.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContextDialogWalkTest : public ZEKDialogFixture {
 protected:
  // A visible dialog off the screen and a hidden one go through "ZEK Ending" and "ZEK Started",
  // the palettes switched off in between unless they stay shown.
  void EndAndStart(bool palettesShown) {
    TestModelDialog& shown = NewDialog("Open");
    TestModelDialog& hidden = NewDialog("Hidden");
    hidden.Hide();
    // No saved position: it is placed from its own top-left.
    shown.SetBoundsRect({-50, -80, 50, 20});
    TestModelDialog::Take();

    ASSERT_EQ(host().ZEKEnding(host().DialogManager()), 0);
    EXPECT_THAT(Matching(TestModelDialog::Take(), ": Show"), ElementsAre("Open: Show 0"));
    EXPECT_TRUE(shown.WasVisibleAtEnding());
    EXPECT_FALSE(hidden.WasVisibleAtEnding());
    EXPECT_FALSE(shown.IsVisible());

    if (!palettesShown) ZEKContext::Get()->TogglePalettes(false);
    ASSERT_EQ(host().ZEKStarted(host().DialogManager()), 0);
    EXPECT_TRUE(ZEKGeometry::RectsEqual(shown.GetBoundsRect(), {24, 2, 124, 102}));
    const std::vector<std::string> expected =
        palettesShown ? std::vector<std::string>{"Open: Show 1"} : std::vector<std::string>{};
    EXPECT_EQ(Matching(TestModelDialog::Take(), ": Show"), expected);
    EXPECT_EQ(shown.IsVisible(), palettesShown);
    EXPECT_FALSE(hidden.IsVisible());
  }
};

TEST_F(ContextDialogWalkTest, StartedShowsTheDialogsVisibleAtEndingWhenPalettesAreShown) {
  EndAndStart(true);
}

TEST_F(ContextDialogWalkTest, StartedLeavesThemHiddenWhenPalettesWereSwitchedOff) {
  EndAndStart(false);
}

TEST_F(ContextDialogWalkTest, AppearanceHandlersRedrawEveryDialogAndRefreshSystemFontItems) {
  TestModelDialog& first = NewDialog("First");
  TestModelDialog& second = NewDialog("Second");
  DialogTestItem* systemFont = AddItem(first, 1);
  DialogTestItem* otherFont = AddItem(first, 2);
  DialogTestItem* inherited = AddItem(second, 1);
  systemFont->SetFont(1);
  otherFont->SetFont(2);
  second.SetFont(1);  // its item's default font code becomes 1

  struct Case {
    const char* name;
    OSErr (*handler)(const AppleEvent*, AppleEvent*, SRefCon);
    bool refreshesSystemFont;
  };
  // The theme first: it leaves the fonts as the system-font case needs them.
  const Case cases[] = {
      {"theme", &ThemeChangedHandler, false},
      {"system font", &SystemFontChangedHandler, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (DialogTestItem* item : {systemFont, otherFont, inherited})
      item->Take();
    TestModelDialog::Take();

    EXPECT_EQ(c.handler(nullptr, nullptr, 0), noErr);
    EXPECT_THAT(TestModelDialog::Take(), ElementsAre("First: Invalidate", "First: Update",
                                                     "Second: Invalidate", "Second: Update"));
    const std::vector<std::string> refreshed =
        c.refreshesSystemFont ? std::vector<std::string>{"Invalidate"} : std::vector<std::string>{};
    EXPECT_EQ(systemFont->Take(), refreshed);
    EXPECT_EQ(inherited->Take(), refreshed);
    EXPECT_THAT(otherFont->Take(), IsEmpty());
    // Refreshed, the inherited code became the item's own.
    EXPECT_EQ(inherited->ZEKBase::GetFont(), c.refreshesSystemFont ? 1 : 0);
  }
}

}  // namespace

// The host may take typed keys unless the active dialog's focus item takes them itself and
// refuses to give the focus up.
TEST_F(ContextDialogWalkTest, HostHandlesKeysUnlessAFocusedTextItemKeepsTheFocus) {
  ZEKItemFactory::Model().Register("ZEK Text Edit Type", &DialogTestItem::Make);
  EXPECT_TRUE(ZEKDialog::CanHostHandleKeys()) << "no active dialog";

  TestModelDialog& dialog = NewDialog("Keys");
  ZEKDialog::SetActiveDialog(&dialog);
  EXPECT_TRUE(ZEKDialog::CanHostHandleKeys()) << "no focus item";

  struct Case {
    const char* type;
    int32_t refusal;
    bool hostMayHandle;
  };
  const Case cases[] = {
      {"ZEK Text Edit Type", 0, true},
      {"ZEK Text Edit Type", kx::FourCCErr("Rfse"), false},
      {kItemType, kx::FourCCErr("Rfse"), true},  // not a kind that takes typed keys
  };
  int32_t id = 1;
  for (const Case& c : cases) {
    auto* item = AddItem(dialog, id++, c.type);
    ASSERT_NE(item, nullptr);
    item->HoldFocus(c.refusal);
    EXPECT_EQ(ZEKDialog::CanHostHandleKeys(), c.hostMayHandle) << c.type << " " << c.refusal;
    dialog.SetFocusItem(nullptr);
  }
  ZEKDialog::SetActiveDialog(nullptr);
}
