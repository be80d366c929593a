/*
 * Measures how far a workload lifts resident memory above its level after warm-up. PeakMiB forks,
 * the child builds the side and measures itself through MeasureHere, and one double comes back
 * over a pipe. A result of -1 means that a step failed.
 */
#include "PeakMemory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace peers {
namespace {

// A "Vm...:   1234 kB" line of /proc/self/status, in kB.
long StatusKB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon test makes the key match a whole field name, not just a prefix.
    if (line.compare(0, key.size(), key) == 0 && line[key.size()] == ':')
      return std::stol(line.substr(key.size() + 1));
  }
  return -1;
}

bool ResetHighWaterMark() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear.flush());
}

double MeasureHere(const std::function<std::unique_ptr<PeerSide>()>& makeSide,
                   const std::function<void(PeerSide&)>& warmUp,
                   const std::function<void(PeerSide&)>& workload) {
  const std::unique_ptr<PeerSide> side = makeSide();
  warmUp(*side);
  // The kernel's peak never falls by itself, so a higher one from setup or warm-up would otherwise
  // hide the workload's.
  if (!ResetHighWaterMark()) return -1;
  const long baseline = StatusKB("VmRSS");
  workload(*side);
  const long peak = StatusKB("VmHWM");
  return baseline < 0 || peak < 0 ? -1 : static_cast<double>(peak - baseline) / 1024;
}

}  // namespace

double PeakMiB(const std::function<std::unique_ptr<PeerSide>()>& makeSide,
               const std::function<void(PeerSide&)>& warmUp,
               const std::function<void(PeerSide&)>& workload) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(channel[0]);
    double mib = -1;
    try {
      mib = MeasureHere(makeSide, warmUp, workload);
    } catch (...) {
    }
    const ssize_t written = write(channel[1], &mib, sizeof mib);
    // Skips exit handlers and stream buffers inherited from the parent.
    _exit(written == sizeof mib ? 0 : 1);
  }
  // With this end left open, read would block forever if the child died without writing.
  close(channel[1]);
  double mib = -1;
  if (read(channel[0], &mib, sizeof mib) != sizeof mib) mib = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return mib;
}

}  // namespace peers
