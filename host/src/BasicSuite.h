// The per-plug-in basic suites: 32 tables of trampolines, each bound to one plug-in slot, so
// every acquisition, allocation and free is attributed to the plug-in whose table was used.
#pragma once

#include <cstddef>

#include <kx/kx_abi.h>

namespace kxhost {

class BasicSuite {
 public:
  static constexpr std::size_t kSlots = 32;

  static const KXBasicSuite* Table(int slot);

  // The host's side of the seven entries, for the plug-in in the slot.
  static KXErr AcquireSuite(int slot, const char* name, int32_t version, const void** suite);
  static KXErr ReleaseSuite(int slot, const char* name, int32_t version);
  static uint8_t IsEqual(const char* a, const char* b);
  static KXErr AllocateBlock(int slot, uint32_t size, void** block);
  static KXErr FreeBlock(int slot, void* block);
  static KXErr ReallocateBlock(int slot, void* block, uint32_t size, void** newBlock);
  static intptr_t Undefined(int slot);
};

}  // namespace kxhost
