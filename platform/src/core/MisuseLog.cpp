/*
 * Sends each misuse report on its way: the expectations are asked from the newest back until one
 * takes it, the world's log records it either way, and the failure handler hears only of those
 * nobody took. Handler and expectations live in one process-wide record, the log in the current
 * world.
 */
#include "core/MisuseLog.h"

#include "core/World.h"

namespace core {

namespace {

struct Reporting {
  FailureHandler handler;
  std::vector<std::function<bool(const sim::Misuse&)>> expectations;
};

// Never destroyed, so statics that report while the process ends still find it.
Reporting& TheReporting() {
  static auto* reporting = new Reporting;
  return *reporting;
}

}  // namespace

void MisuseLog::Add(const sim::Misuse& misuse, bool expected) {
  all_.push_back(misuse);
  if (!expected) unexpected_.push_back(misuse);
}

std::vector<sim::Misuse> MisuseLog::UnexpectedSinceCheckpoint() const {
  // The checkpoint is an earlier size of unexpected_, which only grows, so the start never lies
  // past the end.
  return {unexpected_.begin() + static_cast<std::ptrdiff_t>(checkpoint_), unexpected_.end()};
}

void Report(const sim::Misuse& misuse) {
  Reporting& reporting = TheReporting();
  bool expected = false;
  for (auto it = reporting.expectations.rbegin(); it != reporting.expectations.rend() && !expected;
       ++it) {
    expected = (*it)(misuse);
  }
  // Logged before the handler runs, so the report is on record whatever the handler does.
  TheWorld().Misuses().Add(misuse, expected);
  if (!expected && reporting.handler) reporting.handler(misuse);
}

void ReportAbout(const char* api, const char* what, const Object& object, std::string detail) {
  Report({api, what, std::string(sim::KindName(object.header.kind)), object.header.serial,
          std::move(detail)});
}

FailureHandler SetFailureHandler(FailureHandler handler) {
  FailureHandler previous = std::move(TheReporting().handler);
  TheReporting().handler = std::move(handler);
  return previous;
}

void PushExpectation(std::function<bool(const sim::Misuse&)> taker) {
  TheReporting().expectations.push_back(std::move(taker));
}

void PopExpectation() {
  // Popping with nothing pushed does nothing.
  if (!TheReporting().expectations.empty()) TheReporting().expectations.pop_back();
}

}  // namespace core

namespace sim {

// For kind Window, serial 2 and detail "x" the line ends in " of Window 2 (x)". An empty kind
// leaves out the serial too.
std::string Describe(const Misuse& misuse) {
  std::string line = misuse.api + ": " + misuse.what;
  if (!misuse.kind.empty()) line += " of " + misuse.kind + " " + std::to_string(misuse.serial);
  if (!misuse.detail.empty()) line += " (" + misuse.detail + ")";
  return line;
}

}  // namespace sim
