#include <string>
#include <vector>

#include "EventQueueFixture.h"

namespace queue_test {
namespace {

class ModalLoopTest : public EventQueueFixture {};

// Runs nest: a Call step inside a run starts another, and each run returns when its own window's
// loop is quit; the app-modal states stack meanwhile.
TEST_F(ModalLoopTest, NestedRunsEachReturnWhenTheirLoopIsQuit) {
  WindowRef outer = Make(kMovableModalWindowClass, {100, 100, 200, 300});
  WindowRef inner = Make(kMovableModalWindowClass, {300, 100, 400, 300});
  std::vector<std::string> log;
  sim::Input().Call([&] {
    EXPECT_EQ(sim::AppModalWindows(), std::vector<WindowRef>{outer});
    sim::Input().Call([&] {
      EXPECT_EQ(sim::AppModalWindows(), (std::vector<WindowRef>{outer, inner}));
      // Quitting the outer loop first takes effect only once the inner one has returned.
      EXPECT_EQ(QuitAppModalLoopForWindow(outer), noErr);
      EXPECT_EQ(QuitAppModalLoopForWindow(inner), noErr);
      log.push_back("inner quit");
    });
    EXPECT_EQ(RunAppModalLoopForWindow(inner), noErr);
    log.push_back("inner returned");
    EXPECT_EQ(sim::AppModalWindows(), std::vector<WindowRef>{outer});
  });
  EXPECT_EQ(RunAppModalLoopForWindow(outer), noErr);
  log.push_back("outer returned");
  EXPECT_EQ(log, (std::vector<std::string>{"inner quit", "inner returned", "outer returned"}));
  EXPECT_TRUE(sim::AppModalWindows().empty());
}

// A handler's quit takes effect once the handler returns; the application loop runs the same way.
TEST_F(ModalLoopTest, QuitFromAHandlerAndTheApplicationLoop) {
  WindowRef window = Make(kMovableModalWindowClass, {100, 100, 200, 300});
  Spy& spy = Watch(GetWindowEventTarget(window), {{kEventClassMouse, kEventMouseDown}});
  spy.react = [&](EventRef) {
    QuitAppModalLoopForWindow(window);
    return OSStatus{noErr};
  };
  sim::Input().Click(CenterOf(window));
  EXPECT_EQ(RunAppModalLoopForWindow(window), noErr);
  EXPECT_EQ(spy.seen.size(), 1u);
  EXPECT_EQ(sim::PendingSteps(), 1u) << "the mouse-up is left for later";

  sim::Input().Call(QuitApplicationEventLoop);
  RunApplicationEventLoop();
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

// A run whose window goes inside it returns cleanly: quit then disposed from a step, or closed by
// its close box after a close handler quit the loop.
TEST_F(ModalLoopTest, ARunWhoseWindowIsDisposedInsideItReturns) {
  const Rect content{100, 100, 200, 300};
  // Quits the loop and leaves the close to its default, which disposes the window.
  EventHandlerUPP quitUpp = NewEventHandlerUPP([](EventHandlerCallRef, EventRef, void* window) {
    QuitAppModalLoopForWindow(static_cast<WindowRef>(window));
    return eventNotHandledErr;
  });
  for (const bool closeBox : {false, true}) {
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass,
                              kWindowStandardHandlerAttribute | kWindowCloseBoxAttribute, &content,
                              &window),
              noErr);
    ShowWindow(window);
    if (closeBox) {
      // The handler goes with the window.
      const EventTypeSpec close{kEventClassWindow, kEventWindowClose};
      InstallEventHandler(GetWindowEventTarget(window), quitUpp, 1, &close, window, nullptr);
      Rect box{};
      GetWindowBounds(window, kWindowCloseBoxRgn, &box);
      sim::Input().Click({static_cast<SInt16>((box.top + box.bottom) / 2),
                          static_cast<SInt16>((box.left + box.right) / 2)});
    } else {
      sim::Input().Call([window] {
        QuitAppModalLoopForWindow(window);
        DisposeWindow(window);
      });
    }
    EXPECT_EQ(RunAppModalLoopForWindow(window), noErr) << closeBox;
    EXPECT_FALSE(IsValidWindowPtr(window)) << closeBox;
    EXPECT_TRUE(sim::AppModalWindows().empty()) << closeBox;
    sim::PumpUntilIdle();
  }
  DisposeEventHandlerUPP(quitUpp);
}

// Quitting a loop that is not running and ending a state that is not open are misuse.
TEST_F(ModalLoopTest, UnbalancedQuitsAndEndsAreMisuse) {
  WindowRef window = Make(kMovableModalWindowClass, {100, 100, 200, 300});
  {
    sim::ExpectMisuse misuse("QuitAppModalLoopForWindow", "unbalanced pair");
    EXPECT_EQ(QuitAppModalLoopForWindow(window), paramErr);
  }
  {
    sim::ExpectMisuse misuse("QuitApplicationEventLoop", "unbalanced pair");
    QuitApplicationEventLoop();
  }
  {
    sim::ExpectMisuse misuse("EndAppModalStateForWindow", "unbalanced pair");
    EXPECT_EQ(EndAppModalStateForWindow(window), paramErr);
  }
  {
    sim::ExpectMisuse misuse("RunAppModalLoopForWindow");
    EXPECT_EQ(RunAppModalLoopForWindow(nullptr), errInvalidWindowRef);
  }
}

// While a state is open, clicks in other non-floating windows are dropped with one beep each;
// its own window and floating windows get theirs.
TEST_F(ModalLoopTest, AppModalStateDropsAndBeepsClicksElsewhere) {
  WindowRef other = Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef floating = Make(kFloatingWindowClass, {100, 400, 200, 600});
  WindowRef modal = Make(kMovableModalWindowClass, {300, 100, 400, 300});
  const std::vector<EventTypeSpec> clicks{{kEventClassMouse, kEventMouseDown},
                                          {kEventClassMouse, kEventMouseUp}};
  Spy& otherSpy = Watch(GetWindowEventTarget(other), clicks);
  Spy& floatingSpy = Watch(GetWindowEventTarget(floating), clicks);
  Spy& modalSpy = Watch(GetWindowEventTarget(modal), clicks);
  const auto take = [](EventRef) { return OSStatus{noErr}; };
  otherSpy.react = floatingSpy.react = modalSpy.react = take;

  ASSERT_EQ(BeginAppModalStateForWindow(modal), noErr);
  sim::Input().Click(CenterOf(other)).Click(CenterOf(floating)).Click(CenterOf(modal));
  sim::PumpUntilIdle();
  EXPECT_TRUE(otherSpy.seen.empty());
  EXPECT_EQ(floatingSpy.seen.size(), 2u);
  EXPECT_EQ(modalSpy.seen.size(), 2u);
  EXPECT_EQ(sim::BeepCount(), 1);

  ASSERT_EQ(EndAppModalStateForWindow(modal), noErr);
  sim::Input().Click(CenterOf(other));
  sim::PumpUntilIdle();
  EXPECT_EQ(otherSpy.seen.size(), 2u);
  EXPECT_EQ(sim::BeepCount(), 1);
}

}  // namespace
}  // namespace queue_test
