// The clipboard, undo and the Edit menu of a focused platform text edit: the engine halves on both
// engines, the clipboard's flavours as they come, and the handlers of a focused MLTE edit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "TextEditKeyFixture.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

// The names are compared as whole strings, both in SkipCut and in the expected list, so they must
// match what the edit reports letter for letter.
constexpr const char* kPreCut = "ZEK Pre Clipboard Cut Notifier";
constexpr const char* kPostCut = "ZEK Post Clipboard Cut Notifier";

// EditMenuEnabled answers in this order, and the expected vectors below list their seven flags by
// position. A command added or moved here shifts them all.
constexpr MenuCommand kEditCommands[] = {kHICommandUndo,     kHICommandRedo,  kHICommandCut,
                                         kHICommandCopy,     kHICommandPaste, kHICommandClear,
                                         kHICommandSelectAll};

// The edit whose notify procedure skips the cut.
MacTextEdit* skipping = nullptr;

// The procedure is a plain function without captures, so it finds its edit through skipping, which
// must be set before the procedure is installed. Recording comes first because the test on the
// next line reads the last recorded name.
void SkipCut(ZEKItemRef item, ZEKNotifierRef notifier) {
  TextEditKeyFixture::RecordNotifier(item, notifier);
  if (TextEditKeyFixture::LastNotifier() == kPreCut) skipping->SetSkipClipboard(true);
}

// A 'text' or 'cmds' event sent straight to the window, as the platform would send it.
OSStatus SendToWindow(WindowRef window, UInt32 eventClass, UInt32 kind,
                      const std::function<void(EventRef)>& fill) {
  EventRef event = nullptr;
  // Without an event there is nothing to fill or release, so -1 stands for a failed creation and
  // fill is not called.
  if (CreateEvent(nullptr, eventClass, kind, 0, kEventAttributeNone, &event) != noErr) return -1;
  fill(event);
  const OSStatus status = SendEventToEventTarget(event, GetWindowEventTarget(window));
  // The sender owns the event it created and releases it after the dispatch, whatever the status
  // was.
  ReleaseEvent(event);
  return status;
}

std::u16string Units(std::size_t count) {
  return std::u16string(count, u'x');
}

}  // namespace

// Each test of this fixture runs once per engine. SetUp has already started the engine, so a test
// goes straight to Run.
class MacTextEditClipboardTest : public TextEditKeyFixture,
                                 public ::testing::WithParamInterface<Engine> {
 protected:
  void SetUp() override {
    TextEditKeyFixture::SetUp();
    StartOn(GetParam());
  }
  bool OnMLTE() const { return GetParam() == Engine::kMLTE; }
};

INSTANTIATE_TEST_SUITE_P(Engines, MacTextEditClipboardTest,
                         ::testing::Values(Engine::kTextEdit, Engine::kMLTE),
                         [](const auto& info) { return EngineName(info.param); });

