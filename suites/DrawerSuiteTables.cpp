// The static tables of "ZEK Drawer Suite" versions 2 to 5, constant-initialised so they are ready
// before any initializer runs.
#include "suites/DrawerSuite.h"

#define ZEK_DRAWER_ADDRESS(Name, Result, Params, neutral) &ZEKDrawerSuite_##Name,
#define ZEK_DRAWER_DEFINE_TABLE(version, count)                        \
  constinit const ZEKDrawerSuite##version kZEKDrawerSuite##version = { \
      ZEK_DRAWER_V##version(ZEK_DRAWER_ADDRESS)};
ZEK_DRAWER_VERSIONS(ZEK_DRAWER_DEFINE_TABLE)
#undef ZEK_DRAWER_DEFINE_TABLE
#undef ZEK_DRAWER_ADDRESS
