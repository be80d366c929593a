// The system against Qt Widgets on its offscreen platform, side by side in one process: building,
// drawing and reading out a dialog of N push buttons or check boxes, clicks on one button, and the
// peak memory of a build. Prints one table of medians and their ratio.
#include <cstdio>
#include <iostream>
#include <string>

#include "Alternation.h"
#include "OurSide.h"
#include "PeakMemory.h"
#include "QtSide.h"

namespace {

using peers::ItemKind;
using peers::PeerSide;

constexpr int kCounts[] = {100, 1000, 10000};
constexpr int kClicks = 10000;
constexpr int kMemoryCount = 10000;

// Fewer repetitions where one takes long; odd, so the median is one repetition's time.
int Repetitions(int count) {
  return count >= 10000 ? 9 : count >= 1000 ? 21 : 41;
}

const char* KindName(ItemKind kind) {
  return kind == ItemKind::kPushButton ? "push buttons" : "check boxes";
}

// W1 and W2 of every kind and size.
void AddDialogRows(PeerSide& ours, PeerSide& qt, peers::PeerTable& table) {
  struct Workload {
    const char* name;
    peers::Nanos (PeerSide::*run)(ItemKind, int);
    const char* note;
  };
  const Workload workloads[] = {
      {"W1 build+destroy ", &PeerSide::BuildAndDestroy, "one event-loop pass before destroying"},
      {"W2 show+draw+read ", &PeerSide::ShowDrawRead, "build outside the time"}};
  for (const Workload& workload : workloads) {
    for (const ItemKind kind : {ItemKind::kPushButton, ItemKind::kCheckBox}) {
      for (const int count : kCounts) {
        table.AddTime(std::string(workload.name) + KindName(kind), count,
                      peers::Alternate(
                          Repetitions(count), [&] { return (ours.*workload.run)(kind, count); },
                          [&] { return (qt.*workload.run)(kind, count); }),
                      workload.note);
      }
    }
  }
}

// W3 with the clicks each side handled in its last repetition: modeless and modal, with a user's
// pause and with the presses two ticks apart, as fast as the script plays clicks.
void AddClickRows(PeerSide& ours, PeerSide& qt, peers::PeerTable& table) {
  struct Row {
    const char* name;
    peers::ClickPlan plan;
  };
  constexpr uint32_t kPauseMs = 34;
  const Row rows[] = {{"W3 clicks modeless 34 ms pause", {kClicks, false, kPauseMs}},
                      {"W3 clicks modeless 2 ticks apart", {kClicks, false, 0}},
                      {"W3 clicks modal 34 ms pause", {kClicks, true, kPauseMs}},
                      {"W3 clicks modal 2 ticks apart", {kClicks, true, 0}}};
  for (const Row& row : rows) {
    int64_t oursHandled = 0, qtHandled = 0;
    const auto clicked = [&row](PeerSide& side, int64_t& handled) {
      const peers::ClickRun run = side.Click(row.plan);
      handled = run.handled;
      return run.time;
    };
    const peers::Medians medians = peers::Alternate(
        Repetitions(kClicks), [&] { return clicked(ours, oursHandled); },
        [&] { return clicked(qt, qtHandled); });
    table.AddTime(
        row.name, kClicks, medians,
        "handled: ours " + std::to_string(oursHandled) + ", Qt " + std::to_string(qtHandled));
  }
}

// Each side in its own child, before either exists in this process.
void AddMemoryRow(peers::PeerTable& table) {
  const auto warmUp = [](PeerSide& side) { side.BuildAndDestroy(ItemKind::kPushButton, 100); };
  const auto build = [](PeerSide& side) {
    side.BuildAndDestroy(ItemKind::kPushButton, kMemoryCount);
  };
  const double ours = peers::PeakMiB(&peers::MakeOurSide, warmUp, build);
  const double qt = peers::PeakMiB(&peers::MakeQtSide, warmUp, build);
  table.AddMemory("W1 peak memory push buttons", kMemoryCount, ours, qt,
                  "VmHWM over VmRSS just before, forked child");
}

}  // namespace

int main() {
  peers::PeerTable table;
  AddMemoryRow(table);
  const auto ours = peers::MakeOurSide();
  const auto qt = peers::MakeQtSide();
  AddDialogRows(*ours, *qt, table);
  AddClickRows(*ours, *qt, table);
  table.Print(std::cout);
  std::cout << "Times are medians of alternating repetitions (steady_clock). Qt draws gradients "
               "and smoothed text, the stand-in flat colours and bitmap text.\n";
  return 0;
}
