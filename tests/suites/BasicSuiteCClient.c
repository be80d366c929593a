/*
 * Reads the basic suite's tables through their C struct declarations, so that the layout and the
 * calls a C client gets can be compared with what the host supplies. The version picks a switch
 * case that casts the untyped pointer to that version's struct, so version and pointer must belong
 * together. Nothing is kept between calls.
 */
#include "BasicSuiteCClient.h"

#include <zek/ZEKBasicSuite.h>

size_t BasicSuiteSlotsSeenByC(int32_t version, const void* suite, KXProc* out, size_t capacity) {
  size_t count = 0;
#define C_SLOT(Name, Result, Params, neutral)             \
  if (count < capacity) out[count] = (KXProc)table->Name; \
  ++count;
#define C_VERSION(v, entries)                                       \
  case v: {                                                         \
    const ZEKBasicSuite##v* table = (const ZEKBasicSuite##v*)suite; \
    ZEK_BASIC_V##v(C_SLOT) break;                                   \
  }
  /* A version without a case writes nothing and gives 0. */
  switch (version) { ZEK_BASIC_VERSIONS(C_VERSION) }
#undef C_VERSION
#undef C_SLOT
  return count;
}

void BasicSuiteMenuListAnswersSeenByC(int32_t version, const void* suite, KXErr out[3]) {
  /* CreateMenuList may fill this in, and the two later calls use whatever it then holds. */
  ZEKListRef list = NULL;
  const ZEKPoint where = {0, 0};
#define C_MENU_LISTS(v, entries)                                    \
  case v: {                                                         \
    const ZEKBasicSuite##v* table = (const ZEKBasicSuite##v*)suite; \
    out[0] = table->CreateMenuList(&list);                          \
    out[1] = table->PopupMenuList(list, NULL, where);               \
    out[2] = table->DestroyMenuList(list);                          \
    break;                                                          \
  }
  switch (version) {
    C_MENU_LISTS(4, 36)
    C_MENU_LISTS(5, 36)
    C_MENU_LISTS(6, 39)
    C_MENU_LISTS(7, 54)
    C_MENU_LISTS(8, 55)
    default:
      out[0] = out[1] = out[2] = 0;
  }
#undef C_MENU_LISTS
}
