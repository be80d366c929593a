/*
 * Builds window events and sends them to the window's own target. Each event remembers its window
 * and checks that it is still live just before sending, since code run in between may have
 * disposed it. Bounds events add the change bits and the old and new rectangles; the changing
 * event is read back afterwards, so handlers can alter the proposal.
 */
#include "window/WindowEvents.h"

#include "events/Dispatch.h"

namespace window {

WindowEvent::WindowEvent(OpaqueWindowPtr& window, UInt32 kind)
    : ScopedEvent(kEventClassWindow, kind), window_(&window) {
  Set(kEventParamDirectObject, typeWindowRef, static_cast<WindowRef>(&window));
}

OSStatus WindowEvent::Send() {
  if (!IsLive(window_)) return eventNotHandledErr;
  return events::Send(get(), *window_->target);
}

OSStatus SendWindowEvent(OpaqueWindowPtr& window, UInt32 kind) {
  return WindowEvent(window, kind).Send();
}

namespace {

class BoundsEvent : public WindowEvent {
 public:
  BoundsEvent(OpaqueWindowPtr& window, UInt32 kind, UInt32 attributes, const Rect& original,
              const Rect& current)
      : WindowEvent(window, kind) {
    // Both bounds events carry the same three parameters, so only the kind tells a proposal from a
    // finished change.
    Set(kEventParamAttributes, typeUInt32, attributes);
    Set(kEventParamOriginalBounds, typeQDRectangle, original);
    Set(kEventParamCurrentBounds, typeQDRectangle, current);
  }
};

}  // namespace

Rect SendBoundsChanging(OpaqueWindowPtr& window, UInt32 attributes, const Rect& original,
                        const Rect& proposed) {
  BoundsEvent event(window, kEventWindowBoundsChanging, attributes, original, proposed);
  // The status is ignored on purpose: a handler may edit the current bounds and still pass the
  // event on. If the window is gone, nothing was sent and the proposal comes back unchanged.
  event.Send();
  return event.Get<Rect>(kEventParamCurrentBounds, typeQDRectangle, proposed);
}

void SendBoundsChanged(OpaqueWindowPtr& window, UInt32 attributes, const Rect& original,
                       const Rect& current) {
  BoundsEvent(window, kEventWindowBoundsChanged, attributes, original, current).Send();
}

void SendBoundsChangedBetween(OpaqueWindowPtr& window, const Rect& original, const Rect& current) {
  UInt32 attributes = 0;
  // Size and origin are judged apart, and both bits can apply. From (0, 0, 100, 100) to (10, 0,
  // 110, 100) only the origin changed, giving 8; to (10, 0, 100, 100) the height changed too,
  // giving 12.
  if (current.bottom - current.top != original.bottom - original.top ||
      current.right - current.left != original.right - original.left) {
    attributes |= kBoundsChangeSizeChanged;
  }
  if (current.top != original.top || current.left != original.left) {
    attributes |= kBoundsChangeOriginChanged;
  }
  if (attributes != 0) SendBoundsChanged(window, attributes, original, current);
}

}  // namespace window
