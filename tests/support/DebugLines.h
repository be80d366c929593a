// The system's diagnostic lines, captured while this lives instead of going to standard error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/ZEKDebugSink.h"

class DebugLines {
 public:
  DebugLines()
      : previous_(
            ZEKDebugSink::Replace([this](std::string_view line) { lines_.emplace_back(line); })) {}
  ~DebugLines() { ZEKDebugSink::Replace(std::move(previous_)); }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  ZEKDebugSink::Writer previous_;
};
