#pragma once

#include <kx/kx_abi.h>
#include <kx/kx_suites.h>

#include "frame/NoCopy.h"

// Holds the host's drawing token for a plug-in around a call into one of its procedures. Without
// the host's make-token procedure no token is taken; the release procedure is called at the end
// whenever the host offers it.
class HostPortHolder : public Tessel::NoCopy {
 public:
  explicit HostPortHolder(KXPluginRef plugin);
  ~HostPortHolder();

 private:
  KXHostToken token_ = nullptr;
};

// The one process-wide token: taken once for a plug-in, kept until released.
void AcquireGlobalHostPort(KXPluginRef plugin);
void ReleaseGlobalHostPort();
