// The clipboard commands of a text edit: what each kind of edit refuses outright, the Pre and
// Post notifiers around the engine's operation, a notify procedure's skip, and the password
// paste check that beeps before any notifier.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "tests/carbon/items/TextItemFixture.h"

namespace {

enum class Kind { kPlain, kPassword, kReadOnly };
enum class Command { kCut, kCopy, kPaste, kClear };

void RunCommand(ZEKTextEdit& edit, Command command) {
  switch (command) {
    case Command::kCut:
      return edit.DoCut();
    case Command::kCopy:
      return edit.DoCopy();
    case Command::kPaste:
      return edit.DoPaste();
    case Command::kClear:
      return edit.DoClear();
  }
}

// The skip flag set by a Pre notifier's procedure.
ZEKTextEdit* skipping = nullptr;
// A notify procedure is a plain function with no place for test state, so it reaches the edit
// through skipping, which must point at a live edit before the procedure is set. It only raises
// the flag, on a Pre type, and never lowers it.
void SkipOnPre(ZEKItemRef, ZEKNotifierRef handle) {
  char type[ZEKNotifier::kTypeSize];
  ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
  if (std::string(type).starts_with("ZEK Pre ")) {
    skipping->SetSkipClipboard(true);
  }
}

class TextEditClipboardTest : public TextItemFixture {
 protected:
  // Read-only is a creation option, but password is a style bit added to the finished edit. The
  // notifiers are cleared last so that a test sees only those its own command causes.
  ProbeTextEdit& EditOf(Kind kind) {
    ProbeTextEdit& edit = AddEdit(1, kind == Kind::kReadOnly ? ZEKTextEdit::kReadOnlyOption : 0);
    if (kind == Kind::kPassword) edit.SetItemStyle(edit.GetItemStyle() | ZEKItem::kPasswordStyle);
    notifiers().clear();
    return edit;
  }
};

TEST_F(TextEditClipboardTest, EachKindOfEditRefusesWhatItMustAndWrapsTheRestInNotifiers) {
  // Empty operations together with empty notified mean the edit refused before its Pre notifier.
  // The beeps are those of this one command.
  struct Case {
    const char* name;
    Kind kind;
    Command command;
    ZEKString clipboard;
    std::vector<std::string> operations;
    std::vector<std::string> notified;
    std::size_t beeps;
  };
  // A password edit refuses cut and copy, which would put its text on the clipboard, yet it can be
  // cleared. A read-only edit refuses all but copy. The paste check turns on the first value above
  // 127: byte 0x8E is 142 and unit 0x00E9 is 233, so both beep in a password edit, while the plain
  // edit pastes the same 0x8E.
  const Case cases[] = {
      {"cut",
       Kind::kPlain,
       Command::kCut,
       {},
       {"cut"},
       {kPreClipboardCutNotifier, kPostClipboardCutNotifier},
       0},
      {"password cut", Kind::kPassword, Command::kCut, {}, {}, {}, 0},
      {"read-only cut", Kind::kReadOnly, Command::kCut, {}, {}, {}, 0},
      {"password copy", Kind::kPassword, Command::kCopy, {}, {}, {}, 0},
      {"read-only copy",
       Kind::kReadOnly,
       Command::kCopy,
       {},
       {"copy"},
       {kPreClipboardCopyNotifier, kPostClipboardCopyNotifier},
       0},
      {"read-only paste", Kind::kReadOnly, Command::kPaste, ZEKString("x"), {}, {}, 0},
      {"read-only clear", Kind::kReadOnly, Command::kClear, {}, {}, {}, 0},
      {"password clear",
       Kind::kPassword,
       Command::kClear,
       {},
       {"clear"},
       {kPreClipboardClearNotifier, kPostClipboardClearNotifier},
       0},
      {"password paste of plain text",
       Kind::kPassword,
       Command::kPaste,
       ZEKString("abc"),
       {"paste"},
       {kPreClipboardPasteNotifier, kPostClipboardPasteNotifier},
       0},
      {"password paste of a byte above 127",
       Kind::kPassword,
       Command::kPaste,
       ZEKString("a\x8E"),
       {},
       {},
       1},
      {"password paste of a unit above 127",
       Kind::kPassword,
       Command::kPaste,
       ZEKString(u"a\u00E9"),
       {},
       {},
       1},
      {"plain paste of a byte above 127",
       Kind::kPlain,
       Command::kPaste,
       ZEKString("a\x8E"),
       {"paste"},
       {kPreClipboardPasteNotifier, kPostClipboardPasteNotifier},
       0},
  };
  for (const Case& c : cases) {
    ProbeTextEdit& edit = EditOf(c.kind);
    edit.clipboard = c.clipboard;
    // The beep log keeps growing across the cases, so each case compares against the count before
    // its command.
    const std::size_t beeps = sim::Beeps().size();
    RunCommand(edit, c.command);
    EXPECT_EQ(edit.operations, c.operations) << c.name;
    EXPECT_EQ(notifiers(), c.notified) << c.name;
    EXPECT_EQ(sim::Beeps().size() - beeps, c.beeps) << c.name;
    edit.Destroy();
  }
}

TEST_F(TextEditClipboardTest, APreNotifierCanSkipTheOperationAndPostStillFollows) {
  for (const Command command : {Command::kCut, Command::kCopy, Command::kPaste, Command::kClear}) {
    ProbeTextEdit& edit = EditOf(Kind::kPlain);
    edit.clipboard = ZEKString("x");
    // This comes before SkipOnPre is installed, because the procedure dereferences the pointer.
    skipping = &edit;
    edit.SetNotifyProc(&SkipOnPre);
    RunCommand(edit, command);
    EXPECT_TRUE(edit.operations.empty());
    edit.SetNotifyProc(nullptr);
    // The first run left the skip flag set and nothing here clears it, so the one operation of the
    // second run shows that the edit resets it. The two notifiers counted below come from this
    // second run alone.
    Watch(edit);
    RunCommand(edit, command);
    EXPECT_EQ(edit.operations.size(), 1u) << "the flag is cleared before each Pre notifier";
    ASSERT_EQ(notifiers().size(), 2u);
    EXPECT_TRUE(notifiers().back().starts_with("ZEK Post "));
    edit.Destroy();
  }
}

TEST_F(TextEditClipboardTest, TheSelectAllKeyComesFromTheDialogTextsOncePerProcess) {
  struct Case {
    const char* hostText;
    char fallback;
    char key;
  };
  // The host text wins over the fallback and keeps its case: "t" gives 't', not 'T'. Without a
  // host text the fallback itself is the key.
  for (const Case& c : {Case{"A", 'Z', 'A'}, Case{"t", 'A', 't'}, Case{nullptr, 'Q', 'Q'}}) {
    ZEKTextEdit::ResetProcessState();
    if (c.hostText != nullptr) {
      host().Strings().Set(-4100, 9, c.hostText);
    } else {
      // The pass before left "m" under this index, so the missing text has to be made by removing
      // it.
      host().Strings().Remove(-4100, 9);
    }
    EXPECT_EQ(ZEKTextEdit::GetSelectAllKey(c.fallback), c.key);
    // The host text changes after the first lookup, and the second must still give the old key. A
    // fallback is kept too: 'Q' stays although "m" is there by then.
    host().Strings().Set(-4100, 9, "m");
    EXPECT_EQ(ZEKTextEdit::GetSelectAllKey(c.fallback), c.key) << "kept for the process";
  }
  // The kept key outlives the test, so it is dropped before other tests of the process ask for
  // one.
  ZEKTextEdit::ResetProcessState();
}

}  // namespace
