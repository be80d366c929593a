// Timing both sides in alternation, repetition by repetition, so that the machine's drift within a
// run falls on both alike, and the table of medians and ratios.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PeerSide.h"

namespace peers {

struct Medians {
  double ours = 0;
  double qt = 0;
};

// One untimed warm-up of each, then the given repetitions in the order ours, Qt, Qt, ours, ...;
// the medians are in milliseconds.
Medians Alternate(int repetitions, const std::function<Nanos()>& ours,
                  const std::function<Nanos()>& qt);

class PeerTable {
 public:
  // A row in milliseconds; note says what the row measures beyond its name.
  void AddTime(const std::string& workload, int count, const Medians& medians,
               const std::string& note = {});
  void AddMemory(const std::string& workload, int count, double oursMiB, double qtMiB,
                 const std::string& note);
  void Print(std::ostream& out) const;

 private:
  struct Row {
    std::string workload;
    int count;
    double ours, qt;
    std::string unit, note;
  };
  std::vector<Row> rows_;
};

}  // namespace peers
