// A world with shown windows and a spy that records the events reaching a target, for the tests of
// the event queue, the loops and the classic calls.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace queue_test {

inline constexpr uint64_t kMs = 1000;

// An event as the spy saw it.
struct Seen {
  UInt32 eventClass;
  UInt32 kind;
  uint64_t at;  // microseconds
  bool operator==(const Seen&) const = default;
};

struct Spy {
  std::vector<Seen> seen;
  std::vector<EventRef> events;  // retained while the test runs
  std::function<OSStatus(EventRef)> react;
};

class EventQueueFixture : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    upp_ = NewEventHandlerUPP(&Record);
    start_ = sim::NowMicros();
  }
  void TearDown() override {
    for (EventHandlerRef handler : handlers_)
      RemoveEventHandler(handler);
    for (auto& spy : spies_) {
      for (EventRef event : spy->events)
        ReleaseEvent(event);
    }
    for (WindowRef window : windows_)
      DisposeWindow(window);
    DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  WindowRef Make(WindowClass windowClass, Rect content) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(windowClass, kWindowStandardHandlerAttribute, &content, &window),
              noErr);
    ShowWindow(window);
    windows_.push_back(window);
    return window;
  }

  // Records the events of the types that reach the target; by default it leaves them unhandled.
  Spy& Watch(EventTargetRef target, std::vector<EventTypeSpec> types) {
    spies_.push_back(std::make_unique<Spy>());
    EventHandlerRef handler = nullptr;
    EXPECT_EQ(InstallEventHandler(target, upp_, types.size(), types.data(), spies_.back().get(),
                                  &handler),
              noErr);
    handlers_.push_back(handler);
    return *spies_.back();
  }

  // Pulls the next event of any kind; the class and kind, or {0, status} when none came.
  static std::pair<UInt32, UInt32> Next(EventTimeout timeout = kEventDurationNoWait) {
    EventRef event = nullptr;
    const OSStatus status = ReceiveNextEvent(0, nullptr, timeout, true, &event);
    if (status != noErr) return {0, static_cast<UInt32>(status)};
    const std::pair<UInt32, UInt32> kind{GetEventClass(event), GetEventKind(event)};
    ReleaseEvent(event);
    return kind;
  }

  template <class T>
  static T Parameter(EventRef event, EventParamName name, EventParamType type) {
    T value{};
    EXPECT_EQ(GetEventParameter(event, name, type, nullptr, sizeof(T), nullptr, &value), noErr);
    return value;
  }

  static Point CenterOf(WindowRef window) {
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    return {static_cast<SInt16>((content.top + content.bottom) / 2),
            static_cast<SInt16>((content.left + content.right) / 2)};
  }

  // Microseconds since the test began.
  uint64_t Since() const { return sim::NowMicros() - start_; }

 private:
  static OSStatus Record(EventHandlerCallRef, EventRef event, void* data) {
    auto* spy = static_cast<Spy*>(data);
    spy->seen.push_back({GetEventClass(event), GetEventKind(event), sim::NowMicros()});
    spy->events.push_back(RetainEvent(event));
    return spy->react ? spy->react(event) : eventNotHandledErr;
  }

  uint64_t start_ = 0;
  EventHandlerUPP upp_ = nullptr;
  std::vector<std::unique_ptr<Spy>> spies_;
  std::vector<EventHandlerRef> handlers_;
  std::vector<WindowRef> windows_;
};

}  // namespace queue_test
