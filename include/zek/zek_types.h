/* Geometry records shared by the dialog manager's suites and its host. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZEKPoint {
  int16_t v;
  int16_t h;
} ZEKPoint;

typedef struct ZEKRect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
} ZEKRect;

typedef struct ZEKRGBColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;
} ZEKRGBColor;

/* height is ascent + descent; leading is not included. */
typedef struct ZEKFontMetrics {
  int32_t height;
  int32_t ascent;
  int32_t descent;
  int32_t leading;
  int32_t widest;
} ZEKFontMetrics;

/* A drawer's whole font state: its font code and the platform family, size and face. */
typedef struct ZEKFontStyle {
  int32_t fontCode;
  int16_t family;
  int16_t size;
  uint8_t face;
} ZEKFontStyle;

#define ZEK_LAYOUT(cond) KX_STATIC_ASSERT(cond, #cond)
ZEK_LAYOUT(sizeof(ZEKRGBColor) == 6);
ZEK_LAYOUT(offsetof(ZEKFontMetrics, widest) == 16 && sizeof(ZEKFontMetrics) == 20);
ZEK_LAYOUT(offsetof(ZEKFontStyle, family) == 4 && offsetof(ZEKFontStyle, size) == 6);
ZEK_LAYOUT(offsetof(ZEKFontStyle, face) == 8 && sizeof(ZEKFontStyle) == 12);
#undef ZEK_LAYOUT

/* Opaque handles given to plug-ins: the address of the system's handle object. */
typedef struct ZEKDialogOpaque* ZEKDialogRef;
typedef struct ZEKItemOpaque* ZEKItemRef;
typedef struct ZEKListOpaque* ZEKListRef;
typedef struct ZEKEntryOpaque* ZEKEntryRef;
typedef struct ZEKHierarchyListOpaque* ZEKHierarchyListRef;
typedef struct ZEKListEntryOpaque* ZEKListEntryRef;
typedef struct ZEKNotifierOpaque* ZEKNotifierRef;
typedef struct ZEKTrackerOpaque* ZEKTrackerRef;
typedef struct ZEKDrawerOpaque* ZEKDrawerRef;
typedef struct ZEKIconOpaque* ZEKIconRef;
typedef struct ZEKImageOpaque* ZEKImageRef;
typedef struct ZEKRadioGroupOpaque* ZEKRadioGroupRef;

/* A boolean byte: any non-zero value is true; results are 0 or 1. */
typedef uint8_t ZEKBool;
/* Signed 16.16 fixed point. */
typedef int32_t ZEKFixed;
/* A pointer-sized word the plug-in chooses. */
typedef intptr_t ZEKUserData;
/* The init procedure of an item; the argument is the item's handle. */
typedef KXErr (*ZEKItemInitProc)(ZEKItemRef item);
/* The entry procedures a list shares among its entries; the first argument is the entry's
   handle. */
typedef KXErr (*ZEKEntryInitProc)(ZEKEntryRef entry);
typedef void (*ZEKEntryDrawProc)(ZEKEntryRef entry, ZEKDrawerRef drawer);
typedef uint8_t (*ZEKEntryTrackProc)(ZEKEntryRef entry, ZEKTrackerRef tracker);
typedef void (*ZEKEntryNotifyProc)(ZEKEntryRef entry, ZEKNotifierRef notifier);
typedef void (*ZEKEntryDestroyProc)(ZEKEntryRef entry);
/* The entry procedures a hierarchy list level shares among its entries, and an entry's timer
   procedures; the first argument is the entry's handle. */
typedef KXErr (*ZEKListEntryInitProc)(ZEKListEntryRef entry);
typedef void (*ZEKListEntryDrawProc)(ZEKListEntryRef entry, ZEKDrawerRef drawer);
typedef uint8_t (*ZEKListEntryTrackProc)(ZEKListEntryRef entry, ZEKTrackerRef tracker);
typedef void (*ZEKListEntryNotifyProc)(ZEKListEntryRef entry, ZEKNotifierRef notifier);
typedef void (*ZEKListEntryDestroyProc)(ZEKListEntryRef entry);
typedef uint8_t (*ZEKListEntryTimerProc)(ZEKListEntryRef entry, uint32_t id);
typedef void (*ZEKListEntryTimerAbortProc)(ZEKListEntryRef entry, uint32_t id, int32_t action);

/* Timer procedures: owner is the handle that created the timer; a non-zero result keeps the
   timer running. The abort procedure gets the action that aborted the timer. */
typedef unsigned char (*ZEKTimerProc)(void* owner, uint32_t id);
typedef void (*ZEKTimerAbortProc)(void* owner, uint32_t id, int32_t action);

#ifdef __cplusplus
} /* extern "C" */
#endif
