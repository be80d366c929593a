/* A client written in C that walks the basic suite tables it acquired. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The slots of the version's table in the order its C declaration lays out its members; the
   count of members, of which at most capacity are written. */
size_t BasicSuiteSlotsSeenByC(int32_t version, const void* suite, KXProc* out, size_t capacity);
/* What the table's menu-list entries answer, each called through its member, in slot order. */
void BasicSuiteMenuListAnswersSeenByC(int32_t version, const void* suite, KXErr out[3]);

#ifdef __cplusplus
}
#endif
