#include "core/OpLog.h"

#include <cstdint>

#include "core/OpLogState.h"
#include "core/World.h"

namespace core {

namespace {

struct OpLogState {
  uint64_t generation = 0;
  bool on = false;
  std::vector<std::string> entries;
};

// The log of the current world: a world of another generation finds it reset.
OpLogState& Log() {
  static OpLogState state;
  const uint64_t generation = TheWorld().Generation();
  if (state.generation != generation) state = {generation, false, {}};
  return state;
}

}  // namespace

std::vector<std::string>* OpLogSink() {
  OpLogState& state = Log();
  return state.on ? &state.entries : nullptr;
}

void SetOpLogOn(bool on) {
  Log().on = on;
}

std::vector<std::string>& OpLogEntries() {
  return Log().entries;
}

}  // namespace core
