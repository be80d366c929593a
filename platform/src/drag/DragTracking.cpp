// TrackDrag and WaitMouseMoved: tracking loops that sample the script's mouse one polling call at
// a time while the button is held. Each move goes through the drag's input procedure, and the
// tracking handlers hear about the windows under the pinned mouse, newest handler first.
#include <cstdlib>
#include <vector>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "drag/DragRecords.h"
#include "events/EventState.h"
#include "events/Waits.h"
#include "mac/CarbonEvents.h"
#include "qd/Region.h"

namespace drag {

namespace {

constexpr UInt32 kEscapeKeyCode = 0x35;
// A move has to exceed this on one axis to count: 3 off still waits, 4 is a move.
constexpr int kMoveSlop = 3;

// Takes a pressed Escape off the queue.
bool TakeEscape() {
  events::EventQueue& queue = events::State().queue;
  for (std::size_t index = 0; index < queue.Size(); ++index) {
    const EventRef event = queue.At(index).event;
    if (GetEventClass(event) != kEventClassKeyboard || GetEventKind(event) != kEventRawKeyDown) {
      continue;
    }
    // Preset to 0, which differs from the Escape code, so a key event that leaves it unwritten is
    // passed over.
    UInt32 code = 0;
    GetEventParameter(event, kEventParamKeyCode, typeUInt32, nullptr, sizeof code, nullptr, &code);
    if (code != kEscapeKeyCode) continue;
    // Only the first match is taken, and its reference is dropped here because no caller receives
    // it. Other events keep their places in the queue.
    ReleaseEvent(events::PullEvent(index));
    return true;
  }
  return false;
}

bool SamePoint(Point a, Point b) {
  return a.h == b.h && a.v == b.v;
}

WindowRef WindowAt(Point global) {
  WindowRef window = nullptr;
  FindWindow(global, &window);
  return window;
}

// A null window is covered by no handler, not even one installed for every window. Send relies on
// this when it passes null as the window to exclude.
bool Covers(const TrackingHandler& handler, WindowRef window) {
  return window != nullptr && (handler.window == nullptr || handler.window == window);
}

// Follows the windows under the pinned mouse and tells the handlers.
class Tracker {
 public:
  Tracker(OpaqueDragRef& drag, sim::DragRecord& record, WindowRef sender)
      : drag_(drag), record_(record), sender_(sender) {}

  // Stores the raw mouse first, then lets the input procedure adjust a copy; hit testing uses the
  // adjusted point. Without a usable procedure both points are equal.
  void Move(Point mouse) {
    drag_.mouse = mouse;
    Point pinned = mouse;
    const InputUpp* input =
        drag_.input != nullptr ? InputUpp::Verify(drag_.input, "TrackDrag") : nullptr;
    if (input != nullptr) {
      // A local copy: what the procedure writes into the modifiers is dropped after the call.
      SInt16 modifiers = static_cast<SInt16>(events::State().modifiers);
      input->proc()(&pinned, &modifiers, drag_.inputRefCon, &drag_);
    }
    // Must be set before Enter, whose messages are recorded with this point.
    drag_.pinnedMouse = pinned;
    Enter(WindowAt(pinned));
    if (current_ != nullptr) Send(kDragTrackingInWindow, current_);
  }

  void Finish() { Enter(nullptr); }

 private:
  // The leave-window message goes out before the attributes change, the other three after. Going
  // from window A to B, a handler for every window gets leave-window and enter-window only, while
  // one on A alone gets leave-window and leave-handler.
  void Enter(WindowRef window) {
    if (window != current_) {
      const WindowRef left = current_;
      Send(kDragTrackingLeaveWindow, left);
      current_ = window;
      UpdateAttributes();
      SendUnless(kDragTrackingLeaveHandler, left, window);
      SendUnless(kDragTrackingEnterHandler, window, left);
      Send(kDragTrackingEnterWindow, window);
    }
    // Needed when the window is unchanged too: a first move over no window skips the block above
    // but still has to set the attributes.
    UpdateAttributes();
  }

