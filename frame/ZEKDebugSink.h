#pragma once

#include <functional>
#include <string_view>

// Where the system's diagnostic lines go: the standard error stream, unless a writer is installed
// (tests capture the lines through one).
class ZEKDebugSink {
 public:
  using Writer = std::function<void(std::string_view line)>;

  // Writes one line; a writer that throws loses the line, never the caller.
  static void Write(std::string_view line) noexcept;
  // Installs the writer (an empty one goes back to the standard error stream) and answers the one
  // it replaces.
  static Writer Replace(Writer writer) noexcept;
};
