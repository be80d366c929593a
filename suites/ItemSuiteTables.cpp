// The published tables of "ZEK Item Suite" 3 to 10, constant-initialised from the master list.
#include "suites/ItemSuiteEntries.h"

#define ZEK_ITEM_ADDRESS(Name, Result, Params, neutral) &ZEKItemEntry_##Name,
#define ZEK_ITEM_TABLE(version)                              \
  extern const ZEKItemSuite##version kZEKItemSuite##version; \
  constexpr ZEKItemSuite##version kZEKItemSuite##version = {ZEK_ITEM_V##version(ZEK_ITEM_ADDRESS)};
ZEK_ITEM_TABLE(3)
ZEK_ITEM_TABLE(4)
ZEK_ITEM_TABLE(5)
ZEK_ITEM_TABLE(6)
ZEK_ITEM_TABLE(7)
ZEK_ITEM_TABLE(8)
ZEK_ITEM_TABLE(9)
ZEK_ITEM_TABLE(10)
#undef ZEK_ITEM_TABLE
#undef ZEK_ITEM_ADDRESS
