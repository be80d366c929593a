#include "SlotRecorders.h"

#include <string>

#include <kx/kx_suites.h>

#include "HostCore.h"

namespace kxhost {

namespace {

struct SuiteName {
  const char* name;
  int32_t version;
};

// Indexed by HostSuiteId.
constexpr SuiteName kSuiteNames[] = {
    {KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION},
    {KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION},
};

intptr_t PoisonedSlotEntry() {
  return HostEntry<intptr_t>(0, [](HostCore& core) {
    core.Violate(ViolationKind::kPoisonedCall, core.Receiver(),
                 "call through a freed suite table or a misplaced procs block");
    return intptr_t{0};
  });
}

}  // namespace

void RecordUnimplemented(HostSuiteId suite, std::size_t slot) {
  HostEntry<int>(0, [&](HostCore& core) {
    const SuiteName& name = kSuiteNames[static_cast<std::size_t>(suite)];
    core.Violate(ViolationKind::kUnimplementedSlot, core.Receiver(),
                 "unimplemented host slot (" + std::string(name.name) + ", " +
                     std::to_string(name.version) + ", " + std::to_string(slot) + ")");
    return 0;
  });
}

KXProc PoisonedSlot() {
  return reinterpret_cast<KXProc>(&PoisonedSlotEntry);
}

}  // namespace kxhost
