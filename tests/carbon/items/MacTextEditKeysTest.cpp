// Keys reach a focused platform text edit along the platform's own route, on both engines: the
// keys that end editing, moving and extending the caret, command keys, and the maximum length.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <mac/MacMemory.h>
#include <sim/sim.h>

#include "TextEditKeyFixture.h"
#include "carbon/windows/IdleTimer.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

using Selection = std::pair<int32_t, int32_t>;

// The record's bytes: what a TextEdit item shows.
std::string RecordText(const MacTextEdit& edit) {
  // A TEHandle is a handle to the record, and hText is itself a handle, hence the double and
  // single dereferences. The text has no end mark, so teLength gives its size, and the bytes are
  // copied out before anything can move them.
  const TERec& record = **edit.GetTEHandle();
  return std::string(*record.hText, static_cast<std::size_t>(record.teLength));
}

}  // namespace

// SetUp starts the engine named by the parameter, so every TEST_P below runs once on TextEdit and
// once on MLTE.
class MacTextEditKeysTest : public TextEditKeyFixture,
                            public ::testing::WithParamInterface<Engine> {
 protected:
  void SetUp() override {
    TextEditKeyFixture::SetUp();
    StartOn(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Engines, MacTextEditKeysTest,
                         ::testing::Values(Engine::kTextEdit, Engine::kMLTE),
                         [](const auto& info) { return EngineName(info.param); });

TEST_P(MacTextEditKeysTest, EndingKeysCommitAndShiftKeepsTheFocus) {
  struct Row {
    const char* name;
    UInt16 key;
    UInt32 modifiers;
    // Shift makes the difference for Return and Enter only. Escape gives up the focus with or
    // without it.
    bool keepsFocus;
  };
  const Row rows[] = {
      {"Return", VirtualKey::kReturn, 0, false},
      {"Shift-Return", VirtualKey::kReturn, shiftKey, true},
      {"Enter", VirtualKey::kEnter, 0, false},
      {"Shift-Enter", VirtualKey::kEnter, shiftKey, true},
      {"Escape", VirtualKey::kEscape, 0, false},
      {"Shift-Escape", VirtualKey::kEscape, shiftKey, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a run of its own, since most of these keys take the focus away and would leave
    // the next row without a focused edit.
    Run("12", [&](ZEKDialog& dialog, MacTextEdit& edit) {
      sim::Input().Key(row.key, row.modifiers);
      Then([&] {
        EXPECT_EQ(dialog.GetFocusItem() == &edit, row.keepsFocus);
        // A single-line edit takes no line break.
        EXPECT_EQ(TextOf(edit), "12");
      });
    });
  }
}

TEST_P(MacTextEditKeysTest, HomeAndEndMoveTheCaretAndShiftExtendsFromTheFormerStart) {
  struct Row {
    const char* name;
    UInt16 key;
    UInt32 modifiers;
    // The selection after the key, starting from a caret at 2 in the five characters of "hello".
    // Shift-End keeps the 2 and moves the other end to 5.
    Selection expected;
  };
  // TextEdit answers a selection made backwards as it was made; MLTE answers it in order.
  const Selection backwards = GetParam() == Engine::kTextEdit ? Selection{2, 0} : Selection{0, 2};
  const Row rows[] = {
      {"End", VirtualKey::kEnd, 0, {5, 5}},
      {"Shift-End", VirtualKey::kEnd, shiftKey, {2, 5}},
      {"Home", VirtualKey::kHome, 0, {0, 0}},
      {"Shift-Home", VirtualKey::kHome, shiftKey, backwards},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
      // The caret starts in the middle, so there is text on both sides and each key has somewhere
      // to go.
      Then([&edit] { edit.SetSelectionRange(2, 2); });
      sim::Input().Key(row.key, row.modifiers);
      Then([&] {
        EXPECT_EQ(SelectionOf(edit), row.expected);
        EXPECT_EQ(TextOf(edit), "hello");
      });
    });
  }
}

TEST_P(MacTextEditKeysTest, CommandKeysInEitherCaseRunTheirCommandAndTypeNothing) {
  struct Row {
    const char* name;
    const char* character;
    UInt32 modifiers;
    Selection selection;
    std::string text;
    // What the clipboard holds afterwards. "old" in a row means that the command must not have
    // written to it.
    std::string scrap;
    // Cutting 1 to 3 from "hello" takes "el" and leaves the caret at 1. Pasting "old" over all
    // five characters leaves it at 3.
    Selection selectionAfter;
  };
  const UInt32 command = cmdKey;
  const Row rows[] = {
      {"Cmd-a", "a", command, {1, 1}, "hello", "old", {0, 5}},
      {"Cmd-A", "A", command, {1, 1}, "hello", "old", {0, 5}},
      {"Cmd-c", "c", command, {0, 5}, "hello", "hello", {0, 5}},
      {"Cmd-C", "C", command, {0, 5}, "hello", "hello", {0, 5}},
      {"Cmd-x", "x", command, {1, 3}, "hlo", "el", {1, 1}},
      {"Cmd-X", "X", command, {1, 3}, "hlo", "el", {1, 1}},
      {"Cmd-v", "v", command, {0, 5}, "old", "old", {3, 3}},
      {"Cmd-V", "V", command, {0, 5}, "old", "old", {3, 3}},
      // Not a command: nothing happens, nothing is typed.
      {"Cmd-Shift-C", "C", command | shiftKey, {0, 5}, "hello", "old", {0, 5}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Seeded anew for each row, because the copy and cut rows replace the clipboard and a later
    // paste would otherwise insert their text.
    sim::SetScrap({{kScrapFlavorTypeText, "old"}});
    Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
      Then([&] { edit.SetSelectionRange(row.selection.first, row.selection.second); });
      Type(row.character, row.modifiers);
      Then([&] {
        EXPECT_EQ(TextOf(edit), row.text);
        EXPECT_EQ(ScrapFlavorBytes(kScrapFlavorTypeText), row.scrap);
        EXPECT_EQ(SelectionOf(edit), row.selectionAfter);
      });
    });
  }
}

