/* Geometry records shared by the dialog manager's suites and its host. */
#pragma once

#include <stdint.h>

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

/* Timer procedures: owner is the handle that created the timer; a non-zero result keeps the
   timer running. The abort procedure gets the action that aborted the timer. */
typedef unsigned char (*ZEKTimerProc)(void* owner, uint32_t id);
typedef void (*ZEKTimerAbortProc)(void* owner, uint32_t id, int32_t action);

#ifdef __cplusplus
} /* extern "C" */
#endif
