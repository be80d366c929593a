// Loading Navigation Services, their default options, procedures and replies.
#include <cstring>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "mac/Gestalt.h"
#include "mac/MacErrors.h"
#include "mac/Navigation.h"
#include "nav/NavUpps.h"

namespace {

// The Appearance Manager version from which the service exists.
constexpr SInt32 kFirstVersionWithNavigation = 0x0101;

// A failed Gestalt query counts as unavailable whatever it left in version, because noErr is
// tested before the number is compared.
bool Available() {
  SInt32 version = 0;
  return Gestalt(FourCC("apvr"), &version) == noErr && version >= kFirstVersionWithNavigation;
}

}  // namespace

// Availability is tested before the injected failure, so without the service the call reports and
// answers paramErr, and the injection is not consulted. The state is a flag, not a count: after
// two loads a single NavUnload leaves it unloaded.
OSErr NavLoad() {
  if (!Available()) {
    core::Report({"NavLoad", core::kBadArgument, {}, 0, "Navigation Services unavailable"});
    return paramErr;
  }
  if (const auto injected = core::InjectedFailure(sim::Api::NavLoad, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  core::TheWorld().nav.loaded = true;
  return noErr;
}

OSErr NavUnload() {
  bool& loaded = core::TheWorld().nav.loaded;
  // An unload without a load is reported but still answers noErr, so callers cannot detect the
  // imbalance from the result.
  if (!loaded) core::Report({"NavUnload", core::kUnbalanced, {}, 0, "not loaded"});
  loaded = false;
  return noErr;
}

OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions) {
  if (!core::Given(dialogOptions, "NavGetDefaultDialogOptions")) return paramErr;
  if (const auto injected =
          core::InjectedFailure(sim::Api::NavGetDefaultDialogOptions, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  // Clearing must come first: the flags and location set below would be wiped otherwise, and every
  // other field is left at zero.
  std::memset(dialogOptions, 0, sizeof *dialogOptions);
  dialogOptions->dialogOptionFlags = kNavAllowPreviews | kNavAllowMultipleFiles;
  dialogOptions->location = {-1, -1};
  return noErr;
}

NavEventUPP NewNavEventUPP(NavEventProcPtr userRoutine) {
  return reinterpret_cast<NavEventUPP>(nav::EventUpp::New(userRoutine, "NewNavEventUPP"));
}

void DisposeNavEventUPP(NavEventUPP userUPP) {
  nav::EventUpp::DisposeReference(userUPP, "DisposeNavEventUPP");
}

NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr userRoutine) {
  return reinterpret_cast<NavObjectFilterUPP>(
      nav::FilterUpp::New(userRoutine, "NewNavObjectFilterUPP"));
}

void DisposeNavObjectFilterUPP(NavObjectFilterUPP userUPP) {
  nav::FilterUpp::DisposeReference(userUPP, "DisposeNavObjectFilterUPP");
}

OSErr NavDisposeReply(NavReplyRecord* reply) {
  if (!core::Given(reply, "NavDisposeReply")) return paramErr;
  // The reply is marked invalid even when disposing the selection fails; the caller still receives
  // that error.
  const OSErr disposed = AEDisposeDesc(&reply->selection);
  reply->validRecord = false;
  return disposed;
}