TEST_P(MacTextEditKeysTest, RefusedCharactersAtTheMaximumBeepOnceUntilOneIsAccepted) {
  int beeps = 0;
  Run("abc", [&](ZEKDialog&, MacTextEdit& edit) {
    Then([&] {
      // The edit is full from here on: three characters held and three allowed.
      edit.SetMaxTextLength(3);
      edit.SetSelectionRange(3, 3);
      beeps = sim::BeepCount();
    });
    // Three refusals in a row give a single beep, so holding down a key in a full edit does not
    // beep over and over.
    Type("xyz");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "abc");
      EXPECT_EQ(sim::BeepCount(), beeps + 1);
    });
    sim::Input().Key(VirtualKey::kBackspace);
    // Backspace freed one place, so "d" goes in and "e" is refused. The accepted "d" ends the
    // silence, which is why "e" beeps again.
    Type("de");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "abd");
      // Still counted from the first baseline: one beep for "xyz" and one for "e".
      EXPECT_EQ(sim::BeepCount(), beeps + 2);
    });
  });
}

TEST_P(MacTextEditKeysTest, AnyMaximumBelowTheTextRefusesTypingButNotDeleting) {
  // Zero and a negative number are tried along with 3, so neither may act as "no limit".
  for (const int32_t maximum : {0, -5, 3}) {
    SCOPED_TRACE(maximum);
    std::string before;
    Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
      Then([&] {
        edit.SetMaxTextLength(maximum);
        // Read after the maximum is set, so that the checks compare with whatever text the edit
        // then holds.
        before = TextOf(edit);
        // The caret goes to the end, where Backspace has the last character to take.
        edit.SetSelectionRange(static_cast<int32_t>(before.size()),
                               static_cast<int32_t>(before.size()));
      });
      Type("x");
      Then([&] { EXPECT_EQ(TextOf(edit), before); });
      sim::Input().Key(VirtualKey::kBackspace);
      Then([&] { EXPECT_EQ(TextOf(edit), before.substr(0, before.size() - 1)); });
    });
  }
}

