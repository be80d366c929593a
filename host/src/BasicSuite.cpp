/*
 * Serves the basic suite through one table per plug-in slot, whose trampolines pass their slot
 * number to the shared BasicSuite functions. Each of those, except the string comparison, finds
 * the slot's plug-in in the host core and then works on the core's suite registry, acquisition
 * balance and block tracker. Acquire, release and the block calls ask the core for an injected
 * error first, so a test can make them fail before they have any effect. Misuse such as a double
 * free is recorded as a violation and also answered with an error code.
 */
#include "BasicSuite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

// The table's entries are plain C function pointers with no context argument, so the slot is
// compiled in: every value of Slot yields its own set of functions.
template <int Slot>
struct BasicTrampolines {
  static KXErr Acquire(const char* name, int32_t version, const void** suite) {
    return BasicSuite::AcquireSuite(Slot, name, version, suite);
  }
  static KXErr Release(const char* name, int32_t version) {
    return BasicSuite::ReleaseSuite(Slot, name, version);
  }
  static KXErr Allocate(uint32_t size, void** block) {
    return BasicSuite::AllocateBlock(Slot, size, block);
  }
  static KXErr Free(void* block) { return BasicSuite::FreeBlock(Slot, block); }
  static KXErr Reallocate(void* block, uint32_t size, void** newBlock) {
    return BasicSuite::ReallocateBlock(Slot, block, size, newBlock);
  }
  static intptr_t Undefined() { return BasicSuite::Undefined(Slot); }

  // The initialiser is positional, so this order must match the member order of KXBasicSuite.
  static KXBasicSuite Make() {
    return {&Acquire,
            &Release,
            &BasicSuite::IsEqual,
            &Allocate,
            &Free,
            &Reallocate,
            reinterpret_cast<KXProc>(&Undefined)};
  }
};

// Expands the index sequence so that element i holds the trampolines for slot i; Table relies on
// that match when it indexes the array.
template <std::size_t... Slot>
std::array<KXBasicSuite, sizeof...(Slot)> MakeTables(std::index_sequence<Slot...>) {
  return {BasicTrampolines<static_cast<int>(Slot)>::Make()...};
}

const std::array<KXBasicSuite, BasicSuite::kSlots>& Tables() {
  static const auto tables = MakeTables(std::make_index_sequence<BasicSuite::kSlots>{});
  return tables;
}

// Runs a basic entry for the plug-in in the slot; 'hPlg' when the slot has none in this host.
template <typename Body>
KXErr ForSlot(int slot, Body&& body) {
  return HostEntry<KXErr>(kErrPlugin, [&](HostCore& core) {
    // The lookup happens on every call, so a table whose slot holds no plug-in answers an error
    // and body never sees a null plug-in.
    KXPlugin* plugin = core.plugins.BySlot(slot);
    return plugin ? body(core, *plugin) : kErrPlugin;
  });
}

std::string Named(const KXPlugin& plugin) {
  return "'" + plugin.config.name + "'";
}

// Records the free of a pointer that is no live block and answers 'hBlk'.
KXErr BadFree(HostCore& core, KXPlugin& plugin, const void* block) {
  // A quarantined address is not handed back to the allocator while the tracker lives, so no newer
  // block can share it and kFreed reliably means a second free.
  bool twice = core.blocks.StandingOf(block) == BlockTracker::Standing::kFreed;
  core.Violate(twice ? ViolationKind::kDoubleFree : ViolationKind::kForeignFree, &plugin,
               Named(plugin) + " freed " + core.blocks.Describe(block));
  return kErrBlock;
}

// A block that the registry knows as registered gets its slots overwritten with the poisoned
// entry, so a later call through it lands there; other blocks get only the fill pattern.
void Quarantine(HostCore& core, void* block) {
  core.blocks.Quarantine(block, core.registry.IsRegisteredBlock(block) ? PoisonedSlot() : nullptr);
}

}  // namespace

const KXBasicSuite* BasicSuite::Table(int slot) {
  // The negative test comes first because the cast would turn -1 into a huge unsigned value.
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) return nullptr;
  return &Tables()[static_cast<std::size_t>(slot)];
}

