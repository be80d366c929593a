/*
 * Compares live object counts taken at construction with those at the time of printing, so the
 * balance has to be made after start-up and printed after shutdown.
 */
#include "StandInBalance.h"

#include <cstdio>
#include <string_view>

StandInBalance::StandInBalance(std::initializer_list<sim::ObjectKind> kinds) : kinds_(kinds) {
  for (const sim::ObjectKind kind : kinds_)
    baseline_.push_back(sim::LiveCount(kind));
}

bool StandInBalance::Print(const char* what) const {
  bool balanced = true;
  // baseline_ was filled in the order of kinds_, so one index serves both.
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    const std::size_t after = sim::LiveCount(kinds_[i]);
    if (after == baseline_[i]) continue;
    balanced = false;
    const std::string_view name = sim::KindName(kinds_[i]);
    std::printf("stand-in %.*s objects: %zu after start-up, %zu after shutdown\n",
                static_cast<int>(name.size()), name.data(), baseline_[i], after);
  }
  std::printf("stand-in %s after shutdown: %s\n", what,
              balanced ? "as after start-up" : "NOT clean");
  return balanced;
}
