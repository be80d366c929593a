// The notifier suite's entry functions and its published tables.
#pragma once

#include <zek/ZEKNotifierSuite.h>

extern "C" {
#define ZEK_NOTIFIER_ENTRY_PROTOTYPE(Name, Result, Params, neutral) \
  Result ZEKNotifierSuite_##Name Params;
ZEK_NOTIFIER_ALL_ENTRIES(ZEK_NOTIFIER_ENTRY_PROTOTYPE)
#undef ZEK_NOTIFIER_ENTRY_PROTOTYPE
}

extern const ZEKNotifierSuite1 kZEKNotifierSuite1;
extern const ZEKNotifierSuite2 kZEKNotifierSuite2;

namespace ZEKSpace {

// Every distinct entry by name, in master-list order, so a published block can be read back
// slot by slot.
struct NotifierSuiteSlot {
  const char* name;
  const void* address;
};
extern const NotifierSuiteSlot kNotifierSuiteSlots[];
extern const int kNotifierSuiteSlotCount;

}  // namespace ZEKSpace