TEST_P(MacTextEditClipboardTest, PastingTakesTheClipboardAsItComes) {
  struct Row {
    const char* name;
    std::vector<sim::ScrapFlavor> flavors;
    // TextEdit pastes 'TEXT'; MLTE takes 'utxt' first.
    std::string textEditResult;
    // The two results differ only where the flavour decides: on the odd UTF-16 row TextEdit finds
    // no 'TEXT' and stays empty.
    std::string mlteResult;
    int beeps;
  };
  // The length 3 is given because the literal alone would end at its zero byte. The bytes make one
  // whole UTF-16 unit, "a", and one left over, which MLTE is expected to drop.
  const std::string utf16Odd("a\0b", 3);
  // 1 << 20 is 1,048,576 bytes. Both engines must refuse the paste whole, leaving the edit empty,
  // and beep once.
  const std::string megabyte(1 << 20, 'x');
  const Row rows[] = {
      {"8-bit only", {{kScrapFlavorTypeText, "hi"}}, "hi", "hi", 0},
      {"odd UTF-16 size", {{kScrapFlavorTypeUnicode, utf16Odd}}, "", "a", 0},
      {"empty flavours", {{kScrapFlavorTypeUnicode, ""}, {kScrapFlavorTypeText, ""}}, "", "", 0},
      {"1 MB", {{kScrapFlavorTypeText, megabyte}}, "", "", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int beeps = 0;
    Run("", [&](ZEKDialog&, MacTextEdit& edit) {
      Then([&] {
        sim::SetScrap(row.flavors);
        // The count is taken in the step just before the paste, so earlier beeps do not enter the
        // comparison.
        beeps = sim::BeepCount();
      });
      Type("v", cmdKey);
      Then([&] {
        EXPECT_EQ(TextOf(edit), OnMLTE() ? row.mlteResult : row.textEditResult);
        EXPECT_EQ(sim::BeepCount(), beeps + row.beeps);
      });
    });
  }
}

TEST_P(MacTextEditClipboardTest, APreCutProcedureThatSkipsKeepsTheTextAndPostStillFollows) {
  // notified outlives a single run, so names left by an earlier test would show up in the list
  // compared below.
  notified.clear();
  Run("hello", [&](ZEKDialog&, MacTextEdit& edit) {
    Then([&] {
      skipping = &edit;
      edit.SetNotifyProc(&SkipCut);
      // All five characters are selected, so a cut that was not skipped would empty the edit and
      // fail the text check.
      edit.SetSelectionRange(0, 5);
    });
    Type("x", cmdKey);
    Then([&] {
      EXPECT_EQ(TextOf(edit), "hello");
      // The order counts as well: one pre and one post notifier, with nothing between or after
      // them.
      EXPECT_EQ(ClipboardNotifiers(), (std::vector<std::string>{kPreCut, kPostCut}));
    });
  });
}

class PasswordPasteTest : public TextEditKeyFixture {};

TEST_F(PasswordPasteTest, APasswordIgnoresTheUnicodeFlavour) {
  StartOn(Engine::kTextEdit);
  Run(
      "",
      [&](ZEKDialog&, MacTextEdit& edit) {
        Then([&] {
          // Two bytes form one complete UTF-16 unit, so the refusal comes from the flavour and not
          // from a broken length.
          sim::SetScrap({{kScrapFlavorTypeUnicode, std::string("a\0", 2)}});
          EXPECT_FALSE(edit.CanPaste());
        });
        // The key is sent although CanPaste said no, since the key must respect the same answer.
        Type("v", cmdKey);
        Then([&] { EXPECT_EQ(TextOf(edit), ""); });
      },
      ZEKItemType::kPasswordTextEdit);
}

// The focused MLTE edit's own handlers: text input, the Edit menu's commands and their enabling.
class MLTEHandlersTest : public TextEditKeyFixture {
 protected:
  void SetUp() override {
    TextEditKeyFixture::SetUp();
    StartOn(Engine::kMLTE);
  }
  // Reads the menu state as it is at the call, so it belongs inside a step, after the input whose
  // effect is to be seen.
  static std::vector<bool> EditMenuEnabled() {
    std::vector<bool> enabled;
    for (MenuCommand command : kEditCommands)
      enabled.push_back(sim::IsMenuCommandEnabled(command));
    return enabled;
  }
};

TEST_F(MLTEHandlersTest, TextInputInsertsUpToTheMaximumAndIsSwallowedBeyond) {
  int beeps = 0;
  Run("", [&](ZEKDialog& dialog, MacTextEdit& edit) {
    Then([&] { ASSERT_TRUE(edit.UsesMLTE()); });
    sim::Input().Text(u"abc");
    // An empty input event must leave the text alone: "abc" is still all there is in the next
    // step.
    sim::Input().Text(u"");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "abc");
      // The maximum equals the three characters held, so the next typed one is already too many.
      edit.SetMaxTextLength(3);
      beeps = sim::BeepCount();
    });
    Type("x");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "abc");
      EXPECT_EQ(sim::BeepCount(), beeps + 1);
      // Two of three places are now taken and the caret stands at the end, leaving room for
      // exactly one unit.
      edit.SetText(ZEKString("ab"));
      edit.SetSelectionRange(2, 2);
    });
    // Every unit counts: three do not fit into one free place.
    sim::Input().Text(u"abc");
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab");
      edit.SetMaxTextLength(60);
    });
    // 2 + 50 = 52 units stay below the maximum of 60, so one event with a long text goes in whole.
    sim::Input().Text(Units(50));
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab" + std::string(50, 'x'));
      // Text input without its text cannot be read: the handler beeps and passes it on.
      beeps = static_cast<int>(sim::Beeps().size());
      SendToWindow(dialog.GetWindowRef(), kEventClassTextInput, kEventTextInputUnicodeForKeyEvent,
                   [](EventRef) {});
      ASSERT_EQ(sim::Beeps().size(), static_cast<std::size_t>(beeps) + 1);
      EXPECT_EQ(sim::Beeps().back(), 60);
    });
  });
}

