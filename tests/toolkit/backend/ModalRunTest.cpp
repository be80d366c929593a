// The modal run of a toolkit dialog: what ends it, with which result, and what survives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "ToolkitFakeItems.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Pane.h"

namespace {

using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

// Hook that a test sets to act from inside a notification. LogNotify calls it after recording the
// type, and an empty hook is skipped.
std::function<void(ZEKDialogRef, ZEKNotifierRef)> gOnNotify;
std::vector<std::string> gNotified;

// The type goes into gNotified before the hook runs, so a hook that checks gNotified.size()
// already counts the notification it is handling.
void LogNotify(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  char type[64] = {};
  ZEKSpace::VerifyNotifierRef(notifier)->GetNotifierType(type, sizeof type);
  gNotified.emplace_back(type);
  if (gOnNotify) gOnNotify(dialog, notifier);
}

class ModalRunTest : public ToolkitDialogTest {
 public:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    gNotified.clear();
    gOnNotify = nullptr;
  }
  void TearDown() override {
    // Hooks capture locals of the test body by reference, and those are gone by now. The hook is
    // dropped before the base class tears down, so a late notification cannot reach them.
    gOnNotify = nullptr;
    ToolkitDialogTest::TearDown();
  }
  // A modal dialog with buttons 1 to count, one below the other.
  RYXWindowAdapter& WithButtons(int32_t count, int32_t style = 0) {
    RYXWindowAdapter& dialog = Dialog(style);
    for (int32_t id = 1; id <= count; ++id) {
      // Button 1 spans 10 to 30 and button 2 spans 40 to 60. The gap of 10 keeps the buttons
      // apart, so a click inside one cannot land on another.
      const auto top = static_cast<int16_t>(10 + 30 * (id - 1));
      buttons_.push_back(
          &Item(dialog, id, kButtonType, {top, 10, static_cast<int16_t>(top + 20), 90}));
    }
    return dialog;
  }
  // Ids start at 1 and the vector at 0. An id that was not made throws std::out_of_range from
  // at().
  ItemRefTarget& Button(int32_t id) { return *buttons_.at(static_cast<std::size_t>(id - 1)); }

  // Pointers to items of the dialogs made so far, in order of creation. WithButtons only appends,
  // so a test that makes a second dialog must clear this first, or Button(1) still gives the first
  // dialog's button.
  std::vector<ItemRefTarget*> buttons_;
};

