// Drawing calls describe themselves in the operation log: the call, the port (kind and serial) and
// the call's own details, built only while the log is on.
#pragma once

#include <string>
#include <string_view>

#include "core/OpLog.h"
#include "qd/Port.h"
#include "qd/Ports.h"
#include "qd/Rects.h"

namespace qd {

template <class Detail>
void LogDrawing(const char* call, const OpaqueGrafPtr& port, Detail&& detail) {
  core::LogOp([&] { return std::string(call) + " " + DescribePort(port) + " " + detail(); });
}

// Printable ASCII as it is, every other byte as \xNN.
inline std::string PrintableBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += c;
    } else {
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return out;
}

inline std::string DescribePoint(Point pt) {
  return "(" + std::to_string(pt.v) + ", " + std::to_string(pt.h) + ")";
}

}  // namespace qd
