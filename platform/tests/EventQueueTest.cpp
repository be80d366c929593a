#include <vector>

#include "EventQueueFixture.h"

namespace queue_test {
namespace {

class EventQueueTest : public EventQueueFixture {
 protected:
  void TearDown() override {
    for (EventLoopTimerRef timer : timers_)
      RemoveEventLoopTimer(timer);
    if (timerUpp_ != nullptr) DisposeEventLoopTimerUPP(timerUpp_);
    EventQueueFixture::TearDown();
  }

  // A timer that logs its firings (microseconds since start) and may act.
  void Every(EventTimerInterval delay, EventTimerInterval interval,
             std::function<void()> act = {}) {
    if (timerUpp_ == nullptr) timerUpp_ = NewEventLoopTimerUPP(&Fire);
    acts_.push_back(std::make_unique<Act>(Act{this, std::move(act)}));
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), delay, interval, timerUpp_,
                                    acts_.back().get(), &timer),
              noErr);
    timers_.push_back(timer);
  }

  std::vector<uint64_t> fired_;

 private:
  struct Act {
    EventQueueTest* test;
    std::function<void()> act;
  };
  static void Fire(EventLoopTimerRef, void* data) {
    auto* act = static_cast<Act*>(data);
    act->test->fired_.push_back(act->test->Since());
    if (act->act) act->act();
  }

  EventLoopTimerUPP timerUpp_ = nullptr;
  std::vector<std::unique_ptr<Act>> acts_;
  std::vector<EventLoopTimerRef> timers_;
};

constexpr std::pair<UInt32, UInt32> kMouseDown{kEventClassMouse, kEventMouseDown};
constexpr std::pair<UInt32, UInt32> kMouseUp{kEventClassMouse, kEventMouseUp};
constexpr std::pair<UInt32, UInt32> kTimedOut{0, static_cast<UInt32>(eventLoopTimedOutErr)};
constexpr std::pair<UInt32, UInt32> kQuit{0, static_cast<UInt32>(eventLoopQuitErr)};
constexpr uint64_t kTick = 16667;

// A wait moves the clock to the next step, timer or deadline, whichever comes first, and fires the
// timers on the way in order.
TEST_F(EventQueueTest, WaitsRunTheClockToTheNextStepTimerOrDeadline) {
  Every(0.030, 0.050);
  sim::Input().After(100).Click({500, 500});

  EXPECT_EQ(Next(kEventDurationForever), kMouseDown);
  EXPECT_EQ(Since(), 100 * kMs);
  EXPECT_EQ(fired_, (std::vector<uint64_t>{30 * kMs, 80 * kMs}));

  EXPECT_EQ(Next(0.020), kMouseUp);  // one tick after the down
  EXPECT_EQ(Since(), 100 * kMs + kTick);

  EXPECT_EQ(Next(0.020), kTimedOut);
  EXPECT_EQ(Since(), 120 * kMs + kTick);
  EXPECT_EQ(fired_, (std::vector<uint64_t>{30 * kMs, 80 * kMs, 130 * kMs}));
  EXPECT_EQ(Next(), kTimedOut);
  EXPECT_EQ(Since(), 120 * kMs + kTick);  // no wait, no time
}

// QuitEventLoop ends one wait, at once or from a timer during a wait.
TEST_F(EventQueueTest, QuitEventLoopEndsTheNextWaitOnce) {
  QuitEventLoop(GetMainEventLoop());
  EXPECT_EQ(Next(kEventDurationForever), kQuit);
  EXPECT_EQ(Next(), kTimedOut);

  Every(0.050, 0, [] { QuitEventLoop(GetMainEventLoop()); });
  EXPECT_EQ(Next(kEventDurationForever), kQuit);
  EXPECT_EQ(Since(), 50 * kMs);
}

// The list filters by class and kind; a peeked event stays queued, a pulled one leaves.
TEST_F(EventQueueTest, ListFiltersAndPeekLeavesTheEventQueued) {
  sim::Input().After(0).KeyDown(0x00).MouseDown({500, 500});
  const EventTypeSpec mouse[] = {{kEventClassMouse, kEventMouseDown}};
  EventRef event = nullptr;
  ASSERT_EQ(ReceiveNextEvent(1, mouse, kEventDurationForever, true, &event), noErr);
  EXPECT_EQ(GetEventClass(event), kEventClassMouse);
  ReleaseEvent(event);

  EventRef peeked = nullptr;
  ASSERT_EQ(ReceiveNextEvent(0, nullptr, kEventDurationNoWait, false, &peeked), noErr);
  EXPECT_EQ(GetEventKind(peeked), kEventRawKeyDown);
  ASSERT_EQ(ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event), noErr);
  EXPECT_EQ(event, peeked);
  ReleaseEvent(event);
  EXPECT_EQ(Next(), kTimedOut);
  EXPECT_EQ(ReceiveNextEvent(1, mouse, 0.1, true, &event), eventLoopTimedOutErr);
  EXPECT_EQ(event, nullptr);
}

