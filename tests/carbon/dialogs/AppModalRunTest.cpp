// App-modal runs through the runners: the result EndModal gives, the state inside and after the
// run, nesting, failures and the starvation of a script that runs out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <mac/Menus.h>
#include <sim/Menus.h>

#include "ModalFixture.h"
#include "carbon/dialogs/CallbackDiagnostics.h"

namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

class AppModalRunTest : public ModalFixture {};

TEST_F(AppModalRunTest, TrackProcedureEndsTheRunWithItsIDAndEverythingIsHandedBack) {
  StartWith();
  WindowRef window = nullptr;
  bool flagInLoop = false;
  std::vector<WindowRef> modalInLoop;
  Build build = [&](ZEKDialog& dialog) {
    ClickItem* item = AddClick(dialog, 3, [&dialog] { dialog.EndModal(7, false); });
    window = dialog.GetWindowRef();
    sim::Input()
        .Call([&] {
          flagInLoop = ZEKContext::Get()->IsModalLoopRunning();
          modalInLoop = sim::AppModalWindows();
        })
        .Click(GlobalCenter(*item));
  };
  WarmUp();
  const RunState before = State();
  EXPECT_EQ(RunModal(build), 7);
  EXPECT_TRUE(flagInLoop);
  // The run's own modal state and the menu state's both name the window.
  EXPECT_THAT(modalInLoop, AllOf(Not(IsEmpty()), Each(window)));
  EXPECT_EQ(State(), before);
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

// The run started from a Call step inside the outer run ends first, with its own ID; each level
// gets its active dialog and focus back; on 10.0 the menus come back only when the outer run ends.
TEST_F(AppModalRunTest, NestedRunsReturnTheirOwnIDsAndRestoreTheirLevel) {
  sim::WorldConfig world;
  world.gestalt[kx::FourCC("sysv")] = 0x1000;
  Restart(world);
  StartWith();
  RecordingMacDialog* palette = Active(kPaletteStyle);
  SpyItem* field = AddField(*palette, 1);
  field->Activate(true);
  ASSERT_EQ(palette->GetFocusItem(), field);

  auto fileMenuEnabled = [] { return sim::MenuBar().at(1).titleEnabled; };
  ASSERT_TRUE(fileMenuEnabled());
  int32_t inner = 0;
  ZEKDialog* outerActive = nullptr;
  ZEKDialog* afterInner = nullptr;
  bool disabledAfterInner = false;
  ZEKDialog* innerDialog = nullptr;
  Build innerBuild = [&](ZEKDialog& dialog) { innerDialog = &dialog; };
  Build outerBuild = [&](ZEKDialog& outer) {
    ClickItem* item = AddClick(outer, 3, [&outer] { outer.EndModal(7, false); });
    sim::Input()
        .Call([&] {
          outerActive = ZEKDialog::GetActiveDialog();
          inner = RunModal(innerBuild);
          afterInner = ZEKDialog::GetActiveDialog();
          disabledAfterInner = !fileMenuEnabled();
        })
        .Call([&] { innerDialog->EndModal(8, false); })
        .Click(GlobalCenter(*item));
  };
  // The inner run's EndModal step comes before the outer click: the inner run reaches it.
  EXPECT_EQ(RunModal(outerBuild), 7);
  EXPECT_EQ(inner, 8);
  EXPECT_EQ(afterInner, outerActive);
  EXPECT_TRUE(disabledAfterInner);
  EXPECT_TRUE(fileMenuEnabled());
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), palette);
  EXPECT_EQ(palette->GetFocusItem(), field);
  EXPECT_EQ(ModalMenuState::NestingDepth(), 0);
}

void ThrowingDraw(ZEKDialogRef, ZEKDrawerRef) {
  throw std::runtime_error("draw failed");
}

