// Static texts in modal runs: what the theme text box is asked to draw (caught by a spy on its
// presence switch), the classic record, clicks, and the multi-line static on both engines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>
#include <sim/sim.h>

#include "carbon/items/MacTextStatic.h"
#include "tests/carbon/dialogs/ModalFixture.h"
#include "tests/carbon/items/ColorCodePixel.h"

namespace {

// Puts static texts into modal dialogs and checks how they draw, shorten, react to clicks and
// refuse the focus. The fixture swaps the global DrawThemeTextBox pointer for a spy that logs each
// call in boxes and forwards it to the saved function, so drawing still happens. A test calls
// StartWith and then hands Run a text and its steps; Run makes label 1 and edit 2, performs the
// steps during the build, and queues the end of the modal loop. Steps that need the running dialog
// queue themselves with sim::Input().Call and so come before that end.
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// One call of the theme text box, with the port's text mode at that moment.
struct ThemeBox {
  std::string text;
  SInt16 justification;
  ThemeDrawState state;
  short textMode;
};
// File-level state, because the spy is installed as a plain function pointer and cannot carry any
// of its own.
std::vector<ThemeBox> boxes;
OSStatus (*drawThemeTextBox)(CFStringRef, ThemeFontID, ThemeDrawState, Boolean, const Rect*, SInt16,
                             void*) = nullptr;

std::string Narrow(const ZEKString& text) {
  // Three bytes for each unit leave room for multi-byte characters, and one more holds the
  // terminator: "Label" gets 16 bytes, an empty text 1.
  std::vector<char> buffer(3 * text.Length() + 1);
  text.GetCString(buffer.data(), static_cast<int32_t>(buffer.size()));
  return buffer.data();
}

OSStatus SpyThemeTextBox(CFStringRef string, ThemeFontID font, ThemeDrawState state, Boolean wrap,
                         const Rect* box, SInt16 justification, void* context) {
  const CFIndex length = CFStringGetLength(string);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  CFStringGetCharacters(string, CFRangeMake(0, length), reinterpret_cast<UniChar*>(units.data()));
  // The ellipsis as '~'.
  std::string shown;
  // One unit becomes one char, so the size of the logged text is its length in units. The
  // narrowing cast suits the ASCII texts used here.
  for (const char16_t unit : units)
    shown += unit == u'\u2026' ? std::string("~") : std::string(1, static_cast<char>(unit));
  // Read before the call is forwarded, so the logged mode is the one the item had set up for
  // drawing.
  GrafPtr port = nullptr;
  GetPort(&port);
  boxes.push_back({shown, justification, state, GetPortTextMode(port)});
  return drawThemeTextBox(string, font, state, wrap, box, justification, context);
}

std::string RecordText(const MacTextStatic& item) {
  const TERec& record = **item.GetTEHandle();
  // The record's characters have no terminator, so teLength has to give the length.
  return std::string(*record.hText, static_cast<std::size_t>(record.teLength));
}

}  // namespace

class MacTextStaticTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    boxes.clear();
    // Saved before the swap. In the other order the spy would forward to itself without end.
    drawThemeTextBox = DrawThemeTextBox;
    DrawThemeTextBox = &SpyThemeTextBox;
  }
  void TearDown() override {
    // Put back before the base fixture is torn down, so neither that nor a later test draws
    // through the spy.
    DrawThemeTextBox = drawThemeTextBox;
    ModalFixture::TearDown();
  }

  using Steps = std::function<void(ZEKDialog&, MacTextStatic&)>;
  // A modal run with static 1 (40 wide, holding the text) beside edit 2.
  void Run(const char* text, const Steps& steps) {
    // Capturing by reference is enough, as RunModal returns only when the modal run is over and
    // the lambda is no longer needed.
    Build build = [&](ZEKDialog& dialog) {
      auto* label = dynamic_cast<MacTextStatic*>(
          dialog.CreateItem(1, MacTextStatic::kTypeName, {10, 10, 26, 50}, {}, 0, 0));
      ASSERT_NE(label, nullptr);
      ASSERT_NE(dialog.CreateItem(2, MacTextEdit::kTypeName, {10, 60, 30, 190}, {}, 0, 0), nullptr);
      // Five characters, which the click test relies on when it expects the selection 0 to 5.
      dialog.GetItem(2)->SetText(ZEKString("value"));
      label->SetText(ZEKString(text));
      steps(dialog, *label);
      // Queued after the steps have run, so whatever input they queued is handled first.
      sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
    };
    // The result is the 1 given to EndModal, which shows that the queued call ended the run.
    EXPECT_EQ(RunModal(build), 1);
  }

  void ExpectReadOnlyMultiLineStatic(bool mlte) {
    // The item is created with options 0, so the context option alone decides the engine here.
    StartWith(mlte ? MacTextEdit::kContextMLTEOption : 0);
    Build build = [mlte](ZEKDialog& dialog) {
      auto* text = dynamic_cast<MacTextStaticMultiLine*>(
          dialog.CreateItem(1, MacTextStaticMultiLine::kTypeName, {10, 10, 80, 150}, {}, 0, 0));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->UsesMLTE(), mlte);
      EXPECT_STREQ(text->GetItemType(), MacTextStaticMultiLine::kTypeName);
      EXPECT_TRUE(text->IsReadOnly());
      EXPECT_EQ(text->GetBackColor(), 5);
      text->SetText(ZEKString("one\rtwo"));
      // Activation reports success although the focus stays empty, so a caller cannot tell a
      // refusal from the return value.
      EXPECT_EQ(text->Activate(true), 0);
      EXPECT_EQ(dialog.GetFocusItem(), nullptr);
      int32_t start = -1, end = -1;
      text->GetSelectionRange(start, end);
      // Must be ignored. The range is compared with the one read just before, so the check does
      // not depend on where the selection happens to stand.
      text->SetSelectionRange(1, 3);
      int32_t newStart = -1, newEnd = -1;
      text->GetSelectionRange(newStart, newEnd);
      EXPECT_EQ(newStart, start);
      EXPECT_EQ(newEnd, end);
      if (mlte) {
        constexpr TXNFrameOptions kExpected =
            kTXNReadOnlyMask | kTXNNoSelectionMask | kTXNAlwaysWrapAtViewEdgeMask;
        // Masked with the expected bits, so further frame options may be set without failing the
        // check.
        EXPECT_EQ(sim::TextObject(text->GetTXNObject()).frameOptions & kExpected, kExpected);
      }
      sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
    };
    EXPECT_EQ(RunModal(build), 1);
  }

  // The theme text box calls of one redraw of the item.
  static std::vector<ThemeBox> Drawn(ZEKItem& item) {
    boxes.clear();
    item.Redraw();
    return boxes;
  }
};