TEST_P(MacTextEditKeysTest, ForwardDeleteTakesTheNextCharacterAndNothingAtTheEnd) {
  Run("ab", [&](ZEKDialog&, MacTextEdit& edit) {
    // At the end no character follows the caret, so the key must change nothing. In particular it
    // must not delete backwards.
    Then([&] { edit.SetSelectionRange(2, 2); });
    sim::Input().Key(VirtualKey::kForwardDelete);
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab");
      edit.SetSelectionRange(0, 0);
    });
    sim::Input().Key(VirtualKey::kForwardDelete);
    // From position 0 the "a" is taken, which leaves "b".
    Then([&] { EXPECT_EQ(TextOf(edit), "b"); });
  });
}

// TextEdit holds bytes: a password keeps the typed bytes and shows one bullet for each.
class PasswordKeysTest : public TextEditKeyFixture {};

TEST_F(PasswordKeysTest, PasswordsStayOnTextEditAndKeepTheirTextOffTheClipboard) {
  // The host runs on MLTE on purpose: a password edit must use TextEdit even then, and even when
  // the item asks for MLTE by its own option.
  StartOn(Engine::kMLTE);
  for (const uint32_t options : {0u, MacTextEdit::kMLTEOption}) {
    SCOPED_TRACE(options);
    // Both the recorded names and the clipboard last beyond a run, so each pass starts them
    // afresh.
    notified.clear();
    sim::SetScrap({{kScrapFlavorTypeText, "old"}});
    int beeps = 0;
    Run(
        "",
        [&](ZEKDialog&, MacTextEdit& edit) {
          Then([&] { edit.SetNotifyProc(&RecordNotifier); });
          Type("abc");
          Then([&] {
            // RecordText reads the TextEdit record, so the test must stop here if the edit has
            // none.
            ASSERT_FALSE(edit.UsesMLTE());
            // The record holds only bullets while TextOf gives the typed bytes, so the two stores
            // must be kept at the same length.
            EXPECT_EQ(RecordText(edit), "\xA5\xA5\xA5");
            EXPECT_EQ(TextOf(edit), "abc");
          });
          // Three commands in turn: select all, copy and cut. Copy and cut must do nothing, not
          // even send their notifiers.
          Type("acx", cmdKey);
          Then([&] {
            EXPECT_EQ(TextOf(edit), "abc");
            EXPECT_EQ(ScrapFlavorBytes(kScrapFlavorTypeText), "old");
            EXPECT_TRUE(ClipboardNotifiers().empty());
            // A single byte beyond ASCII. Pasting it into the password is refused with one beep,
            // and neither the text nor the bullets change.
            sim::SetScrap({{kScrapFlavorTypeText, "\x8E"}});
            beeps = sim::BeepCount();
          });
          Type("v", cmdKey);
          Then([&] {
            EXPECT_EQ(sim::BeepCount(), beeps + 1);
            EXPECT_EQ(TextOf(edit), "abc");
            EXPECT_EQ(RecordText(edit), "\xA5\xA5\xA5");
          });
        },
        ZEKItemType::kPasswordTextEdit, options);
  }
}

// The double-byte world: TextEdit takes the bytes of a character one by one.
class DoubleByteKeysTest : public TextEditKeyFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.systemScript = 1;
    return world;
  }
};

