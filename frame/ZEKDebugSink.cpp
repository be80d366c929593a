#include "frame/ZEKDebugSink.h"

#include <cstdio>
#include <utility>

namespace {

ZEKDebugSink::Writer& Installed() {
  static ZEKDebugSink::Writer writer;
  return writer;
}

}  // namespace

void ZEKDebugSink::Write(std::string_view line) noexcept {
  try {
    if (const Writer& writer = Installed()) {
      writer(line);
      return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  } catch (...) {
    // A diagnostic is never worth a failure of what it reports on.
  }
}

ZEKDebugSink::Writer ZEKDebugSink::Replace(Writer writer) noexcept {
  return std::exchange(Installed(), std::move(writer));
}