TEST_F(MacTextStaticTest, TheThemeBoxTakesTheJustificationAndDisabledTextIsGrey) {
  StartWith();
  Run("Label", [](ZEKDialog&, MacTextStatic& label) {
    // The value 5 is outside the known range and gives teFlushDefault, not teFlushLeft as 0 does.
    const struct {
      int32_t justify;
      bool enabled;
      SInt16 justification;
    } cases[] = {{0, true, teFlushLeft},
                 {1, true, teCenter},
                 {2, false, teFlushRight},
                 {5, true, teFlushDefault}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.justify);
      label.SetJustify(c.justify);
      label.Enable(c.enabled);
      const std::vector<ThemeBox> drawn = Drawn(label);
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].text, "Label");
      EXPECT_EQ(drawn[0].justification, c.justification);
      EXPECT_EQ(drawn[0].state, c.enabled ? kThemeStateActive : kThemeStateInactive);
      // Checked in both directions: the disabled label draws in mode 49, and the enabled ones must
      // not.
      EXPECT_EQ(drawn[0].textMode == 49, !c.enabled);
    }
  });
}

TEST_F(MacTextStaticTest, StylesCutTheTextAtTheEndOrInTheMiddleOrNever) {
  StartWith();
  Run(kAlphabet, [](ZEKDialog&, MacTextStatic& label) {
    // 12 contains both 4 and 8 and cuts at the end, as 4 alone does. 5 contains 4 as well but
    // leaves the text whole, so testing for that bit alone would be wrong.
    const struct {
      int32_t style;
      bool cut;
      bool atEnd;
    } cases[] = {
        {4, true, true}, {12, true, true}, {8, true, false}, {5, false, false}, {0, false, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.style);
      label.SetItemStyle(c.style);
      const std::vector<ThemeBox> drawn = Drawn(label);
      ASSERT_EQ(drawn.size(), 1u);
      const std::string& shown = drawn[0].text;
      if (!c.cut) {
        // The whole alphabet is handed on although the label is only 40 wide.
        EXPECT_EQ(shown, kAlphabet);
        continue;
      }
      // The mark counts as a character too, so a cut text must still be shorter than the 26
      // letters. A cut in the middle keeps the a in front and the z at the end.
      ASSERT_LT(shown.size(), 26u);
      EXPECT_EQ(shown.front(), 'a');
      EXPECT_EQ(shown.back() == '~', c.atEnd) << shown;
      if (!c.atEnd) {
        EXPECT_NE(shown.find('~'), std::string::npos);
        EXPECT_EQ(shown.back(), 'z');
      }
    }
  });
}

