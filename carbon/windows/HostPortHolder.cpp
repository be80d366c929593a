/*
 * Takes and gives back the host's drawing tokens, one for each holder or a single one for the
 * process. The host's procedures are looked up again at each step, so without a context at release
 * time no call is made.
 */
#include "carbon/windows/HostPortHolder.h"

#include "frame/ZEKContext.h"

namespace {

KXHostToken globalToken = nullptr;

// The host's token procedures; both null without a context.
ZEKHostPortProcs PortProcs() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetHostPortProcs() : ZEKHostPortProcs{};
}

// A refused token is no token.
void MakeToken(const ZEKHostPortProcs& procs, KXPluginRef plugin, KXHostToken& token) {
  // For the global token the reset also means that a later acquire tries again.
  if (procs.make(plugin, &token) != 0) token = nullptr;
}

}  // namespace

HostPortHolder::HostPortHolder(KXPluginRef plugin) {
  const ZEKHostPortProcs procs = PortProcs();
  if (procs.make != nullptr) MakeToken(procs, plugin, token_);
}

HostPortHolder::~HostPortHolder() {
  const ZEKHostPortProcs procs = PortProcs();
  if (procs.release != nullptr) procs.release(token_);
}

void AcquireGlobalHostPort(KXPluginRef plugin) {
  const ZEKHostPortProcs procs = PortProcs();
  // Acquires are not counted: a second one keeps the first token, whichever plug-in asks, and one
  // release ends it.
  if (procs.make != nullptr && globalToken == nullptr) MakeToken(procs, plugin, globalToken);
}

void ReleaseGlobalHostPort() {
  const ZEKHostPortProcs procs = PortProcs();
  if (procs.release == nullptr || globalToken == nullptr) return;
  procs.release(globalToken);
  globalToken = nullptr;
}
