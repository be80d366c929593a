// Drawing calls describe themselves in the operation log: the call, the port (kind and serial) and
// the call's own details, built only while the log is on.
#pragma once

#include <string>

#include "core/OpLog.h"
#include "qd/Port.h"
#include "qd/Ports.h"
#include "qd/Rects.h"

namespace qd {

template <class Detail>
void LogDrawing(const char* call, const OpaqueGrafPtr& port, Detail&& detail) {
  core::LogOp([&] { return std::string(call) + " " + DescribePort(port) + " " + detail(); });
}

inline std::string DescribePoint(Point pt) {
  return "(" + std::to_string(pt.v) + ", " + std::to_string(pt.h) + ")";
}

}  // namespace qd