// Without the theme text box the record draws: it holds the text shown, cut when asked, also on
// the systems whose SetText leaves the record alone.
TEST_F(MacTextStaticTest, WithoutTheThemeBoxTheRecordHoldsWhatIsShown) {
  StartWith();
  Run(kAlphabet, [](ZEKDialog&, MacTextStatic& label) {
    // Switched off after the label was made, so the choice between theme box and record has to
    // fall at drawing time.
    sim::SetAvailable(sim::Api::DrawThemeTextBox, false);
    EXPECT_TRUE(Drawn(label).empty());
    EXPECT_EQ(RecordText(label), kAlphabet);
    label.SetText(ZEKString("new"));
    label.Redraw();
    EXPECT_EQ(RecordText(label), "new");
    label.SetText(ZEKString(kAlphabet));
    label.SetItemStyle(4);
    label.Redraw();
    const std::string cut = RecordText(label);
    // Only the length and the first letters are compared, which leaves open where exactly the cut
    // falls and how the record spells the mark.
    EXPECT_LT(cut.size(), 26u);
    EXPECT_EQ(cut.substr(0, 3), "abc");
  });
}

// The tool tip's look: the background flag fills the label in colour 11, or 2 with the second flag.
TEST_F(MacTextStaticTest, TheBackgroundFlagFillsWithThePopupColours) {
  StartWith();
  Run("x", [](ZEKDialog& dialog, MacTextStatic& label) {
    // Queued so that the redraw and the pixel check happen while the dialog is running.
    sim::Input().Call([&dialog, &label] {
      CGrafPtr port = GetWindowPort(dialog.GetWindowRef());
      const ZEKRect bounds = label.GetBoundsRect();
      for (const bool second : {false, true}) {
        label.SetTextItemFlag(true);
        label.SetTextItemFlag2(second);
        label.Redraw();
        // A point 2 inside the bottom right corner shows the fill and not the text: for a label
        // from 10, 10 to 26, 50 it is 48 across and 24 down, clear of the single x.
        EXPECT_EQ(sim::PortPixel(port, static_cast<int16_t>(bounds.right - 2),
                                 static_cast<int16_t>(bounds.bottom - 2)),
                  ColorCodePixel(second ? 2 : 11))
            << second;
      }
    });
  });
}

TEST_F(MacTextStaticTest, AClickFocusesTheNeighbouringEditUnlessTheDialogIsToHearIt) {
  StartWith();
  // Style 0 passes the click on to the edit as focus with all its text selected. Style 2 tells the
  // dialog instead and leaves the focus empty.
  for (const int32_t style : {0, 2}) {
    SCOPED_TRACE(style);
    Run("Label", [style](ZEKDialog& dialog, MacTextStatic& label) {
      label.SetItemStyle(style);
      auto& recording = static_cast<RecordingMacDialog&>(dialog);
      // The run gave the edit the focus; the click is to bring it back.
      sim::Input().Call([&recording] {
        recording.GetItem(2)->Activate(false);
        ASSERT_EQ(recording.GetFocusItem(), nullptr);
        recording.notifiers.clear();
      });
      // Queued between the two calls, so it meets a dialog without focus and an empty notifier
      // list, and is over before the checks.
      sim::Input().Click(GlobalCenter(label));
      sim::Input().Call([&recording, style] {
        ZEKItem* edit = recording.GetItem(2);
        const bool heard = !recording.notifiers.empty() &&
                           recording.notifiers.back() == "1 ZEK User Changed Notifier";
        EXPECT_EQ(heard, style == 2);
        EXPECT_EQ(recording.GetFocusItem() == edit, style == 0);
        if (style == 0) {
          int32_t start = -1, end = -1;
          edit->GetSelectionRange(start, end);
          EXPECT_EQ(start, 0);
          EXPECT_EQ(end, 5);
        }
      });
    });
  }
}

TEST_F(MacTextStaticTest, ALabelTakesNoFocusAndIgnoresItsOwnText) {
  StartWith();
  Run("Label", [](ZEKDialog& dialog, MacTextStatic& label) {
    ZEKItem* edit = dialog.GetItem(2);
    edit->Activate(true);
    EXPECT_EQ(label.Activate(true), 0);
    EXPECT_EQ(dialog.GetFocusItem(), edit);
    uintptr_t plugin = 1;
    int32_t cursor = 0;
    label.GetCursorID(plugin, cursor);
    EXPECT_EQ(cursor, -4);
    // Cleared first, so the flag shows the effect of the next SetText alone: the same text leaves
    // it down, another text raises it.
    label.ClearNeedsUpdate();
    label.SetText(ZEKString("Label"));
    EXPECT_FALSE(label.NeedsUpdate());
    label.SetText(ZEKString("Other"));
    EXPECT_TRUE(label.NeedsUpdate());
    EXPECT_EQ(Narrow(label.GetText()), "Other");
    ZEKPoint size{};
    label.GetBestSize(size);
    EXPECT_GT(size.h, 0);
    EXPECT_GT(size.v, 0);
  });
}

TEST_F(MacTextStaticTest, TheMultiLineStaticIsAReadOnlyTextWithoutSelection) {
  ExpectReadOnlyMultiLineStatic(false);
}

TEST_F(MacTextStaticTest, TheMultiLineStaticOnMLTEIsReadOnlyWithoutSelectionAndWraps) {
  ExpectReadOnlyMultiLineStatic(true);
}
