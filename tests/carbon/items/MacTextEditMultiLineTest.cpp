// Multi-line edits in modal runs: the scroll bar item that follows the lines of a TextEdit edit,
// scrolling by the click loop and by the thumb, the disabled frame, and the MLTE engine's own bar.
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/items/MacControl.h"
#include "carbon/items/MacTextEditMultiLine.h"
#include "frame/Geometry.h"
#include "tests/carbon/dialogs/ModalFixture.h"
#include "tests/carbon/items/ColorCodePixel.h"

namespace {

// Lines "00" to "nn", each three bytes with its line break.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += '\r';
    text += static_cast<char>('0' + i / 10);
    text += static_cast<char>('0' + i % 10);
  }
  return text;
}

// Line n starts at byte n * kLineBytes, which is how the tests turn a line into a selection
// offset.
constexpr int32_t kLineBytes = 3;
constexpr int32_t kVisibleLines = 5;

}  // namespace

class MacTextEditMultiLineTest : public ModalFixture {
 protected:
  using Steps = std::function<void(ZEKDialog&, MacTextEditMultiLine&)>;

  // A modal run over a dialog with one multi-line edit of the type, five lines high on TextEdit,
  // holding the text. The steps append input and checks; the run ends after them.
  void Run(const std::string& text, const Steps& steps,
           const char* type = MacTextEditMultiLine::kTypeName) {
    Build build = [&](ZEKDialog& dialog) {
      auto* edit = dynamic_cast<MacTextEditMultiLine*>(
          dialog.CreateItem(1, type, {10, 10, 80, 150}, {}, 0, 0));
      ASSERT_NE(edit, nullptr);
      if (!edit->UsesMLTE()) {
        // The line height is read from the record, so the box fits five lines whatever font the
        // edit uses.
        const int32_t lineHeight = (*edit->GetTEHandle())->lineHeight;
        // The top is 10 and the bottom 14 + 5 * lineHeight, so the height is five lines and 4
        // pixels more. At a line height of 12 that is 64.
        edit->SetBoundsRect(ZEKGeometry::MakeRect(10, 10, 150, 14 + kVisibleLines * lineHeight));
        ASSERT_EQ(edit->GetVisibleLineCount(), kVisibleLines);
      }
      // Set after the resize, so the scroll bar's range is worked out for five visible lines.
      edit->SetText(ZEKString(text.c_str()));
      steps(dialog, *edit);
      // Appended after the steps' own input, so it ends the run last. Its 1 is the result that
      // RunModal must return below.
      sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
    };
    EXPECT_EQ(RunModal(build), 1);
  }

  // The text's top line and the bar's value are two separate states, and each kind of scrolling
  // has to keep them equal.
  static void ExpectScrolledTo(MacTextEditMultiLine& edit, int32_t line) {
    EXPECT_EQ(edit.GetTopLine(), line);
    EXPECT_EQ(edit.GetScrollBar()->GetIntValue(), line);
  }
};

TEST_F(MacTextEditMultiLineTest, TheScrollBarFollowsTheLinesTheTextAndTheSelection) {
  StartWith();
  Run("short", [](ZEKDialog&, MacTextEditMultiLine& edit) {
    ZEKItem* bar = edit.GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParentItem(), &edit);
    EXPECT_FALSE(bar->IsEnabled()) << "the text fits";

    edit.SetText(ZEKString(Lines(20).c_str()));
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_EQ(bar->GetIntMax(), 20 - kVisibleLines);
    ExpectScrolledTo(edit, 0);

    // Requests beyond either end are held to the range, so 99 gives 15 and -3 gives 0. The final 6
    // leaves the edit scrolled, so the return to 0 after the next SetText can be seen.
    const struct { int32_t asked, shown; } lines[] = {{4, 4}, {99, 15}, {-3, 0}, {6, 6}};
    for (const auto& line : lines) {
      edit.ScrollToLine(line.asked);
      ExpectScrolledTo(edit, line.shown);
    }
    edit.SetText(ZEKString(Lines(19).c_str()));
    ExpectScrolledTo(edit, 0);
    // The end of line 6 lies two lines below the five that show.
    edit.SetSelectionRange(6 * kLineBytes + 1, 6 * kLineBytes + 1);
    ExpectScrolledTo(edit, 2);
  });
}

TEST_F(MacTextEditMultiLineTest, DraggingAboveTheTextScrollsUpLineByLineToTheTop) {
  StartWith();
  Run(Lines(20), [](ZEKDialog&, MacTextEditMultiLine& edit) {
    edit.ScrollToLine(3);
    const Point inside = GlobalCenter(edit);
    // The mouse goes 60 pixels up from the centre, which is above the box as long as half its
    // height is less than that.
    const Point above{static_cast<int16_t>(inside.v - 60), inside.h};
    sim::Input().MouseDown(inside).MouseMove(above).Wait(500).MouseUp(above);
    sim::Input().Call([&edit] { ExpectScrolledTo(edit, 0); });
  });
}

