// Whether a session left the stand-in's objects of some kinds as it found them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <sim/sim.h>

class StandInBalance {
 public:
  // Counts the live objects of the kinds now, as the baseline.
  explicit StandInBalance(std::initializer_list<sim::ObjectKind> kinds);

  // Says whether every kind is back at its baseline count, naming those that are not; what names
  // the kinds in the verdict.
  bool Print(const char* what) const;

 private:
  std::vector<sim::ObjectKind> kinds_;
  std::vector<std::size_t> baseline_;
};