KXErr BasicSuite::AcquireSuite(int slot, const char* name, int32_t version, const void** suite) {
  return ForSlot(slot, [&](HostCore& core, KXPlugin& plugin) {
    // An injected error returns before the suite pointer is written and before the request is
    // recorded.
    if (KXErr injected = core.Check(HostCall::kAcquireSuite, &plugin, name, version))
      return injected;
    if (!name || !suite) return kErrArgument;
    SuiteRegistry::Resolution found = core.registry.Resolve(name, version, core.blocks);
    // A failed lookup writes null to the caller's pointer and is still recorded with its result,
    // but only a successful one enters the balance, so nothing has to be released after a failure.
    KXErr result = found.table ? 0 : kErrSuiteNotFound;
    *suite = found.table;
    if (found.table) core.balance.Acquired(&plugin, name, version);
    core.recorder.Request({core.NextSequence(), &plugin, name, version, result});
    return result;
  });
}

KXErr BasicSuite::ReleaseSuite(int slot, const char* name, int32_t version) {
  return ForSlot(slot, [&](HostCore& core, KXPlugin& plugin) {
    if (KXErr injected = core.Check(HostCall::kReleaseSuite, &plugin, name, version))
      return injected;
    if (!name) return kErrArgument;
    // The balance is kept per plug-in, name and version; a release it does not accept becomes a
    // violation.
    if (core.balance.Released(&plugin, name, version)) return 0;
    core.Violate(ViolationKind::kReleaseWithoutAcquire, &plugin,
                 Named(plugin) + " released " + name + " v" + std::to_string(version));
    return kErrRelease;
  });
}

uint8_t BasicSuite::IsEqual(const char* a, const char* b) {
  // Null equals nothing, not even another null.
  return a && b && std::strcmp(a, b) == 0;
}

KXErr BasicSuite::AllocateBlock(int slot, uint32_t size, void** block) {
  return ForSlot(slot, [&](HostCore& core, KXPlugin& plugin) {
    if (KXErr injected = core.Check(HostCall::kAllocateBlock, &plugin, nullptr, 0, size))
      return injected;
    if (!block) return kErrArgument;
    void* fresh = core.blocks.Allocate(&plugin, size, core.NextSequence());
    // On failure the caller's pointer keeps its old value.
    if (!fresh) return kErrMemory;
    *block = fresh;
    return 0;
  });
}

KXErr BasicSuite::FreeBlock(int slot, void* block) {
  return ForSlot(slot, [&](HostCore& core, KXPlugin& plugin) {
    if (KXErr injected = core.Check(HostCall::kFreeBlock, &plugin)) return injected;
    // Freeing null succeeds without touching the tracker, though it still passes the injection
    // check above.
    if (!block) return 0;
    if (core.blocks.StandingOf(block) != BlockTracker::Standing::kLive)
      return BadFree(core, plugin, block);
    Quarantine(core, block);
    return 0;
  });
}

KXErr BasicSuite::ReallocateBlock(int slot, void* block, uint32_t size, void** newBlock) {
  return ForSlot(slot, [&](HostCore& core, KXPlugin& plugin) {
    if (KXErr injected = core.Check(HostCall::kReallocateBlock, &plugin, nullptr, 0, size))
      return injected;
    if (!newBlock) return kErrArgument;
    // A null block is allowed and makes the call a plain allocation; a pointer that is not live is
    // refused before anything is allocated.
    if (block && core.blocks.StandingOf(block) != BlockTracker::Standing::kLive)
      return BadFree(core, plugin, block);
    // Allocated before the old block is retired, so when memory runs short the old block is still
    // live and unchanged. The block moves even if the size stays the same, which leaves the old
    // pointer dead after success.
    void* fresh = core.blocks.Allocate(&plugin, size, core.NextSequence());
    if (!fresh) return kErrMemory;
    if (block) {
      // Copies the smaller size: growing from 16 to 64 bytes copies 16 and leaves 48 zero,
      // shrinking from 64 to 16 copies 16.
      std::memcpy(fresh, block, std::min(size, core.blocks.SizeOf(block)));
      Quarantine(core, block);
    }
    *newBlock = fresh;
    return 0;
  });
}

// Answers 0 whatever happens inside; the plug-in may be null here, so the violation text has a
// wording for an unused slot.
intptr_t BasicSuite::Undefined(int slot) {
  HostEntry<int>(0, [slot](HostCore& core) {
    KXPlugin* plugin = core.plugins.BySlot(slot);
    core.Violate(
        ViolationKind::kUndefinedCall, plugin,
        "entry 6 of " + (plugin ? Named(*plugin) : std::string("an unused")) + " basic table");
    return 0;
  });
  return 0;
}

}  // namespace kxhost