TEST_F(MacTextEditMultiLineTest, TheThumbScrollsByWholeLines) {
  StartWith();
  Run(Lines(40), [](ZEKDialog&, MacTextEditMultiLine& edit) {
    ControlRef control = dynamic_cast<MacControl*>(edit.GetScrollBar())->GetControl();
    const Point thumb = sim::CenterOf(control, kControlIndicatorPart);
    sim::Input().Drag(thumb, Point{static_cast<int16_t>(thumb.v + 30), thumb.h}, 6);
    sim::Input().Call([&edit] {
      const int32_t line = edit.GetScrollBar()->GetIntValue();
      // The exact line depends on the thumb's size and track, so the test asks only that it moved
      // and that text and bar agree.
      EXPECT_GT(line, 0);
      EXPECT_EQ(edit.GetTopLine(), line);
      const TERec& record = **edit.GetTEHandle();
      // The distance between the two tops is how far the text has scrolled. A remainder would mean
      // a line cut off at the top edge.
      EXPECT_EQ((record.viewRect.top - record.destRect.top) % record.lineHeight, 0);
    });
  });
}

// The scroll bar's drawing frames it in colour 7 while its edit is disabled.
TEST_F(MacTextEditMultiLineTest, ADisabledEditFramesItsScrollBarInColourSeven) {
  StartWith();
  const uint32_t frame = ColorCodePixel(7);
  Run(Lines(20), [frame](ZEKDialog& dialog, MacTextEditMultiLine& edit) {
    sim::Input().Call([frame, &dialog, &edit] {
      CGrafPtr port = GetWindowPort(dialog.GetWindowRef());
      ZEKItem& bar = *edit.GetScrollBar();
      const ZEKRect bounds = bar.GetBoundsRect();
      // Sampling at half height keeps clear of the bar's top and bottom ends.
      const int16_t middle = static_cast<int16_t>((bounds.top + bounds.bottom) / 2);
      // The right edge is exclusive, so the last column of pixels is one to its left.
      const int16_t right = static_cast<int16_t>(bounds.right - 1);
      // The enabled pass comes first and shows that the colour is absent there, so finding it
      // later is due to the disabling.
      for (const bool enabled : {true, false}) {
        edit.Enable(enabled);
        bar.Redraw();
        EXPECT_EQ(sim::PortPixel(port, bounds.left, middle) == frame, !enabled);
        EXPECT_EQ(sim::PortPixel(port, right, middle) == frame, !enabled);
      }
    });
  });
}

TEST_F(MacTextEditMultiLineTest, AnEditWhoseScrollBarCannotBeMadeIsDiscarded) {
  StartWith();
  Build build = [](ZEKDialog& dialog) {
    // Set just before the creation, so the failure hits the scroll bar of this edit.
    sim::Fail(sim::Api::CreateScrollBarControl);
    EXPECT_EQ(dialog.CreateItem(1, MacTextEditMultiLine::kTypeName, {10, 10, 80, 150}, {}, 0, 0),
              nullptr);
    // The edit itself must be gone from the dialog too, not left in the list without its bar.
    EXPECT_EQ(dialog.GetItemList().Count(), 0);
    // The dialog still has to run and end normally after the failed creation.
    sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
  };
  EXPECT_EQ(RunModal(build), 1);
}

// A plug-in may destroy the scroll bar item through its handle: the edit goes on without it.
TEST_F(MacTextEditMultiLineTest, TheEditOutlivesItsDestroyedScrollBar) {
  StartWith();
  Run(Lines(20), [](ZEKDialog&, MacTextEditMultiLine& edit) {
    edit.GetScrollBar()->Destroy();
    EXPECT_EQ(edit.GetScrollBar(), nullptr);
    edit.SetText(ZEKString(Lines(30).c_str()));
    edit.SetSelectionRange(25 * kLineBytes, 25 * kLineBytes);
    edit.Show(false);
  });
}

TEST_F(MacTextEditMultiLineTest, OnMLTETheEngineWrapsAndScrollsWithoutAChild) {
  StartWith(MacTextEdit::kContextMLTEOption);
  for (const char* type :
       {MacTextEditMultiLine::kTypeName, MacTextEditMultiLine::kReadOnlyTypeName}) {
    Run(
        Lines(20),
        [type](ZEKDialog& dialog, MacTextEditMultiLine& edit) {
          SCOPED_TRACE(type);
          ASSERT_TRUE(edit.UsesMLTE());
          EXPECT_EQ(edit.GetScrollBar(), nullptr);
          // The edit is the only item, since the engine draws its own bar and no child is added to
          // the list.
          EXPECT_EQ(dialog.GetItemList().Count(), 1);
          EXPECT_STREQ(edit.GetItemType(), type);
          const sim::TextObjectInfo object = sim::TextObject(edit.GetTXNObject());
          // All three bits are masked and compared at once: wrapping and the vertical bar must be
          // set, and the single-line bit must be clear.
          EXPECT_EQ(object.frameOptions & (kTXNAlwaysWrapAtViewEdgeMask | kTXNWantVScrollBarMask |
                                           kTXNSingleLineOnlyMask),
                    kTXNAlwaysWrapAtViewEdgeMask | kTXNWantVScrollBarMask);
          // A read-only edit shuts out user input in the text object itself, and the ordinary type
          // leaves it open.
          EXPECT_EQ(object.controls.at(kTXNNoUserIOTag).uValue, edit.IsReadOnly() ? 1u : 0u);
        },
        type);
  }
}
