/*
 * Turns calls that reach a slot with nothing behind it into recorded violations.
 * RecordUnimplemented serves the per-slot recorders that FillUnimplemented puts into tables, while
 * PoisonedSlot hands out one shared entry for whole dead blocks. Both run inside HostEntry, which
 * supplies the HostCore, and file the violation against core.Receiver().
 */
#include "SlotRecorders.h"

#include <iterator>
#include <string>

#include <kx/gm_suites.h>
#include <kx/kx_suites.h>
#include <kx/ov_suites.h>
#include <kx/zek_host_abi.h>

#include "HostCore.h"

namespace kxhost {

namespace {

// Indexed by HostSuiteId.
constexpr SuiteName kSuiteNames[] = {
    {KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION},
    {KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION},
    {KX_ACCESS_SUITE, 3},
    {KX_PLUGINS_SUITE, 4},
    {KX_ADAPTERS_SUITE, 3},
    {KX_MAC_RESOURCE_CHAIN_SUITE, 1},
    {KGM_SUITE, 2000},
    {KGM_PORT_SUITE, 1001},
    {KGM_DRAW_SUITE, 1001},
    {ZEK_HOST_WINDOW_SUITE, 1},
    {KX_PLUGINS_SUITE, 5},
    {KX_FILES_SUITE, 3},
    {KX_FILES_SUITE, 4},
    {OV_DATA_FILTER_SUITE, 2},
    {OV_GLOSA_SUITE, 1},
    {OV_GLOSA_DICTIONARY_SUITE, 1},
    {GLOSA_HOST_INIT_SUITE, 1},
};
// An enumerator added after kGlosaHostInit1 needs both a new row and a new name here. Only the
// number of rows is checked, not their order.
static_assert(std::size(kSuiteNames) == static_cast<std::size_t>(HostSuiteId::kGlosaHostInit1) + 1);

// One function fills every poisoned slot, so the text cannot say which suite or slot was called.
intptr_t PoisonedSlotEntry() {
  return HostEntry<intptr_t>(0, [](HostCore& core) {
    core.Violate(ViolationKind::kPoisonedCall, core.Receiver(),
                 "call through a freed suite table or a misplaced procs block");
    return intptr_t{0};
  });
}

}  // namespace

const SuiteName& NameOf(HostSuiteId suite) {
  return kSuiteNames[static_cast<std::size_t>(suite)];
}

void RecordUnimplemented(HostSuiteId suite, std::size_t slot) {
  HostEntry<int>(0, [&](HostCore& core) {
    const SuiteName& name = NameOf(suite);
    // For kFiles4 (row 12) and slot 2 the text ends in ", 4, 2)"; slots count from 0.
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
