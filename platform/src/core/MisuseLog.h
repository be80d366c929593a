// Sending misuse reports: to the innermost expectation that takes them, else to the failure
// handler; every report also goes to the world's list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "world/Misuse.h"

namespace core {

// The kinds of misuse, as reports name them.
inline constexpr const char* kNullReference = "null reference";
inline constexpr const char* kUnknownReference = "unknown reference";
inline constexpr const char* kWrongKind = "wrong kind";
inline constexpr const char* kUseAfterDispose = "use after dispose";
inline constexpr const char* kOverRelease = "over-release";
inline constexpr const char* kDoubleDispose = "double dispose";
inline constexpr const char* kBadArgument = "bad argument";
inline constexpr const char* kUnbalanced = "unbalanced pair";
inline constexpr const char* kLeak = "leak";
inline constexpr const char* kFaultNeverFired = "fault never fired";
inline constexpr const char* kAnswerUnused = "answer left unused";
inline constexpr const char* kExpectedMisuseMissing = "expected misuse missing";

// The reports of one world.
class MisuseLog {
 public:
  void Add(const sim::Misuse& misuse, bool expected);
  const std::vector<sim::Misuse>& All() const { return all_; }
  // Unexpected reports since the last checkpoint.
  std::vector<sim::Misuse> UnexpectedSinceCheckpoint() const;
  void Checkpoint() { checkpoint_ = unexpected_.size(); }

 private:
  std::vector<sim::Misuse> all_;
  std::vector<sim::Misuse> unexpected_;
  std::size_t checkpoint_ = 0;
};

void Report(const sim::Misuse& misuse);
// A report about an object names its kind and serial, never its address.
void ReportAbout(const char* api, const char* what, const Object& object, std::string detail = {});

// These carry over Reset: the handler belongs to the test harness and scopes to the test.
using FailureHandler = std::function<void(const sim::Misuse&)>;
FailureHandler SetFailureHandler(FailureHandler handler);
// A taker answers true when it takes the report. Scopes end innermost first.
void PushExpectation(std::function<bool(const sim::Misuse&)> taker);
void PopExpectation();

}  // namespace core