TEST_F(MLTEHandlersTest, TheEditMenuFollowsTheSelectionAndGoesOffWithTheFocus) {
  Run("", [&](ZEKDialog& dialog, MacTextEdit& edit) {
    Then([&] {
      // Undo, redo, cut, copy, paste, clear, select all.
      EXPECT_EQ(EditMenuEnabled(),
                (std::vector<bool>{false, false, false, false, false, false, true}));
      // Text and a partial selection turn Copy on, but the menu only shows it once the edit is
      // asked for the command's status.
      edit.SetText(ZEKString("hello"));
      edit.SetSelectionRange(1, 3);
      const OSStatus status = SendToWindow(
          dialog.GetWindowRef(), kEventClassCommand, kEventCommandUpdateStatus, [](EventRef event) {
            const HICommand command{0, kHICommandCopy, {nullptr, 0}};
            // SetEventParameter copies the bytes, so the local command may go out of scope before
            // the event is sent.
            SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command,
                              &command);
          });
      EXPECT_EQ(status, noErr);
      EXPECT_TRUE(sim::IsMenuCommandEnabled(kHICommandCopy));
    });
    sim::Input().Key(VirtualKey::kEscape);
    // Select All goes off too, although it was on for the empty edit while that had the focus.
    Then([&] { EXPECT_EQ(EditMenuEnabled(), std::vector<bool>(7, false)); });
  });
}

TEST_F(MLTEHandlersTest, MenuCommandsReachTheEditAndUndoStopsAtTheSetText) {
  Run("", [&](ZEKDialog&, MacTextEdit& edit) {
    Type("ab");
    ChooseCommand(kHICommandSelectAll);
    ChooseCommand(kHICommandCopy);
    Then([&] {
      EXPECT_EQ(SelectionOf(edit), (std::pair<int32_t, int32_t>{0, 2}));
      EXPECT_EQ(ScrapFlavorBytes(kScrapFlavorTypeText), "ab");
      EXPECT_FALSE(sim::HiliteMenuCalls().empty());
      EXPECT_EQ(sim::HiliteMenuCalls().back(), 0);
      // With "ab" still selected, the next typed character would replace it instead of following
      // it.
      edit.SetSelectionRange(2, 2);
    });
    Type("c");
    ChooseCommand(kHICommandUndo);
    Then([&] {
      EXPECT_EQ(TextOf(edit), "ab");
      // A text set by code is the floor for undo: the second Undo must neither bring back "ab" nor
      // empty the edit.
      edit.SetText(ZEKString("xyz"));
    });
    ChooseCommand(kHICommandUndo);
    Then([&] { EXPECT_EQ(TextOf(edit), "xyz"); });
  });
}

// SetUp starts no engine here, because the test needs a handler count from before StartOn.
class MLTEHandlerLifeTest : public TextEditKeyFixture {};

TEST_F(MLTEHandlerLifeTest, HandlersGoWithTheFocusAndTheApplicationHandlerWithShutdown) {
  const std::size_t before = sim::InstalledEventHandlers(GetApplicationEventTarget());
  StartOn(Engine::kMLTE);
  // Taken after the start but before any edit has the focus, so the one handler more seen inside
  // the run belongs to the run.
  const std::size_t application = sim::InstalledEventHandlers(GetApplicationEventTarget());
  std::size_t window = 0;
  Run("", [&](ZEKDialog& dialog, MacTextEdit&) {
    Then([&] {
      window = sim::InstalledEventHandlers(GetWindowEventTarget(dialog.GetWindowRef()));
      EXPECT_EQ(sim::InstalledEventHandlers(GetApplicationEventTarget()), application + 1);
    });
    sim::Input().Key(VirtualKey::kEscape);
    Then([&] {
      // The edit's handler and the engine's typing handler went with the focus.
      EXPECT_EQ(sim::InstalledEventHandlers(GetWindowEventTarget(dialog.GetWindowRef())),
                window - 2);
    });
  });
  // Shutdown must bring the count back to the one from before StartOn, not merely to the one after
  // it.
  EXPECT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(sim::InstalledEventHandlers(GetApplicationEventTarget()), before);
}
