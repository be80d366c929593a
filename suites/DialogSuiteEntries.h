#pragma once

#include <array>
#include <string_view>

#include <zek/ZEKDialogSuite.h>

// The entry functions behind every dialog suite table, one per distinct entry.
extern "C" {
#define ZEK_DIALOG_PROTOTYPE(Name, Result, Params, neutral) Result ZEKDialogSuite_##Name Params;
ZEK_DIALOG_ALL_ENTRIES(ZEK_DIALOG_PROTOTYPE)
#undef ZEK_DIALOG_PROTOTYPE
}

// The static table of every version, as published.
#define ZEK_DIALOG_DECLARE_TABLE(version, count) \
  extern const ZEKDialogSuite##version kZEKDialogSuite##version;
ZEK_DIALOG_VERSIONS(ZEK_DIALOG_DECLARE_TABLE)
#undef ZEK_DIALOG_DECLARE_TABLE

namespace ZEKSpace {

// Each entry's name and address, for tests that map published slots back to names.
struct DialogSuiteEntryName {
  std::string_view name;
  KXProc address;
};

inline const std::array kDialogSuiteEntryNames = {
#define ZEK_DIALOG_NAME(Name, Result, Params, neutral) \
  DialogSuiteEntryName{#Name, reinterpret_cast<KXProc>(&ZEKDialogSuite_##Name)},
    ZEK_DIALOG_ALL_ENTRIES(ZEK_DIALOG_NAME)
#undef ZEK_DIALOG_NAME
};
static_assert(kDialogSuiteEntryNames.size() == 109);

}  // namespace ZEKSpace
