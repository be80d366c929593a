/*
 * Reduces two timed workloads to a pair of medians and lays such pairs out as text rows with their
 * ratio. Alternate runs both callables and keeps their times in milliseconds; PeerTable stores
 * time and memory rows in the order they are added, and Print formats them on demand without
 * changing them.
 */
#include "Alternation.h"

#include <algorithm>
#include <cstdio>

namespace peers {
namespace {

double Milliseconds(Nanos time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// Sorts its own copy and needs at least one value. An even count averages the middle two: 4, 1, 3,
// 2 gives 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

Medians Alternate(int repetitions, const std::function<Nanos()>& ours,
                  const std::function<Nanos()>& qt) {
  // These results are dropped, which keeps first-call costs out of the medians.
  ours();
  qt();
  std::vector<double> oursTimes, qtTimes;
  for (int i = 0; i < repetitions; ++i) {
    if (i % 2 == 0) {
      oursTimes.push_back(Milliseconds(ours()));
      qtTimes.push_back(Milliseconds(qt()));
    } else {
      qtTimes.push_back(Milliseconds(qt()));
      oursTimes.push_back(Milliseconds(ours()));
    }
  }
  return {Median(oursTimes), Median(qtTimes)};
}

void PeerTable::AddTime(const std::string& workload, int count, const Medians& medians,
                        const std::string& note) {
  rows_.push_back({workload, count, medians.ours, medians.qt, "ms", note});
}

void PeerTable::AddMemory(const std::string& workload, int count, double oursMiB, double qtMiB,
                          const std::string& note) {
  rows_.push_back({workload, count, oursMiB, qtMiB, "MiB", note});
}

void PeerTable::Print(std::ostream& out) const {
  char line[256];
  std::snprintf(line, sizeof line, "%-32s %6s %12s %12s %8s  %s\n", "workload", "N", "ours", "Qt",
                "ours/Qt", "");
  out << line;
  for (const Row& row : rows_) {
    // A Qt figure of zero or below prints 0.00x, which avoids a meaningless division.
    std::snprintf(line, sizeof line, "%-32s %6d %9.3f %-3s%9.3f %-3s%7.2fx  %s\n",
                  row.workload.c_str(), row.count, row.ours, row.unit.c_str(), row.qt,
                  row.unit.c_str(), row.qt > 0 ? row.ours / row.qt : 0.0, row.note.c_str());
    out << line;
  }
}

}  // namespace peers
