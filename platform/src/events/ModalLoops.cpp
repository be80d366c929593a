// The application loop and the app-modal loops. A loop checks its quit flag after each dispatch,
// so a quit asked for by a handler takes effect once that handler returns; nested runs stack, and
// app-modal runs share the state stack with Begin/EndAppModalStateForWindow.
#include "events/ModalLoops.h"

#include <algorithm>

#include "core/MisuseLog.h"
#include "events/CarbonEvent.h"
#include "events/Dispatch.h"
#include "events/EventState.h"
#include "events/Routing.h"
#include "events/Waits.h"
#include "mac/MacErrors.h"
#include "window/WindowRecord.h"

namespace events {

namespace {

// Innermost compares these names by address, not by text, so a loop and the call that quits it
// must use the same constant.
constexpr const char* kApplicationLoop = "RunApplicationEventLoop";
constexpr const char* kAppModalLoop = "RunAppModalLoopForWindow";
constexpr const char* kNotRunning = "quitting a loop that is not running";

// Pushes a running loop for its lifetime, starvation and other exceptions included.
class RunningLoop {
 public:
  explicit RunningLoop(LoopFrame& frame) : frame_(frame) { State().loops.push_back(&frame_); }
  // The list holds the address of a frame that lives on its caller's stack, so it must be gone
  // before that caller returns.
  ~RunningLoop() { std::erase(State().loops, &frame_); }
  RunningLoop(const RunningLoop&) = delete;
  RunningLoop& operator=(const RunningLoop&) = delete;

 private:
  LoopFrame& frame_;
};

// An app-modal state for the run's lifetime.
class AppModalState {
 public:
  explicit AppModalState(OpaqueWindowPtr& window) : window_(window) {
    State().appModal.push_back(&window_);
  }
  // Removes the innermost state of this window, wherever it stands, and does nothing if a handler
  // has ended it already. With the states A, B, A and window A, the search from the back finds the
  // last A; the step past it turns the reverse iterator into a forward one to that same entry,
  // leaving A, B.
  ~AppModalState() {
    auto& states = State().appModal;
    const auto last = std::find(states.rbegin(), states.rend(), &window_);
    if (last != states.rend()) states.erase(std::next(last).base());
  }
  AppModalState(const AppModalState&) = delete;
  AppModalState& operator=(const AppModalState&) = delete;

 private:
  OpaqueWindowPtr& window_;
};

void DispatchAt(std::size_t index) {
  // The event leaves the queue before it is sent, so a nested loop run by a handler cannot
  // dispatch it again. The pulled reference keeps it until the release below.
  EventRef event = PullEvent(index);
  Send(event, DispatcherTarget());
  ReleaseEvent(event);
}

// Pulls and dispatches until the frame quits or the wait ends.
void Run(LoopFrame& frame, Wait wait) {
  RunningLoop running(frame);
  // The wait gets the frame's own flag, so a quit raised while it is waiting is visible there too,
  // not just at the loop's test.
  wait.quit = &frame.quit;
  TypeFilter everything;
  while (!frame.quit) {
    const WaitResult result = WaitForEvent(wait, everything);
    if (result.end != WaitEnd::kEvent) break;
    DispatchAt(result.index);
  }
}

// The innermost running loop of the api (for the window, when given).
LoopFrame* Innermost(const char* api, const OpaqueWindowPtr* window) {
  auto& loops = State().loops;
  // Searched from the back, so that of two nested runs of the same call the inner one is found.
  const auto found = std::find_if(loops.rbegin(), loops.rend(), [&](const LoopFrame* frame) {
    return frame->api == api && (window == nullptr || frame->window == window);
  });
  return found == loops.rend() ? nullptr : *found;
}

}  // namespace

void PlayUntil(uint64_t until) {
  // No frame is pushed here, so a quit call from a handler finds only loops started by other
  // means, and playing ends when the wait does.
  Wait wait{{"sim::Run"}, until};
  wait.starves = false;
  TypeFilter everything;
  for (;;) {
    const WaitResult result = WaitForEvent(wait, everything);
    if (result.end != WaitEnd::kEvent) return;
    DispatchAt(result.index);
  }
}

}  // namespace events

void RunApplicationEventLoop() {
  events::LoopFrame frame{events::kApplicationLoop};
  events::Wait wait{{events::kApplicationLoop}};
  // Lets QuitEventLoop end this loop as well as QuitApplicationEventLoop.
  wait.endsOnQuitEventLoop = true;
  events::Run(frame, wait);
}

void QuitApplicationEventLoop() {
  events::LoopFrame* frame = events::Innermost(events::kApplicationLoop, nullptr);
  if (frame == nullptr) {
    core::Report({"QuitApplicationEventLoop", core::kUnbalanced, {}, 0, events::kNotRunning});
    return;
  }
  // Only the flag changes; the frame stays listed until its loop unwinds. A second quit from the
  // same handler therefore marks the same frame again and leaves an outer loop running.
  frame->quit = true;
}

OSStatus RunAppModalLoopForWindow(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, events::kAppModalLoop);
  if (window == nullptr) return errInvalidWindowRef;
  // Declared before the run, so the window is app-modal for all of it and the state goes only
  // after the loop's frame has been removed.
  events::AppModalState state(*window);
  events::LoopFrame frame{events::kAppModalLoop, window};
  events::Run(frame, {{events::kAppModalLoop, window}});
  return noErr;
}

OSStatus QuitAppModalLoopForWindow(WindowRef inWindow) {
  constexpr const char* kApi = "QuitAppModalLoopForWindow";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  // Matching the window lets an outer loop be quit while another window's loop runs inside it; the
  // outer one stops once the inner has returned.
  events::LoopFrame* frame = events::Innermost(events::kAppModalLoop, window);
  if (frame == nullptr) {
    core::ReportAbout(kApi, core::kUnbalanced, *window, events::kNotRunning);
    return paramErr;
  }
  frame->quit = true;
  return noErr;
}

OSStatus BeginAppModalStateForWindow(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "BeginAppModalStateForWindow");
  if (window == nullptr) return errInvalidWindowRef;
  // The same window may be pushed more than once, and each begin then needs its own end.
  events::State().appModal.push_back(window);
  return noErr;
}

OSStatus EndAppModalStateForWindow(WindowRef inWindow) {
  constexpr const char* kApi = "EndAppModalStateForWindow";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  auto& states = events::State().appModal;
  // Ends must come in reverse order of the begins: after begin A and begin B, ending A is reported
  // and returns paramErr, with both states kept.
  if (states.empty() || states.back() != window) {
    core::ReportAbout(kApi, core::kUnbalanced, *window, "an app-modal end without its begin");
    return paramErr;
  }
  states.pop_back();
  return noErr;
}
