// C entries that stand in unimplemented host slots and freed or misplaced tables: each call is
// recorded as a violation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include <kx/kx_abi.h>
#include <kxhost/HostErrors.h>

namespace kxhost {

// The host suites whose tables have unimplemented or recorded slots.
enum class HostSuiteId : uint8_t {
  kSuites2,
  kStrings2,
  kAccess3,
  kPlugins4,
  kAdapters3,
  kResourceChain1,
  kGraphicsManager2000,
  kGraphicsPort1001,
  kGraphicsDraw1001,
  kHostWindow1,
  kPlugins5,
  kFiles3,
  kFiles4,
  kDataFilter2,
  kGlosa1,
  kGlosaDictionary1,
  kGlosaHostInit1,
};

struct SuiteName {
  const char* name;
  int32_t version;
};
const SuiteName& NameOf(HostSuiteId suite);

void RecordUnimplemented(HostSuiteId suite, std::size_t slot);

// Answers '!IMP'; the wider return type still reads as a KXErr.
template <HostSuiteId Suite, std::size_t Slot>
intptr_t UnimplementedSlot() {
  RecordUnimplemented(Suite, Slot);
  return kErrUnimplemented;
}

// Sets every null slot of a table struct to its recorder.
template <HostSuiteId Suite, typename Table>
void FillUnimplemented(Table& table) {
  static_assert(sizeof(Table) % sizeof(KXProc) == 0);
  auto* slots = reinterpret_cast<unsigned char*>(&table);
  [&]<std::size_t... Slot>(std::index_sequence<Slot...>) {
    auto fill = [slots](std::size_t slot, KXProc recorder) {
      KXProc current;
      std::memcpy(&current, slots + slot * sizeof(KXProc), sizeof(KXProc));
      if (!current) std::memcpy(slots + slot * sizeof(KXProc), &recorder, sizeof(KXProc));
    };
    (fill(Slot, reinterpret_cast<KXProc>(&UnimplementedSlot<Suite, Slot>)), ...);
  }
  (std::make_index_sequence<sizeof(Table) / sizeof(KXProc)>{});
}

// What fills the slots of freed suite tables and misplaced procs blocks; answers 0.
KXProc PoisonedSlot();

}  // namespace kxhost
