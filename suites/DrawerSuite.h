// The drawer suite's entry functions, its published tables and the names of its entries.
#pragma once

#include <array>
#include <string_view>

#include <zek/ZEKDrawerSuite.h>

extern "C" {
#define ZEK_DRAWER_PROTOTYPE(Name, Result, Params, neutral) Result ZEKDrawerSuite_##Name Params;
ZEK_DRAWER_ALL_ENTRIES(ZEK_DRAWER_PROTOTYPE)
#undef ZEK_DRAWER_PROTOTYPE
}

#define ZEK_DRAWER_DECLARE_TABLE(version, count) \
  extern const ZEKDrawerSuite##version kZEKDrawerSuite##version;
ZEK_DRAWER_VERSIONS(ZEK_DRAWER_DECLARE_TABLE)
#undef ZEK_DRAWER_DECLARE_TABLE

namespace ZEKSpace {

// Each entry's name and address, so a published block can be read back slot by slot.
struct DrawerSuiteEntryName {
  std::string_view name;
  KXProc address;
};

inline const std::array kDrawerSuiteEntryNames = {
#define ZEK_DRAWER_NAME(Name, Result, Params, neutral) \
  DrawerSuiteEntryName{#Name, reinterpret_cast<KXProc>(&ZEKDrawerSuite_##Name)},
    ZEK_DRAWER_ALL_ENTRIES(ZEK_DRAWER_NAME)
#undef ZEK_DRAWER_NAME
};
static_assert(kDrawerSuiteEntryNames.size() == 72);

}  // namespace ZEKSpace
