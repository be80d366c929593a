/*
 * Turns one incoming message into a plug-in run and its outcome into a KXErr.
 */
#include "suites/PluginEntry.h"

#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKPlugin.h"
#include "handles/BoundaryScope.h"

extern "C" KXErr ZEKPluginMain(const char* caller, const char* selector, KXMessageData* message) {
  // Declared first, so it closes only after the message and its error conversion are done.
  ZEKSpace::BoundaryScope scope;
  if (message == nullptr) return kErrParameter;
  return Tessel::ReturnErrorCode([&] { ZEKPlugin::RunMessage(caller, selector, message); });
}
