#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include <zek/zek_types.h>

#include "handles/HandleKind.h"
#include "handles/LiveHandles.h"
#include "handles/RefTargets.h"
#include "handles/VerifiableHandle.h"

namespace ZEKSpace {

[[noreturn]] void RefuseHandle();

// Throws 'Parm' unless address is a live handle of the kind: null, misaligned, unknown (never
// registered, freed, foreign), retired and other-kind addresses fail without any read behind
// them. Inline: every suite entry runs it.
inline void RequireLiveHandle(const void* address, HandleKind kind) {
  // Every handle object starts with a table pointer, so anything off that alignment is no
  // handle; the test is cheaper than the lookup.
  const bool aligned = std::bit_cast<std::uintptr_t>(address) % alignof(void*) == 0;
  if (address == nullptr || !aligned || LiveHandles::Kind(address) != kind) RefuseHandle();
}

// Verifies a handle of Target's kind and yields the object; a null handle passes when allowNull.
template <typename Target>
Target* VerifyHandle(typename Target::Handle handle, bool allowNull) {
  if (handle == nullptr && allowNull) return nullptr;
  void* address = handle;
  RequireLiveHandle(address, Target::kKind);
  using Base = typename Target::AddressBase;
  Target* target = static_cast<Target*>(static_cast<Base*>(address));
  assert(Tessel::Verifiable::IsValid(target));
  return target;
}

#define ZEK_VERIFY_PAIR(Name, Target)                             \
  inline Target* Verify##Name##Ref(Target::Handle handle) {       \
    return VerifyHandle<Target>(handle, false);                   \
  }                                                               \
  inline Target* Verify##Name##RefOrNull(Target::Handle handle) { \
    return VerifyHandle<Target>(handle, true);                    \
  }

ZEK_VERIFY_PAIR(Dialog, DialogRefTarget)
ZEK_VERIFY_PAIR(Item, ItemRefTarget)
ZEK_VERIFY_PAIR(List, ListRefTarget)
ZEK_VERIFY_PAIR(HierarchyList, HierarchyListRefTarget)
ZEK_VERIFY_PAIR(Entry, EntryRefTarget)
ZEK_VERIFY_PAIR(ListEntry, ListEntryRefTarget)
ZEK_VERIFY_PAIR(Notifier, NotifierRefTarget)
ZEK_VERIFY_PAIR(RadioGroup, RadioGroupRefTarget)
#undef ZEK_VERIFY_PAIR

// Objects that are their own handles: Target is the model class, derived from the kind's
// VerifiableHandle (TrackerHandle, DrawerHandle, IconHandle, ImageHandle).
#define ZEK_VERIFY_SELF_PAIR(Name, Kind)                            \
  template <typename Target>                                        \
  Target* Verify##Name##Ref(typename Target::Handle handle) {       \
    static_assert(Target::kKind == HandleKind::Kind);               \
    return VerifyHandle<Target>(handle, false);                     \
  }                                                                 \
  template <typename Target>                                        \
  Target* Verify##Name##RefOrNull(typename Target::Handle handle) { \
    static_assert(Target::kKind == HandleKind::Kind);               \
    return VerifyHandle<Target>(handle, true);                      \
  }

ZEK_VERIFY_SELF_PAIR(Tracker, Tracker)
ZEK_VERIFY_SELF_PAIR(Drawer, Drawer)
ZEK_VERIFY_SELF_PAIR(Icon, Icon)
ZEK_VERIFY_SELF_PAIR(Image, Image)
#undef ZEK_VERIFY_SELF_PAIR

}  // namespace ZEKSpace
