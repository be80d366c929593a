/*
 * Exposes the world's misuse log, and lets a scoped object claim the misuses it expects and report
 * when none came.
 */
#include "sim/Misuse.h"

#include "core/MisuseLog.h"
#include "core/World.h"

namespace sim {

FailureHandler SetFailureHandler(FailureHandler handler) {
  return core::SetFailureHandler(std::move(handler));
}

const std::vector<Misuse>& Misuses() {
  return core::TheWorld().Misuses().All();
}

ExpectMisuse::ExpectMisuse(std::string api, std::string what)
    : api_(std::move(api)), what_(std::move(what)) {
  // The callback captures this, so the object must stay at its address until its destructor pops
  // the expectation.
  core::PushExpectation([this](const Misuse& misuse) { return Take(misuse); });
}

ExpectMisuse::~ExpectMisuse() {
  // Popped before the report below, so this expectation cannot catch the notice of its own
  // failure.
  core::PopExpectation();
  if (!caught_.empty()) return;
  core::Report({api_.empty() ? "ExpectMisuse" : api_,
                core::kExpectedMisuseMissing,
                {},
                0,
                what_.empty() ? "any misuse" : what_});
}

bool ExpectMisuse::Take(const Misuse& misuse) {
  // An empty api_ or what_ matches any value; with both empty, every misuse offered is taken.
  if (!api_.empty() && misuse.api != api_) return false;
  if (!what_.empty() && misuse.what != what_) return false;
  caught_.push_back(misuse);
  return true;
}

}  // namespace sim
