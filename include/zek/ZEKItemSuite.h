/* "ZEK Item Suite", versions 3 to 10: the tables through which plug-ins create and drive dialog
   items. Each version's struct names its entries in table order. */
#pragma once

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_ITEM_SUITE "ZEK Item Suite"

/* Plug-in procedures; the first argument is the item's handle. */
typedef void (*ZEKItemDrawProc)(ZEKItemRef item, ZEKDrawerRef drawer);
typedef unsigned char (*ZEKItemTrackProc)(ZEKItemRef item, ZEKTrackerRef tracker);
typedef void (*ZEKItemNotifyProc)(ZEKItemRef item, ZEKNotifierRef notifier);
typedef void (*ZEKItemDestroyProc)(ZEKItemRef item);
typedef ZEKTimerProc ZEKItemTimerProc;
typedef ZEKTimerAbortProc ZEKItemTimerAbortProc;
/* The text buffer holds 256 bytes; non-zero means success. */
typedef unsigned char (*ZEKItemTextToFloatProc)(ZEKItemRef item, char* text, float* value);
typedef unsigned char (*ZEKItemFloatToTextProc)(ZEKItemRef item, float value, char* text,
                                                int32_t length);

/* What the error-code entries return for a bad handle: 'Parm'. */
#define ZEK_ITEM_PARM ((KXErr)0x5061726D)

#include <zek/detail/ZEKItemSuite.entries.h>

/* Runs of the newer tables that the version 3 to 5 tables carry without the UTF-16 entries. */
#define ZEK_ITEM_NARROW(X) \
  ZEK_ITEM_R63(X)          \
  ZEK_ITEM_R65(X)          \
  ZEK_ITEM_R67(X)          \
  ZEK_ITEM_R69_75(X)       \
  ZEK_ITEM_R77(X) ZEK_ITEM_R79(X) ZEK_ITEM_R81_122(X) ZEK_ITEM_R124_126(X) ZEK_ITEM_R128_130(X)
/* Version 10's entries 0 to 130. */
#define ZEK_ITEM_R0_130(X)                                                                        \
  ZEK_ITEM_R0(X)                                                                                  \
  ZEK_ITEM_R1_52(X)                                                                               \
  ZEK_ITEM_R53(X)                                                                                 \
  ZEK_ITEM_R54_55(X)                                                                              \
  ZEK_ITEM_R56_62(X)                                                                              \
  ZEK_ITEM_R63(X) ZEK_ITEM_R64(X) ZEK_ITEM_R65(X) ZEK_ITEM_R66(X) ZEK_ITEM_R67(X) ZEK_ITEM_R68(X) \
      ZEK_ITEM_R69_75(X) ZEK_ITEM_R76(X) ZEK_ITEM_R77(X) ZEK_ITEM_R78(X) ZEK_ITEM_R79(X)          \
          ZEK_ITEM_R80(X) ZEK_ITEM_R81_122(X) ZEK_ITEM_R123(X) ZEK_ITEM_R124_126(X)               \
              ZEK_ITEM_R127(X) ZEK_ITEM_R128_130(X)

#define ZEK_ITEM_V3(X) \
  ZEK_ITEM_CWO(X)      \
  ZEK_ITEM_R1_52(X) ZEK_ITEM_R54_55(X) ZEK_ITEM_OLD_IDS(X) ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X)
#define ZEK_ITEM_V4(X) \
  ZEK_ITEM_CWO(X)      \
  ZEK_ITEM_R1_52(X)    \
  ZEK_ITEM_R53(X)      \
  ZEK_ITEM_R54_55(X)   \
  ZEK_ITEM_OLD_IDS(X)  \
  ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X) ZEK_ITEM_R131(X) ZEK_ITEM_V4_RESERVED(X)
#define ZEK_ITEM_V5(X) \
  ZEK_ITEM_R0(X)       \
  ZEK_ITEM_R1_52(X)    \
  ZEK_ITEM_R53(X)      \
  ZEK_ITEM_R54_55(X)   \
  ZEK_ITEM_R56_62(X) ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X) ZEK_ITEM_R131(X) ZEK_ITEM_R132_141(X)
#define ZEK_ITEM_V6(X) \
  ZEK_ITEM_R0_130(X)   \
  ZEK_ITEM_RETIRED(X)  \
  ZEK_ITEM_R131(X) ZEK_ITEM_R132_141(X) ZEK_ITEM_R155_156(X) ZEK_ITEM_R142_145(X)
#define ZEK_ITEM_V7(X) ZEK_ITEM_V6(X) ZEK_ITEM_R146_153(X)
#define ZEK_ITEM_V8(X) ZEK_ITEM_V7(X) ZEK_ITEM_R154(X)
#define ZEK_ITEM_V9(X) \
  ZEK_ITEM_R0_130(X)   \
  ZEK_ITEM_R131(X)     \
  ZEK_ITEM_R132_141(X) \
  ZEK_ITEM_R142_145(X) \
  ZEK_ITEM_R146_153(X) ZEK_ITEM_R154(X) ZEK_ITEM_R155_156(X) ZEK_ITEM_R157_159(X)
#define ZEK_ITEM_V10(X) ZEK_ITEM_V9(X) ZEK_ITEM_R160(X)

/* The type of every entry: ZEKItem<Name>Proc. */
#define ZEK_ITEM_PROC_TYPEDEF(Name, Result, Params, neutral) \
  typedef Result(*ZEKItem##Name##Proc) Params;
ZEK_ITEM_ALL_ENTRIES(ZEK_ITEM_PROC_TYPEDEF)
#undef ZEK_ITEM_PROC_TYPEDEF

#define ZEK_ITEM_MEMBER(Name, Result, Params, neutral) ZEKItem##Name##Proc Name;
typedef struct ZEKItemSuite3 {
  ZEK_ITEM_V3(ZEK_ITEM_MEMBER)
} ZEKItemSuite3;
typedef struct ZEKItemSuite4 {
  ZEK_ITEM_V4(ZEK_ITEM_MEMBER)
} ZEKItemSuite4;
typedef struct ZEKItemSuite5 {
  ZEK_ITEM_V5(ZEK_ITEM_MEMBER)
} ZEKItemSuite5;
typedef struct ZEKItemSuite6 {
  ZEK_ITEM_V6(ZEK_ITEM_MEMBER)
} ZEKItemSuite6;
typedef struct ZEKItemSuite7 {
  ZEK_ITEM_V7(ZEK_ITEM_MEMBER)
} ZEKItemSuite7;
typedef struct ZEKItemSuite8 {
  ZEK_ITEM_V8(ZEK_ITEM_MEMBER)
} ZEKItemSuite8;
typedef struct ZEKItemSuite9 {
  ZEK_ITEM_V9(ZEK_ITEM_MEMBER)
} ZEKItemSuite9;
typedef struct ZEKItemSuite10 {
  ZEK_ITEM_V10(ZEK_ITEM_MEMBER)
} ZEKItemSuite10;
#undef ZEK_ITEM_MEMBER

KX_TABLE_SIZE(ZEKItemSuite3, 125);
KX_TABLE_SIZE(ZEKItemSuite4, 128);
KX_TABLE_SIZE(ZEKItemSuite5, 137);
KX_TABLE_SIZE(ZEKItemSuite6, 151);
KX_TABLE_SIZE(ZEKItemSuite7, 159);
KX_TABLE_SIZE(ZEKItemSuite8, 160);
KX_TABLE_SIZE(ZEKItemSuite9, 160);
KX_TABLE_SIZE(ZEKItemSuite10, 161);

#ifdef __cplusplus
} /* extern "C" */
#endif