TEST_F(DoubleByteKeysTest, TheLastFreeByteRefusesADoubleByteCharacterAndBackspaceTakesBoth) {
  // The engine is started in the test, after the base SetUp has built the world that InitialWorld
  // describes.
  StartOn(Engine::kTextEdit);
  int beeps = 0;
  Run("ab", [&](ZEKDialog&, MacTextEdit& edit) {
    Then([&] {
      // Two of three bytes are taken, so one is free while the character needs two.
      edit.SetMaxTextLength(3);
      edit.SetSelectionRange(2, 2);
      beeps = sim::BeepCount();
    });
    // The bytes arrive one after the other, yet the character counts as a whole: no lone first
    // byte is left behind and there is one beep, not two.
    Type("\x82\xA0");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab");
      EXPECT_EQ(sim::BeepCount(), beeps + 1);
      // Four bytes are exactly enough: 2 held and 2 for the same character that was just refused.
      edit.SetMaxTextLength(4);
    });
    Type("\x82\xA0");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab\x82\xA0");
      // The edit's text and its working text are checked side by side, since a key must bring both
      // to the same bytes.
      EXPECT_EQ(Narrow(edit.WorkingText()), "ab\x82\xA0");
    });
    // One key press has to remove two bytes, because taking only the last would leave half a
    // character.
    sim::Input().Key(VirtualKey::kBackspace);
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab");
      EXPECT_EQ(Narrow(edit.WorkingText()), "ab");
      // A lone first byte at the start goes alone.
      edit.SetText(ZEKString("\x82"));
      // Places the caret after the single byte, so Backspace looks back to the very start of the
      // text and must not reach before it.
      edit.SetSelectionRange(1, 1);
    });
    sim::Input().Key(VirtualKey::kBackspace);
    Then([&] {
      EXPECT_EQ(TextOf(edit), "");
      EXPECT_EQ(Narrow(edit.WorkingText()), "");
    });
  });
}

TEST_P(MacTextEditKeysTest, AWholeNumberTakesNoDecimalSeparator) {
  // A precision of -1 makes the number whole, while 2 allows decimals.
  for (const int32_t precision : {-1, 2}) {
    SCOPED_TRACE(precision);
    Run(
        "",
        [&](ZEKDialog&, MacTextEdit& edit) {
          Then([&edit, precision] {
            edit.SetPrecision(precision);
            // Empties the edit after the precision is set, so the typed characters are its whole
            // content.
            edit.SetText(ZEKString(""));
          });
          Type("1.5");
          // Only the separator is dropped and the typing goes on: "1.5" becomes "15" in a whole
          // number.
          Then([&] { EXPECT_EQ(TextOf(edit), precision == -1 ? "15" : "1.5"); });
        },
        MacTextEdit::kTypeName, ZEKTextEdit::kNumericOption);
  }
}

TEST_P(MacTextEditKeysTest, AReadOnlyEditTakesNoTypingButCopies) {
  sim::SetScrap({{kScrapFlavorTypeText, "old"}});
  Run(
      "hello",
      [&](ZEKDialog&, MacTextEdit& edit) {
        // With everything selected, a character or either delete key would wipe the text if it got
        // through.
        Then([&edit] { edit.SetSelectionRange(0, 5); });
        Type("x");
        sim::Input().Key(VirtualKey::kBackspace);
        sim::Input().Key(VirtualKey::kForwardDelete);
        Type("c", cmdKey);
        Then([&] {
          EXPECT_EQ(TextOf(edit), "hello");
          // The clipboard went from "old" to "hello", so the copy worked even though the keys
          // before it were refused.
          EXPECT_EQ(ScrapFlavorBytes(kScrapFlavorTypeText), "hello");
        });
      },
      MacTextEdit::kReadOnlyTypeName);
}

