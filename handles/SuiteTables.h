// What the system makes of one suite's master list: the entry functions' prototypes, the
// published tables kZEK<NAME>Suite<version> (constant-initialised, so they are ready before any
// initializer runs), the slot table ZEKSpace::k<NAME>SuiteSlots and each entry's neutral result
// ZEKSpace::<NAME>Neutral::<entry>. A description may also name ZEK_SUITE_NAMESPACE, the namespace
// of the slots and neutral results in place of ZEKSpace. The includer describes the suite (see
// zek/detail/ZEKSuiteNames.h), and this header forgets the description again, so it has no include
// guard.

#include <array>

#include <zek/detail/ZEKSuiteNames.h>

#include "handles/SuiteEntry.h"
#include "handles/SuiteSlot.h"

extern "C" {
#define ZEK_SUITE_PROTOTYPE(Name, Result, Params, neutral) Result ZEK_SUITE_ENTRY(Name) Params;
ZEK_SUITE_ALL_ENTRIES(ZEK_SUITE_PROTOTYPE)
#undef ZEK_SUITE_PROTOTYPE
}

#define ZEK_SUITE_ADDRESS(Name, Result, Params, neutral) &ZEK_SUITE_ENTRY(Name),
#define ZEK_SUITE_PUBLISHED(version) ZEK_SUITE_CAT(k, ZEK_SUITE_TABLE(version), )
#define ZEK_SUITE_DEFINE_TABLE(version, count)    \
  inline constinit const ZEK_SUITE_TABLE(version) \
      ZEK_SUITE_PUBLISHED(version) = {ZEK_SUITE_VERSION(version)(ZEK_SUITE_ADDRESS)};
ZEK_SUITE_VERSIONS(ZEK_SUITE_DEFINE_TABLE)
#undef ZEK_SUITE_DEFINE_TABLE
#undef ZEK_SUITE_PUBLISHED
#undef ZEK_SUITE_ADDRESS

#ifndef ZEK_SUITE_NAMESPACE
#define ZEK_SUITE_NAMESPACE ZEKSpace
#endif
namespace ZEK_SUITE_NAMESPACE {

#define ZEK_SUITE_SLOT(Name, Result, Params, neutral) \
  ::ZEKSpace::SuiteSlot{#Name, reinterpret_cast<KXProc>(&ZEK_SUITE_ENTRY(Name))},
#define ZEK_SUITE_SLOTS ZEK_SUITE_CAT(k, ZEK_SUITE_NAME, SuiteSlots)
inline const std::array ZEK_SUITE_SLOTS = {ZEK_SUITE_ALL_ENTRIES(ZEK_SUITE_SLOT)};
#undef ZEK_SUITE_SLOTS
#undef ZEK_SUITE_SLOT

#define ZEK_SUITE_NEUTRALS ZEK_SUITE_CAT(, ZEK_SUITE_NAME, Neutral)
namespace ZEK_SUITE_NEUTRALS {
ZEK_SUITE_ALL_ENTRIES(ZEK_SUITE_NEUTRAL)
}
#undef ZEK_SUITE_NEUTRALS

}  // namespace ZEK_SUITE_NAMESPACE
#undef ZEK_SUITE_NAMESPACE

#undef ZEK_SUITE_NAME
#undef ZEK_SUITE_LIST
#undef ZEK_SUITE_PREFIX
