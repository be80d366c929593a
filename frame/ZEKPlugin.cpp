/*
 * Turns host messages into calls on the context. HandleMessage notes the basic suite, runs the
 * host's own two messages itself and leaves the others to StandardPlugin. Start-up and reload
 * write the context's address into the message's globals, which shutdown and unload overwrite
 * after resetting the Glosa state.
 */
#include "frame/ZEKPlugin.h"

#include <cstring>

#include "frame/ErrorCodes.h"
#include "frame/GlosaStrings.h"
#include "frame/ZEKContext.h"

namespace {

struct HostRoute {
  const char* selector;
  KXErr (ZEKContext::*run)();
};

// The host's own messages, told apart byte for byte without the basic suite, which they may lack.
constexpr const char* kHostCaller = "ZEK Host";
constexpr HostRoute kHostRoutes[] = {
    {"ZEK Ending", &ZEKContext::OnEnding},
    {"ZEK Started", &ZEKContext::OnStarted},
};

uintptr_t ContextWord() {
  return reinterpret_cast<uintptr_t>(ZEKContext::Get());
}

}  // namespace

void ZEKPlugin::RunMessage(const char* caller, const char* selector, KXMessageData* message) {
  ZEKPlugin plugin;
  plugin.HandleMessage(caller, selector, message);
}

int ZEKPlugin::HandleMessage(const char* caller, const char* selector, KXMessageData* message) {
  // Noted before any routing, since the context acquires and releases its host suites through this
  // pointer.
  ownBasic_ = message->basic;
  if (caller != nullptr && selector != nullptr && std::strcmp(caller, kHostCaller) == 0) {
    for (const HostRoute& route : kHostRoutes) {
      // A selector from the host that is not in the table falls through to StandardPlugin.
      if (std::strcmp(selector, route.selector) != 0) continue;
      // Without a context the message still counts as handled.
      if (ZEKContext* context = ZEKContext::Get()) (context->*route.run)();
      return 1;
    }
  }
  return StandardPlugin::HandleMessage(caller, selector, message);
}

void ZEKPlugin::OnStartup(KXMessageData* message) {
  message->globals = ContextWord();
}

// The next start-up or reload tries every dictionary again.
void ZEKPlugin::OnShutdown(KXMessageData* message) {
  ZEKSpace::ResetGlosaState();
  message->globals = 0;
}

void ZEKPlugin::OnAbout(KXMessageData*) {
  if (ZEKContext* context = ZEKContext::Get()) context->ShowAbout();
}

void ZEKPlugin::OnReload(KXMessageData* message) {
  message->globals = ContextWord();
}

void ZEKPlugin::OnUnload(KXMessageData* message) {
  ZEKSpace::ResetGlosaState();
  message->globals = kUnloadedMarker;
}
