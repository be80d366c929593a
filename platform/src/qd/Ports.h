// Finding ports, making them current, and reaching their pixels.
#pragma once

#include <cstdint>
#include <string>

#include "mac/QuickDraw.h"
#include "qd/Port.h"

namespace qd {

// The live port (the world's own port, a free port, a GWorld or a window's port) behind a
// reference; misuse of api otherwise.
OpaqueGrafPtr* VerifyPort(const void* port, const char* api);

// The current port's state; the current port is always live.
PortState& Current();
OpaqueGrafPtr& CurrentPort();

// Makes a port current for SetPort and SetGWorld. A disposed port is ignored and counted (savers
// may restore a port disposed inside their scope); null, unknown and foreign references are
// misuse. Answers whether the port became current.
bool MakeCurrent(CGrafPtr port, const char* api);

// A port of the kind over the bounds, at the main screen's depth, with a store made at first use.
OpaqueGrafPtr* NewPortOver(sim::ObjectKind kind, const Rect& bounds);

// The port's pixels, or null for a port without a store. Ports without a window get their store
// at first use, so the world's own port and free ports cost nothing until drawn into.
PixelStore* PixelsOf(OpaqueGrafPtr& port);

// The port's pixel at local (h, v) as ARGB; 0 outside its bounds or without a store.
uint32_t LocalPixel(OpaqueGrafPtr& port, int h, int v);

// The live port whose pixel map this is (as GetPortBitMapForCopyBits answers it); misuse of api
// otherwise.
OpaqueGrafPtr* PortOfBitMap(const PixMap* bitMap, const char* api);

// "GWorld 2": kind and serial, for the operation log.
std::string DescribePort(const OpaqueGrafPtr& port);

}  // namespace qd
