// The world's optional operation log: drawing, invalidation and theme calls describe themselves
// here while a test has the log on. Describing costs nothing while it is off.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {

// The log's entries, or null while the log is off.
std::vector<std::string>* OpLogSink();

template <class Describe>
void LogOp(Describe&& describe) {
  if (std::vector<std::string>* sink = OpLogSink())
    sink->push_back(std::forward<Describe>(describe)());
}

}  // namespace core
