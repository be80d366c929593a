// The about boxes on the platform: dialog 1003 from the dialog manager's own resources, with two
// texts and the note or with an escaped body, run modally from scripted input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sim/sim.h>

#include "AboutBoxScript.h"
#include "ModalFixture.h"
#include "frame/Geometry.h"
#include "model/dialogs/AboutDialogs.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

// Opens the about boxes modally and checks them from inside their own run. Showing a box does not
// return until the run ends, so each test first queues a scripted step, then opens the box. The
// step finds the open box, checks its items and returns the point to click, and that click must
// end the run. Afterwards the tests check what the run leaves behind, such as a box still open or
// script steps not used up.
class AboutDialogsTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    SendStarted();
  }

  static ZEKDialog* AboutBox() { return FindAboutBox(); }
  // The item's text in either form; the host answers its strings in UTF-16.
  static bool Shows(ZEKDialog& box, int32_t id, const char* text) {
    return ZEKString::Equals(box.GetItem(id)->GetText(), ZEKString(text), true);
  }
  static constexpr const char* kNote = "Running in the replacement host.";

  // Looks at the open box, then clicks where the look says; the run must end on that click.
  static void LookThenClick(std::function<Point(ZEKDialog&)> look) {
    // The step runs after this method has returned, so it holds its own copy of look.
    sim::Input().Call([look] {
      ZEKDialog* box = AboutBox();
      // A failed assertion leaves only this step, and then no click is queued.
      ASSERT_NE(box, nullptr);
      // look is evaluated before Click is called, so its checks see the box still open.
      sim::Input().Click(look(*box));
    });
  }
};

