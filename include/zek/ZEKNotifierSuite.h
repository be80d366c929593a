/* "ZEK Notifier Suite" versions 1 and 2: what a notify procedure asks of the notifier it is
   given. The notifier handle is valid only during that call. */
#pragma once

#include <stdint.h>

#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_NOTIFIER_SUITE "ZEK Notifier Suite"

#include <zek/detail/ZEKNotifierSuite.entries.h>

/* One procedure type per entry: ZEKNotifierEntry_<name>. */
#define ZEK_NOTIFIER_ENTRY_TYPE(Name, Result, Params, neutral) \
  typedef Result(*ZEKNotifierEntry_##Name) Params;
ZEK_NOTIFIER_ALL_ENTRIES(ZEK_NOTIFIER_ENTRY_TYPE)
#undef ZEK_NOTIFIER_ENTRY_TYPE

#define ZEK_NOTIFIER_MEMBER(Name, Result, Params, neutral) ZEKNotifierEntry_##Name Name;
typedef struct ZEKNotifierSuite1 {
  ZEK_NOTIFIER_V1(ZEK_NOTIFIER_MEMBER)
} ZEKNotifierSuite1;
typedef struct ZEKNotifierSuite2 {
  ZEK_NOTIFIER_V2(ZEK_NOTIFIER_MEMBER)
} ZEKNotifierSuite2;
#undef ZEK_NOTIFIER_MEMBER

KX_TABLE_SIZE(ZEKNotifierSuite1, 4);
KX_TABLE_SIZE(ZEKNotifierSuite2, 5);

#ifdef __cplusplus
} /* extern "C" */
#endif
