// How a modal run of a toolkit dialog ends, one row per rule: the default and cancel items,
// the close request, EndModal, the default button apart from the default item, a notify
// procedure that must pass the click on, and the styles whose windows do not block.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RouteFixture.h"
#include "handles/DialogRefTarget.h"
#include "handles/Verify.h"
#include "tests/support/ToolkitFakeItems.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr int32_t kFour = 4;
// What the safety net ends a run with that no rule ended, well after every rule's input.
constexpr int32_t kNotEnded = -99;
constexpr UInt32 kSafetyNetPause = 5000;

}  // namespace

class EndRulesTest : public RouteFixture {
 public:  // the rows set the run up through the fixture
  // The notify procedure of the rows that set one: notes each type, and passes the click on to
  // the default handling from the notifier passOnFrom on.
  static void NoteDialog(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
    EndRulesTest& f = Self();
    f.notes.push_back(f.TypeOf(notifier));
    if (static_cast<int>(f.notes.size()) >= f.passOnFrom)
      f.dialogs->DefaultNotify(dialog, notifier);
  }
  static unsigned char EndFromTimer(void* owner, uint32_t) {
    EndRulesTest& f = Self();
    f.endModalAnswer = f.dialogs->EndModal(static_cast<ZEKDialogRef>(owner), 7, f.force);
    return 0;
  }
  static EndRulesTest& Self() { return static_cast<EndRulesTest&>(Current()); }

  std::vector<std::string> notes;
  int passOnFrom = 1;
  ZEKBool force = 1;
  ZEKBool endModalAnswer = 0;
};

struct EndRule {
  const char* what;
  int32_t style;
  // Sets the dialog up and scripts the user.
  std::function<void(EndRulesTest&, ZEKDialogRef)> play;
  int32_t result;
  std::size_t notes;
};

TEST_F(EndRulesTest, EachRuleEndsTheRunWithItsItem) {
  const auto withNotes = [](EndRulesTest& f, ZEKDialogRef dialog) {
    f.dialogs->SetNotifyProc(dialog, &NoteDialog);
  };
  const EndRule rules[] = {
      {"Cancel clicked", 0, [](EndRulesTest& f, ZEKDialogRef d) { f.Click(d, "Cancel"); }, kCancel,
       0},
      {"OK clicked", 0, [](EndRulesTest& f, ZEKDialogRef d) { f.Click(d, "OK"); }, kOK, 0},
      {"the close box, the notify procedure told nothing", 0,
       [&](EndRulesTest& f, ZEKDialogRef d) {
         withNotes(f, d);
         const WindowRef window = f.dialogs->GetWindowRef(d);
         Then([window] { RequestClose(window); });
       },
       kCancel, 0},
      {"EndModal(7, true) from a timer", 0,
       [](EndRulesTest& f, ZEKDialogRef d) {
         EXPECT_NE(f.dialogs->CreateTimer(d, 200, 0, &EndFromTimer, nullptr), 0u);
       },
       7, 0},
      {"EndModal(7, false) from a timer, nothing to revert", 0,
       [](EndRulesTest& f, ZEKDialogRef d) {
         f.force = 0;
         EXPECT_NE(f.dialogs->CreateTimer(d, 200, 0, &EndFromTimer, nullptr), 0u);
       },
       7, 0},
      {"default item 3, default button 4: the box goes on, 4 ends", 0,
       [](EndRulesTest& f, ZEKDialogRef d) {
         const ZEKRect bounds{120, 20, 140, 90};
         f.items->SetText(f.dialogs->CreateItem(d, kFour, kPushButton, &bounds, nullptr, 0, 0),
                          "Four");
         f.dialogs->SetDefaultItemID(d, kBox);
         ZEKSpace::VerifyDialogRef(d)->SetDefaultButtonID(kFour);
         f.Click(d, "Remember");
         f.Click(d, "Four");
       },
       kFour, 0},
      {"invalid input: EndModal(7, false) refused, the run goes on until OK", 0,
       [](EndRulesTest& f, ZEKDialogRef d) {
         RYX::Window& window =
             *dynamic_cast<ZEKSpace::RYXWindowAdapter&>(*ZEKSpace::VerifyDialogRef(d))
                  .GetRYXWindow();
         auto* field = new FakeItem(window.GetContentPane(), "field");
         Then([&f, d, &window, field] {
           field->invalidInput = true;
           window.SetFocusItem(field);
           EXPECT_EQ(f.dialogs->EndModal(d, 7, 0), 0);
           EXPECT_TRUE(f.dialogs->IsVisible(d));
           field->invalidInput = false;
         });
         f.Click(d, "OK");
       },
       kOK, 0},
      {"a notify procedure ends the run only by passing the click on", 0,
       [&](EndRulesTest& f, ZEKDialogRef d) {
         withNotes(f, d);
         f.passOnFrom = 2;
         f.Click(d, "OK");
         f.Click(d, "OK");
       },
       kOK, 2},
  };
  for (const EndRule& rule : rules) {
    SCOPED_TRACE(rule.what);
    notes.clear();
    passOnFrom = 1;
    force = 1;
    endModalAnswer = 0;
    const ZEKDialogRef dialog = Create(rule.style);
    ASSERT_NE(dialog, nullptr);
    rule.play(*this, dialog);
    sim::Input().After(kSafetyNetPause).Call([this, dialog] {
      dialogs->EndModal(dialog, kNotEnded, 1);
    });
    EXPECT_EQ(dialogs->RunModal(dialog), rule.result);
    sim::PumpUntilIdle();
    EXPECT_EQ(notes.size(), rule.notes);
    EXPECT_THAT(notes, Not(Contains("ZEK Close Hit Notifier")));
    if (rule.result == 7) {
      EXPECT_EQ(endModalAnswer, 1) << "hidden now";
    }
    dialogs->Destroy(dialog);
  }
}

// Floating and document windows do not block: the run answers at once with the modal result.
TEST_F(EndRulesTest, StylesOfWindowsThatDoNotBlockEndTheRunAtOnce) {
  struct Style {
    int32_t style;
    WindowClass windowClass;
    WindowAttributes attributes;
  };
  const Style styles[] = {
      {2, kFloatingWindowClass, 9},  {4, kFloatingWindowClass, 25},  {7, kFloatingWindowClass, 8},
      {1, kDocumentWindowClass, 15}, {11, kDocumentWindowClass, 15}, {-1, kDocumentWindowClass, 15},
  };
  for (const Style& s : styles) {
    SCOPED_TRACE(s.style);
    const ZEKDialogRef dialog = Create(s.style);
    ASSERT_NE(dialog, nullptr);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    GetWindowClass(dialogs->GetWindowRef(dialog), &windowClass);
    GetWindowAttributes(dialogs->GetWindowRef(dialog), &attributes);
    EXPECT_EQ(windowClass, s.windowClass);
    EXPECT_EQ(attributes, s.attributes);
    EXPECT_EQ(dialogs->RunModal(dialog), 0);
    dialogs->Destroy(dialog);
  }
}
