// A finding: what went wrong is printed, and the abort makes libFuzzer keep the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

[[noreturn]] inline void FailSequence(std::string_view what) {
  std::fprintf(stderr, "SuiteSequence: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