// Updates are made only when no queued event matches: one per window, front-most first. One the
// loop leaves unserved comes again only once time has moved.
TEST_F(EventQueueTest, UpdatesComeAfterInputFrontMostFirstAndCoalesced) {
  WindowRef back = Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef front = Make(kDocumentWindowClass, {100, 400, 200, 600});
  const Rect area{0, 0, 10, 10};
  InvalWindowRect(back, &area);
  sim::Input().After(0).KeyDown(0x00);

  std::vector<WindowRef> updated;
  EventRef event = nullptr;
  while (ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event) == noErr) {
    if (GetEventClass(event) == kEventClassWindow) {
      EXPECT_EQ(GetEventKind(event), kEventWindowUpdate);
      updated.push_back(Parameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef));
    } else {
      EXPECT_TRUE(updated.empty()) << "input comes first";
    }
    ReleaseEvent(event);
  }
  EXPECT_EQ(updated, (std::vector<WindowRef>{front, back}));

  // Served through the dispatcher, the standard handler empties the region: no more updates.
  ASSERT_EQ(ReceiveNextEvent(0, nullptr, 0.1, true, &event), noErr);
  EXPECT_EQ(Parameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef), front);
  EXPECT_EQ(SendEventToEventTarget(event, GetEventDispatcherTarget()), noErr);
  ReleaseEvent(event);
  ASSERT_EQ(ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event), noErr);
  EXPECT_EQ(Parameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef), back);
  EXPECT_EQ(SendEventToEventTarget(event, GetEventDispatcherTarget()), noErr);
  ReleaseEvent(event);
  EXPECT_EQ(Next(0.1), kTimedOut);
}

// Without tombstones a window made at the instant another was disposed may take its address; its
// update comes all the same.
class WithoutTombstonesTest : public EventQueueFixture {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.keepTombstones = false;
    return config;
  }
};

TEST_F(WithoutTombstonesTest, AWindowMadeAtTheInstantAnotherWentIsUpdated) {
  const uint64_t instant = sim::NowMicros();
  RgnHandle pending = NewRgn();
  for (int window = 0; window < 4; ++window) {
    WindowRef made = nullptr;
    const Rect content{100, 100, 200, 300};
    ASSERT_EQ(
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &content, &made),
        noErr);
    ShowWindow(made);
    sim::PumpUntilIdle();
    GetWindowRegion(made, kWindowUpdateRgn, pending);
    EXPECT_TRUE(EmptyRgn(pending)) << "window " << window;
    DisposeWindow(made);
  }
  DisposeRgn(pending);
  EXPECT_EQ(sim::NowMicros(), instant);
}

// A high priority goes first; only the main queue takes events.
TEST_F(EventQueueTest, PostEventToQueueByPriority) {
  EventRef low = nullptr;
  EventRef high = nullptr;
  CreateEvent(nullptr, kEventClassCommand, 1, GetCurrentEventTime(), 0, &low);
  CreateEvent(nullptr, kEventClassCommand, 2, GetCurrentEventTime(), 0, &high);
  EXPECT_EQ(PostEventToQueue(GetMainEventQueue(), low, 1), noErr);
  EXPECT_EQ(PostEventToQueue(GetMainEventQueue(), high, 2), noErr);
  {
    sim::ExpectMisuse foreign("PostEventToQueue");
    int notAQueue = 0;
    EXPECT_EQ(PostEventToQueue(&notAQueue, low, 1), paramErr);
  }
  ReleaseEvent(low);
  ReleaseEvent(high);
  EXPECT_EQ(Next(), (std::pair<UInt32, UInt32>{kEventClassCommand, 2}));
  EXPECT_EQ(Next(), (std::pair<UInt32, UInt32>{kEventClassCommand, 1}));
}

}  // namespace
}  // namespace queue_test