TEST_F(ModalRunTest, EachWayOfEndingGivesItsResult) {
  struct Case {
    const char* what;
    std::function<void(ModalRunTest&, RYXWindowAdapter&)> during;
    int32_t result;
  };
  const Case cases[] = {
      {"the default item", [](ModalRunTest& t, RYXWindowAdapter&) { Click(t.Button(1)); }, 1},
      {"the cancel item", [](ModalRunTest& t, RYXWindowAdapter&) { Click(t.Button(2)); }, 2},
      // The platform hides the window before it raises the request.
      {"a close request",
       [](ModalRunTest&, RYXWindowAdapter& d) {
         d.Show(false);
         // A hide alone ends the run with 0, as the plain hide case shows. The result 2 therefore
         // proves that the request still counts as cancel after the window is hidden.
         RYX::Event close(RYX::Kind::WindowClose, d.GetRYXWindow());
         d.GetRYXWindow()->Dispatch(close);
       },
       2},
      {"EndModal forced",
       [](ModalRunTest&, RYXWindowAdapter& d) { EXPECT_TRUE(d.EndModal(7, true)); }, 7},
      {"a plain hide", [](ModalRunTest&, RYXWindowAdapter& d) { d.Show(false); }, 0},
      {"the default button moved to 4",
       [](ModalRunTest& t, RYXWindowAdapter& d) {
         // The default item and the default button are separate settings. With 3 and 4, a click on
         // 3 leaves the run going and a click on 4 ends it with 4.
         d.SetDefaultItemID(3);
         d.SetDefaultButtonID(4);
         Click(t.Button(3));
         EXPECT_TRUE(d.IsVisible()) << "3 is the default item but not the default button";
         Click(t.Button(4));
       },
       4},
      {"an item that is neither",
       [](ModalRunTest& t, RYXWindowAdapter& d) {
         Click(t.Button(3));
         EXPECT_TRUE(d.IsVisible());
         Click(t.Button(1));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last pass destroyed its dialog, so the pointers kept from it must not be used again.
    buttons_.clear();
    RYXWindowAdapter& dialog = WithButtons(4, 10);
    // RunModal returns only when the run is over, so the action is queued first and carried out
    // from within the run.
    sim::Input().Call([&] { c.during(*this, dialog); });
    EXPECT_EQ(dialog.RunModal(), c.result);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(sim::AppModalWindows().empty());
    EXPECT_TRUE(gNotified.empty());
    dialog.Destroy();
  }
}

TEST_F(ModalRunTest, InvalidInputKeepsTheRunGoingUnlessTheEndIsForced) {
  RYXWindowAdapter& dialog = WithButtons(1);
  auto* field = new FakeItem(dialog.GetRYXWindow()->GetContentPane(), "field");
  sim::Input().Call([&] {
    // A failed ASSERT here leaves only the lambda, not the test body.
    ASSERT_EQ(dialog.GetRYXWindow()->SetFocusItem(field), 0);
    field->invalidInput = true;
    // The refused end must not leave its 7 behind: the run goes on and later answers 8, the value
    // of the forced end.
    EXPECT_FALSE(dialog.EndModal(7, false));
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.EndModal(8, true));
  });
  EXPECT_EQ(dialog.RunModal(), 8);
  // Counts the reverts of both attempts together. The field is still there to be read because the
  // end of a run hides the dialog but does not destroy it.
  EXPECT_EQ(field->reverts, 1);
}

TEST_F(ModalRunTest, WindowsThatDoNotBlockReturnAtOnce) {
  // These are the styles that the next test finds to be floating or document windows. Nothing is
  // queued to end a run, so a RunModal that blocked would have no input to finish it.
  for (const int32_t style : {2, 4, 7, 1, 11, -1}) {
    SCOPED_TRACE(style);
    RYXWindowAdapter& dialog = Dialog(style);
    EXPECT_EQ(dialog.RunModal(), 0);
    EXPECT_FALSE(dialog.IsVisible());
    dialog.Destroy();
  }
}

TEST_F(ModalRunTest, StylesChooseTheWindowClassAndCloseBox) {
  struct Case {
    int32_t style;
    WindowClass cls;
    bool resizable;
    bool closeBox;
  };
  // Styles 0 and 10 are modal, 2, 4 and 7 floating, and 1, 11 and -1 document windows. Only 10 and
  // 4 can be resized, and only 0, 10 and 7 lack a close box.
  const Case cases[] = {
      {0, kMovableModalWindowClass, false, false}, {10, kMovableModalWindowClass, true, false},
      {2, kFloatingWindowClass, false, true},      {4, kFloatingWindowClass, true, true},
      {7, kFloatingWindowClass, false, false},     {1, kDocumentWindowClass, false, true},
      {11, kDocumentWindowClass, false, true},     {-1, kDocumentWindowClass, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    RYXWindowAdapter& dialog = Dialog(c.style);
    const sim::WindowInfo info = InfoOf(dialog.GetWindowRef());
    EXPECT_EQ(info.cls, c.cls);
    EXPECT_EQ((info.attributes & kWindowResizableAttribute) != 0, c.resizable);
    EXPECT_EQ((info.attributes & kWindowCloseBoxAttribute) != 0, c.closeBox);
    EXPECT_FALSE(info.visible) << "made hidden";
    EXPECT_EQ(dialog.GetDialogStyle(), c.style);
    dialog.Destroy();
  }
}

TEST_F(ModalRunTest, WithANotifyProcedureOnlyDefaultNotifyEndsTheRun) {
  RYXWindowAdapter& dialog = WithButtons(2);
  dialog.SetNotifyProc(&LogNotify);
  // Starts as true so that the last check fails if the hook never gets as far as DefaultNotify.
  bool passOn = true;
  gOnNotify = [&](ZEKDialogRef, ZEKNotifierRef notifier) {
    // The first click finds a size of 1 and returns without the default handling. The second finds
    // 2 and goes on.
    if (gNotified.size() < 2) return;
    ZEKSpace::NotifierRefTarget& target = *ZEKSpace::VerifyNotifierRef(notifier);
    dialog.DefaultNotify(target);
    // The cast is unchecked and relies on the dialog's notifier being a RYXNotifierAdapter. The
    // answer is copied out here because a notifier cannot be used once its notification is over.
    passOn = static_cast<ZEKSpace::RYXNotifierAdapter&>(target).GetEvent().PassesOn();
  };
  sim::Input().Call([&] {
    Click(Button(1));
    EXPECT_TRUE(dialog.IsVisible()) << "the procedure did not ask for the default";
    Click(Button(2));
  });
  EXPECT_EQ(dialog.RunModal(), 2);
  EXPECT_EQ(gNotified,
            (std::vector<std::string>{"ZEK User Changed Notifier", "ZEK User Changed Notifier"}));
  EXPECT_FALSE(passOn) << "the default handling consumes the hit";
}

TEST_F(ModalRunTest, ARunInsideItsOwnRunAnswersZeroAtOnce) {
  RYXWindowAdapter& dialog = WithButtons(1);
  int32_t inner = -1;
  sim::Input().Call([&] {
    // The nested call returns without ending the outer run, which still needs the click to finish
    // with 1. The start value -1 shows that the 0 came from the call.
    inner = dialog.RunModal();
    Click(Button(1));
  });
  EXPECT_EQ(dialog.RunModal(), 1);
  EXPECT_EQ(inner, 0);
}

TEST_F(ModalRunTest, ARunLeftByAnExceptionCanRunAgain) {
  RYXWindowAdapter& dialog = WithButtons(1);
  sim::Input().Call([] { throw std::runtime_error("out of the loop"); });
  EXPECT_THROW(dialog.RunModal(), std::runtime_error);
  // The second run starts from a hidden dialog and must answer 1 for the click, not the 0 that a
  // hide during a run gives.
  dialog.Show(false);
  ClickLater(Button(1));
  EXPECT_EQ(dialog.RunModal(), 1);
}

TEST_F(ModalRunTest, ADialogDestroyedInItsRunEndsItUntouched) {
  RYXWindowAdapter& dialog = WithButtons(1);
  // Taken before the run, because the dialog reference is dead once Destroy has been called.
  // Afterwards only the handle is looked at.
  const ZEKDialogRef handle = ZEKSpace::HandleOf(&dialog);
  sim::Input().Call([&] { dialog.Destroy(); });
  EXPECT_EQ(dialog.RunModal(), 0);
  EXPECT_FALSE(IsLive(handle));
  EXPECT_TRUE(sim::Windows().empty());
}

// Handle that an init procedure leaves for the call it queues. The call reads it when it runs, so
// only one such dialog can be pending at a time.
ZEKDialogRef gToDestroy = nullptr;

// Returns 0 even though the dialog is gone, so the creating call cannot learn of the loss from the
// result.
KXErr DestroyingInit(ZEKDialogRef dialog) {
  ZEKSpace::VerifyDialogRef(dialog)->Destroy();
  return 0;
}

void DestroyInRun(ZEKDialogRef dialog) {
  ZEKSpace::VerifyDialogRef(dialog)->Destroy();
}

TEST_F(ModalRunTest, AnInitProcedureThatDestroysItsDialogLeavesNoDialog) {
  EXPECT_EQ(RYXWindowAdapter::NewDialog(nullptr, "T", 1, 0, &DestroyingInit, 0, 0, 0), nullptr);
  EXPECT_EQ(RYXWindowAdapter::Modal(nullptr, "T", 1, 0, &DestroyingInit, 0, 0, 0), 0);
  EXPECT_EQ(ZEKSpace::RYXOpenDialogs::Instance().Count(), 0u);
  EXPECT_TRUE(sim::Windows().empty());
}

// Makes an item before throwing, so that a control as well as the window has to be cleaned up.
KXErr ThrowingInit(ZEKDialogRef dialog) {
  ZEKSpace::VerifyDialogRef(dialog)->CreateItem(1, kButtonType, {}, nullptr, 0, 0);
  throw std::bad_alloc();
}

TEST_F(ModalRunTest, ACreationThatFailsOnceTheWindowExistsLeavesNothing) {
  EXPECT_THROW(RYXWindowAdapter::NewDialog(nullptr, "T", 1, 0, &ThrowingInit, 0, 0, 0),
               std::bad_alloc);
  EXPECT_EQ(ZEKSpace::RYXOpenDialogs::Instance().Count(), 0u);
  EXPECT_TRUE(sim::Windows().empty());
  EXPECT_EQ(sim::LiveControls(), 0u);
}

// The init procedure comes before the run, so the queued call waits until Modal is running the
// dialog.
KXErr DestroyLaterInit(ZEKDialogRef dialog) {
  gToDestroy = dialog;
  sim::Input().Call([] { DestroyInRun(gToDestroy); });
  return 0;
}

// The unforced end succeeds because no field with invalid input has the focus.
KXErr EndLaterInit(ZEKDialogRef dialog) {
  gToDestroy = dialog;
  sim::Input().Call([] { ZEKSpace::VerifyDialogRef(gToDestroy)->EndModal(5, false); });
  return 0;
}

TEST_F(ModalRunTest, ModalRunsDestroysAndAnswersTheResult) {
  EXPECT_EQ(RYXWindowAdapter::Modal(nullptr, "T", 1, 0, &EndLaterInit, 0, 0, 0), 5);
  EXPECT_EQ(RYXWindowAdapter::Modal(nullptr, "T", 1, 0, &DestroyLaterInit, 0, 0, 0), 0)
      << "destroyed in its run";
  EXPECT_EQ(ZEKSpace::RYXOpenDialogs::Instance().Count(), 0u);
  EXPECT_TRUE(sim::Windows().empty());
}

}  // namespace