// The window handler swallows the failure and the run goes on to its end.
TEST_F(AppModalRunTest, ThrowingDrawProcedureLeavesTheRunGoing) {
  StartWith();
  std::vector<std::string> failures;
  static std::vector<std::string>* recorded = nullptr;
  recorded = &failures;
  WarmUp();
  SetCallbackFailureHook([](const char* callback, const char*) { recorded->push_back(callback); });
  const RunState before = State();
  Build build = [&](ZEKDialog& dialog) {
    dialog.SetDrawProc(&ThrowingDraw);
    ClickItem* item = AddClick(dialog, 3, [&dialog] { dialog.EndModal(7, false); });
    sim::Input().Call([&dialog] { dialog.Invalidate(); }).Wait(100).Click(GlobalCenter(*item));
  };
  EXPECT_EQ(RunModal(build), 7);
  SetCallbackFailureHook(nullptr);
  EXPECT_THAT(failures, Not(IsEmpty()));
  RunState after = State();
  after.regions = before.regions;
  EXPECT_EQ(after, before);
}

// On 10.0 an unreadable menu bar fails the run before it starts: the dialog is destroyed and
// the runner's state handed back.
TEST_F(AppModalRunTest, MenuBarFailureDestroysTheDialogAndRestores) {
  sim::WorldConfig world;
  world.gestalt[kx::FourCC("sysv")] = 0x1000;
  Restart(world);
  StartWith();
  RecordingMacDialog* palette = Active(kPaletteStyle);
  const RunState before = State();
  Build build = [](ZEKDialog&) { sim::Fail(sim::Api::NewHandle); };
  try {
    RunModal(build);
    ADD_FAILURE() << "the run did not fail";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kx::FourCCErr("Parm"));
  }
  RunState after = State();
  after.regions = before.regions;
  EXPECT_EQ(after, before);
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), palette);
}

TEST_F(AppModalRunTest, ScriptThatRunsOutStarvesTheRun) {
  StartWith();
  WarmUp();
  const RunState before = State();
  Build build = [](ZEKDialog&) {};
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(RunModal(build), sim::LoopStarved);
    EXPECT_TRUE(starvation.Starved());
  }
  RunState after = State();
  after.regions = before.regions;
  EXPECT_EQ(after, before);
}

TEST_F(AppModalRunTest, DialogWithoutWindowReturnsZeroWithoutMenuState) {
  StartWith();
  ZEKDialog::SetFactory([](KXPluginRef plugin, int32_t id, int32_t style, ZEKDialog::InitProc init,
                           uintptr_t userData, uint32_t options) -> ZEKDialog* {
    struct Windowless : RecordingMacDialog {
      using RecordingMacDialog::RecordingMacDialog;
      KXErr InstallEventHandlers() override { return 0; }
    };
    return new Windowless(plugin, id, style, init, userData, options);
  });
  RecordingMacDialog* dialog = New(kModalStyle);
  ASSERT_EQ(dialog->GetWindowRef(), nullptr);
  const int invalidations = sim::InvalMenuBarCount();
  EXPECT_EQ(dialog->RunAppModalLoop(), 0);
  EXPECT_EQ(dialog->RunEventLoop(0, 0), 1);
  EXPECT_EQ(dialog->RunWaitNextEventLoop(0, 0), 1);
  EXPECT_EQ(sim::InvalMenuBarCount(), invalidations);
  EXPECT_THAT(sim::AppModalWindows(), IsEmpty());
}

// An EndModal before the run neither ends it nor quits it; the run's own EndModal counts.
TEST_F(AppModalRunTest, EndModalOutsideARunIsClearedByTheNextStart) {
  StartWith();
  RecordingMacDialog* dialog = New(kModalStyle);
  ASSERT_TRUE(dialog->EndModal(3, false));
  bool ranInLoop = false;
  sim::Input().Wait(100).Call([&] {
    ranInLoop = true;
    dialog->EndModal(9, false);
  });
  EXPECT_EQ(MacDialog::RunModalFromLegacy(dialog), 9);
  EXPECT_TRUE(ranInLoop);
}

// A focus item that keeps the focus refuses EndModal; the run goes on to the next one.
TEST_F(AppModalRunTest, RefusingFocusKeepsTheRunGoing) {
  StartWith();
  RecordingMacDialog* dialog = New(kModalStyle);
  SpyItem* field = AddField(*dialog, 1);
  bool refused = true;
  sim::Input()
      .Call([&] {
        field->Activate(true);
        field->refuses = true;
        refused = !dialog->EndModal(4, false);
        field->refuses = false;
      })
      .Wait(100)
      .Call([&] { dialog->EndModal(5, false); });
  EXPECT_EQ(MacDialog::RunModalFromLegacy(dialog), 5);
  EXPECT_TRUE(refused);
}

}  // namespace