TEST_P(MacTextEditKeysTest, ArrowsMoveTheCaret) {
  notified.clear();
  Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
    Then([&edit] {
      // The selection is set before the procedure is installed, so the recorded names come from
      // the arrow keys and not from this call.
      edit.SetSelectionRange(2, 2);
      edit.SetNotifyProc(&RecordNotifier);
    });
    sim::Input().Key(VirtualKey::kLeft);
    Then([&] { EXPECT_EQ(SelectionOf(edit), (Selection{1, 1})); });
    sim::Input().Key(VirtualKey::kRight);
    sim::Input().Key(VirtualKey::kRight);
    // Two steps to the right from 1 give 3, and the text stays as it was.
    Then([&] {
      EXPECT_EQ(SelectionOf(edit), (Selection{3, 3}));
      EXPECT_EQ(TextOf(edit), "hello");
      if (GetParam() == Engine::kTextEdit) {
        // Each TextEdit move is announced before and after.
        EXPECT_NE(
            std::find(notified.begin(), notified.end(), MacTextEdit::kPreSelectionChangeNotifier),
            notified.end());
        EXPECT_NE(
            std::find(notified.begin(), notified.end(), MacTextEdit::kTextSelectionChangeNotifier),
            notified.end());
      }
    });
  });
}

TEST_P(MacTextEditKeysTest, ArrowStepsShowAtOnceAndCommitBeforeTheNextStepOrAfter400Ms) {
  constexpr UInt16 kUpArrow = 126;
  // Counts a name in everything recorded since the last clear, so the expected numbers below are
  // running totals.
  const auto count = [](const char* type) {
    return std::count(notified.begin(), notified.end(), std::string(type));
  };
  // The shift step lands on the large increment's grid. Null events serve the step timer.
  const IdleTimerUse idle;
  Run("", [&](ZEKDialog&, MacTextEdit& edit) {
    Then([&edit] {
      edit.SetUnits(0);
      edit.SetFloatMin(0);
      edit.SetFloatMax(100);
      edit.SetSmallIncrement(1);
      edit.SetLargeIncrement(10);
      edit.SetFloatValue(50);
      // Installed after the range, increments and value are set. The clear that follows makes
      // every count start from 0.
      edit.SetNotifyProc(&RecordNotifier);
      notified.clear();
    });
    struct Step {
      UInt32 modifiers;
      const char* shown;
      // How many commits have come by the time the step shows. Each step commits the one before
      // it, so the count trails by one.
      long userChangesBefore;
    };
    // From 50, a plain step gives 51. The shifted one goes to 60, the next multiple of ten, and
    // not to 61, and the last plain step gives 61.
    static constexpr Step kSteps[] = {{0, "51", 0}, {shiftKey, "60", 1}, {0, "61", 2}};
    for (long i = 0; i < 3; ++i) {
      sim::Input().Key(kUpArrow, kSteps[i].modifiers);
      // i is captured by value because the check runs after the loop has moved on.
      Then([&, i] {
        EXPECT_EQ(TextOf(edit), kSteps[i].shown);
        // TextEdit reports each step once; MLTE also reports the key it gets first.
        if (GetParam() == Engine::kTextEdit) {
          EXPECT_EQ(count(kIntermediateChangedNotifier), i + 1);
        } else {
          EXPECT_GE(count(kIntermediateChangedNotifier), i + 1);
        }
        EXPECT_EQ(count(kUserChangedNotifier), kSteps[i].userChangesBefore);
        // The value lags behind the text: while "51" shows it is still 50, while "60" shows it is
        // 51, and while "61" shows it is 60.
        EXPECT_EQ(edit.GetFloatValue(), i == 0 ? 50.0f : i == 1 ? 51.0f : 60.0f);
      });
    }
    // Null events serve the timers every 50 ms, so the commit due 400 ms after the last step may
    // come up to one period later.
    sim::Input().After(450).Call([&] {
      // The last step has no successor to commit it, so the timer alone brings the third change
      // and the value 61.
      EXPECT_EQ(count(kUserChangedNotifier), 3);
      EXPECT_EQ(edit.GetFloatValue(), 61.0f);
    });
  });
}
