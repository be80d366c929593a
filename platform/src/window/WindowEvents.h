// 'wind' events the window manager sends to a window's target, with the window as direct object.
#pragma once

#include "events/CarbonEvent.h"
#include "window/WindowRecord.h"

namespace window {

class WindowEvent : public events::ScopedEvent {
 public:
  WindowEvent(OpaqueWindowPtr& window, UInt32 kind);
  // Through the window's handlers, class handler and standard handler, then the application's.
  // A window disposed before the event goes out gets nothing: eventNotHandledErr.
  OSStatus Send();

 private:
  OpaqueWindowPtr* window_;
};

// Sends a window event without parameters.
OSStatus SendWindowEvent(OpaqueWindowPtr& window, UInt32 kind);

// The 'attr' bits of the bounds events.
inline constexpr UInt32 kBoundsChangeUserDrag = 1;
inline constexpr UInt32 kBoundsChangeUserResize = 2;
inline constexpr UInt32 kBoundsChangeSizeChanged = 4;
inline constexpr UInt32 kBoundsChangeOriginChanged = 8;

// 'wind' 26 with 'attr', 'orct' and 'crct' (content bounds): 'crct' as the handlers left it.
Rect SendBoundsChanging(OpaqueWindowPtr& window, UInt32 attributes, const Rect& original,
                        const Rect& proposed);
// 'wind' 27 with the same parameters, once the change is made.
void SendBoundsChanged(OpaqueWindowPtr& window, UInt32 attributes, const Rect& original,
                       const Rect& current);
// 'wind' 27 for a change the program made, with 'attr' kBoundsChangeSizeChanged and
// kBoundsChangeOriginChanged as they apply; nothing when the bounds stayed as they were.
void SendBoundsChangedBetween(OpaqueWindowPtr& window, const Rect& original, const Rect& current);

}  // namespace window
