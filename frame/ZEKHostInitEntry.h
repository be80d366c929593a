#pragma once

#include <cstddef>

#include <kx/zek_host_abi.h>

#include "frame/ExtensibleHostProvidedSuite.h"

// An entry of the host's "ZEK Host Init Suite" when the acquired version has it (versions 1 to 3
// have 7, 8 and 9 entries: nothing past them is read) and the host filled it; null otherwise,
// also when the host offers no init suite.
template <typename Proc>
Proc HostInitEntry(Proc ZEKHostInitSuite::*entry) {
  const ExtensibleHostProvidedSuite* suite = ExtensibleHostProvidedSuite::GetInstance();
  if (suite == nullptr || suite->Table() == nullptr) return nullptr;
  const ZEKHostInitSuite& table = *suite->Table();
  const std::ptrdiff_t offset =
      reinterpret_cast<const char*>(&(table.*entry)) - reinterpret_cast<const char*>(&table);
  const std::ptrdiff_t entries = 6 + suite->Version();
  if (offset / static_cast<std::ptrdiff_t>(sizeof(KXProc)) >= entries) return nullptr;
  return table.*entry;
}