TEST_F(AboutDialogsTest, TheInternalBoxShowsBothTextsAndTheNoteUntilOKIsClicked) {
  struct Case {
    ZEKString a, b;
  };
  const int32_t dialogs = ZEKDialogList::Global().Count();
  // One pair is narrow and one is UTF-16, so both string forms pass through the box.
  for (const Case& c : {Case{"Alpha", "Beta"}, Case{u"\u00c4lpha", u"B\u00e9ta"}}) {
    // Capturing c by reference works because the step runs within the show call below, in the same
    // pass of the loop.
    LookThenClick([&c](ZEKDialog& box) {
      EXPECT_EQ(box.GetID(), 1003);
      EXPECT_EQ(box.GetPluginRef(), ZEKContext::Get()->GetPluginRef());
      for (const auto& [id, text] : {std::pair{2, &c.a}, std::pair{3, &c.b}}) {
        const ZEKString shown = box.GetItem(id)->GetText();
        // Shows relies on Equals matching across forms, so a changed form would go unnoticed
        // without this separate check.
        EXPECT_EQ(shown.IsNarrow(), text->IsNarrow()) << id;
        EXPECT_TRUE(ZEKString::Equals(shown, *text, true)) << id;
      }
      EXPECT_TRUE(Shows(box, 4, kNote));
      return GlobalCenter(*box.GetItem(1));
    });
    ShowInternalAboutDialog(7, c.a, c.b);
    // The count is back to its starting value after each run, so the closed box has left the
    // global list.
    EXPECT_EQ(ZEKDialogList::Global().Count(), dialogs);
  }
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

TEST_F(AboutDialogsTest, TheHostsAboutMessageShowsTheContextsTexts) {
  LookThenClick([](ZEKDialog& box) {
    EXPECT_TRUE(Shows(box, 2, "ZEK Dialog Manager 3.10.32"));
    EXPECT_TRUE(Shows(box, 3, "Dialogs, palettes and controls for every plug-in."));
    EXPECT_TRUE(Shows(box, 4, kNote));
    return GlobalCenter(*box.GetItem(1));
  });
  EXPECT_EQ(host().About(plugin()), 0);
  EXPECT_EQ(AboutBox(), nullptr);
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

// "A\cB\nC": centred, two lines, the box a line taller than the text, its button inside.
TEST_F(AboutDialogsTest, TheTextBoxLaysOutTheBodyAndAnyClickEndsIt) {
  // Taken before the first box opens, to show later that the centring of its text does not leak
  // into the context's defaults.
  const ZEKItemDefaults defaults = ZEKContext::Get()->GetItemDefaults();
  struct Click {
    const char* where;
    std::function<Point(ZEKDialog&)> point;
  };
  const std::vector<Click> clicks{
      {"text", [](ZEKDialog& box) { return GlobalCenter(*box.GetItem(2)); }},
      {"button", [](ZEKDialog& box) { return GlobalCenter(*box.GetItem(3)); }},
      {"elsewhere",
       [](ZEKDialog& box) {
         // Two units in from the left and two up from the bottom, v before h: a box 48 high gives
         // (46, 2). The point is local, and the click needs screen coordinates.
         ZEKPoint corner{static_cast<int16_t>(RectHeight(box.GetLocalRect()) - 2), 2};
         box.LocalToScreenPoint(corner);
         return Point{corner.v, corner.h};
       }},
  };
  for (const Click& click : clicks) {
    LookThenClick([&click](ZEKDialog& box) {
      const ZEKItem& text = *box.GetItem(2);
      const ZEKRect local = box.GetLocalRect();
      // The strip below the text gives the line height. With 16-unit lines the text is 32 high and
      // the box 48.
      const int32_t line = RectHeight(local) - text.GetBoundsRect().bottom;
      // Without this, a text and strip both of zero height would pass the next check as 0 == 0.
      EXPECT_GT(line, 0);
      EXPECT_EQ(RectHeight(text.GetBoundsRect()), 2 * line);
      // The \c escape is dropped from the text and shows up as the justification, while \n becomes
      // a carriage return.
      EXPECT_STREQ(text.GetText().NarrowData(), "AB\rC");
      EXPECT_EQ(text.GetJustify(), 1);
      EXPECT_STREQ(text.GetItemType(), ZEKItemType::kTextStatic);
      const ZEKItem& button = *box.GetItem(3);
      EXPECT_STREQ(button.GetItemType(), ZEKItemType::kTextPushButton);
      EXPECT_TRUE(ZEKGeometry::RectContainsRect(local, button.GetBoundsRect()));
      // The button sits in the line kept below the text, clear of it.
      EXPECT_LE(text.GetBoundsRect().bottom, button.GetBoundsRect().top);
      EXPECT_EQ(box.GetCancelItemID(), 3);
      EXPECT_STREQ(box.GetItem(4)->GetItemType(), ZEKItemType::kUser);
      // Item 4 covers the whole box, so the click beside the text and button still has an item
      // under it.
      EXPECT_TRUE(ZEKGeometry::RectsEqual(box.GetItem(4)->GetBoundsRect(), local));
      EXPECT_STREQ(box.GetText().NarrowData(), "t");
      // Centred across the main screen.
      const ZEKRect frame = box.GetBoundsRect();
      // Halving an odd width rounds down, hence the tolerance: a frame 301 wide with its left at
      // 569 gives 569 + 150 = 719 against 720.
      EXPECT_NEAR(frame.left + RectWidth(frame) / 2, 1440 / 2, 1) << click.where;
      return click.point(box);
    });
    // The doubled backslashes are C++ escapes; the dialog receives \c and \n as two characters
    // each.
    ShowAboutTextDialog(ZEKString("t"), ZEKString("A\\cB\\nC"));
    EXPECT_EQ(AboutBox(), nullptr) << click.where;
    const ZEKItemDefaults after = ZEKContext::Get()->GetItemDefaults();
    EXPECT_EQ(after.justification, defaults.justification);
  }
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

TEST_F(AboutDialogsTest, LongAndHostileBodiesOpenAndClose) {
  // One character over the 299 that the shown text may hold.
  const std::string x300(300, 'x');
  std::string escapes;
  // 299 two-character escapes make a body of 598 characters, but only 299 if each becomes one line
  // break, which just meets the limit.
  for (int i = 0; i < 299; ++i)
    escapes += "\\n";
  // The short bodies probe the escape parsing: a backslash with nothing after it, two backslashes
  // before an n, no escape, and no text.
  for (const std::string& body : {x300, escapes, std::string("ends in a backslash\\"),
                                  std::string("\\\\n"), std::string("one line"), std::string()}) {
    LookThenClick([&body](ZEKDialog& box) {
      // Only the start of the body goes into a failure message; substr(0, 20) is valid for the
      // empty body too.
      EXPECT_LE(box.GetItem(2)->GetText().NarrowLength(), 299u) << body.substr(0, 20);
      return GlobalCenter(*box.GetItem(3));
    });
    ShowAboutTextDialog(ZEKString(u"Title"), ZEKString(body.c_str()));
    EXPECT_EQ(AboutBox(), nullptr);
  }
}

}  // namespace
