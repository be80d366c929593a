// The static tables of "ZEK Dialog Suite" versions 2 to 9, constant-initialised so they are ready
// before any initializer runs.
#include "suites/DialogSuiteEntries.h"

#define ZEK_DIALOG_ADDRESS(Name, Result, Params, neutral) &ZEKDialogSuite_##Name,
#define ZEK_DIALOG_DEFINE_TABLE(version, count)                  \
  constexpr ZEKDialogSuite##version kZEKDialogSuite##version = { \
      ZEK_DIALOG_V##version(ZEK_DIALOG_ADDRESS)};
ZEK_DIALOG_VERSIONS(ZEK_DIALOG_DEFINE_TABLE)
#undef ZEK_DIALOG_DEFINE_TABLE
#undef ZEK_DIALOG_ADDRESS
