#pragma once

#include <cstddef>
#include <span>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>

#include "frame/NoCopy.h"
#include "handles/PlatformCallbackBoundary.h"
#include "toolkit/core/ryx_LifeGuard.h"

namespace RYX {

// One Carbon handler the toolkit installed, removed when the holder goes (or earlier). The
// handlers' procedures are made into UPPs once and shared by every instance; those UPPs are
// dropped at the context's termination, and by DropUPPs, once no toolkit handler is installed.
class CarbonHandler : public Tessel::NoCopy {
 public:
  CarbonHandler() noexcept = default;
  ~CarbonHandler() { Remove(); }

  // MacError when the platform refuses; nothing is installed then.
  void Install(EventTargetRef target, EventHandlerProcPtr proc,
               std::span<const EventTypeSpec> kinds, void* userData);
  void Remove() noexcept;

  // Disposes the shared UPPs unless a toolkit handler is installed; true when none is left.
  static bool DropUPPs() noexcept;
  static std::size_t InstalledCount() noexcept;

 private:
  static EventHandlerUPP UPPFor(EventHandlerProcPtr proc);

  EventHandlerRef ref_ = nullptr;
};

// The body of a toolkit handler of an object watched through lifetime: what the body throws
// becomes neutral, and once the body destroyed the object the answer is noErr, so the platform
// does nothing more with the event for it.
template <typename Body>
OSStatus RunToolkitHandler(Lifetime& lifetime, OSStatus neutral, Body&& body) noexcept {
  LifeGuard alive(lifetime);
  const OSStatus result = RunPlatformCallback<OSStatus>(neutral, std::forward<Body>(body));
  return alive.IsAlive() ? result : noErr;
}

}  // namespace RYX