  void UpdateAttributes() {
    const bool inSender = current_ != nullptr && current_ == sender_;
    // Stays set for the rest of the drag, even if the mouse returns to the sender.
    if (!inSender) hasLeftSender_ = true;
    drag_.attributes = (hasLeftSender_ ? kDragHasLeftSenderWindow : 0) |
                       (current_ != nullptr ? kDragInsideSenderApplication : 0) |
                       (inSender ? kDragInsideSenderWindow : 0);
  }

  void Send(DragTrackingMessage message, WindowRef window) { SendUnless(message, window, nullptr); }

  // To the handlers of window that do not also cover other.
  void SendUnless(DragTrackingMessage message, WindowRef window, WindowRef other) {
    // A copy for each message, so a handler may install or remove handlers without upsetting this
    // loop; the change shows from the next message on.
    const std::vector<TrackingHandler> handlers = core::TheWorld().drags.handlers;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
      if (!Covers(*handler, window) || Covers(*handler, other)) continue;
      const TrackingUpp* upp = TrackingUpp::Verify(handler->upp, "TrackDrag");
      if (upp == nullptr) continue;
      // Logged before the call, one step per handler reached; a handler whose procedure fails
      // verification leaves none.
      record_.steps.push_back({message, window, drag_.pinnedMouse, drag_.attributes});
      upp->proc()(message, window, handler->refCon, &drag_);
    }
  }

  OpaqueDragRef& drag_;
  sim::DragRecord& record_;
  WindowRef sender_;
  WindowRef current_ = nullptr;
  bool hasLeftSender_ = false;
};

sim::DragRecord Outline(const OpaqueDragRef& drag, const qd::RegionRecord& region) {
  sim::DragRecord record;
  record.outlineBounds = region.shape.bounds;
  record.outline = region.shape.rects;
  for (const DragItem& item : drag.items)
    record.items.push_back(item.reference);
  return record;
}

}  // namespace

}  // namespace drag

OSErr TrackDrag(DragRef theDrag, const EventRecord* theEvent, RgnHandle theRegion) {
  constexpr const char* kApi = "TrackDrag";
  OpaqueDragRef* drag = drag::VerifyDrag(theDrag, kApi);
  if (drag == nullptr) return badDragRefErr;
  const qd::RegionRecord* region = qd::VerifyRegion(theRegion, kApi);
  if (region == nullptr || !core::Given(theEvent, kApi)) return paramErr;
  sim::DragRecord record = drag::Outline(*drag, *region);
  // An injected failure is logged with its outline and items, but no handler is called.
  if (const auto injected = core::InjectedFailure(sim::Api::TrackDrag, dragNotAcceptedErr)) {
    record.result = static_cast<OSErr>(*injected);
    core::TheWorld().drags.log.push_back(record);
    return record.result;
  }
  drag::Tracker tracker(*drag, record, drag::WindowAt(theEvent->where));
  Point where = theEvent->where;
  Point last = where;
  // Moves once before polling, so handlers hear of the starting window even if the mouse stays
  // still.
  tracker.Move(where);
  for (bool down = true; down;) {
    down = events::WaitMouseUpAt(where);
    if (drag::TakeEscape()) {
      record.result = userCanceledErr;
      break;
    }
    // Continuing still tests down, so a release at the old point ends the loop. A release at a new
    // point gets one last move first.
    if (drag::SamePoint(where, last)) continue;
    last = where;
    tracker.Move(where);
  }
  // Runs after a cancel as well, and before the record is copied into the log, so that the closing
  // leave messages are in it.
  tracker.Finish();
  record.dropMouse = drag->pinnedMouse;
  core::TheWorld().drags.log.push_back(record);
  return record.result;
}

// Distance is measured from the initial point, so slow drift adds up. Starting at h 10, 13 keeps
// waiting and 14 returns true. A release ends the wait with false, wherever the mouse is then.
Boolean WaitMouseMoved(Point initialGlobalMouse) {
  Point where = initialGlobalMouse;
  while (events::WaitMouseUpAt(where)) {
    if (std::abs(where.h - initialGlobalMouse.h) > drag::kMoveSlop ||
        std::abs(where.v - initialGlobalMouse.v) > drag::kMoveSlop) {
      return true;
    }
  }
  return false;
}
