// Finding ports and making them current.
#pragma once

#include "mac/QuickDraw.h"
#include "qd/Port.h"

namespace qd {

// The live port (the world's own port or a GWorld) behind a reference; misuse of api otherwise.
OpaqueGrafPtr* VerifyPort(const void* port, const char* api);

// The current port's state; the current port is always live.
PortState& Current();

// Makes a port current for SetPort and SetGWorld. A disposed port is ignored and counted (savers
// may restore a port disposed inside their scope); null, unknown and foreign references are
// misuse. Answers whether the port became current.
bool MakeCurrent(CGrafPtr port, const char* api);

}  // namespace qd
