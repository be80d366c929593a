/* The host's graphics manager: its suite, port suite and draw suite, and the pixel map record. */
#pragma once

#include "kx/kx_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Lays out the host's three graphics tables, which all act on the same opaque KGMPort. A port
   comes from a creating entry of the main or port suite, then goes to the path, state, matrix and
   drawing entries, and finally to DisposePort. The main suite takes float matrices and the draw
   suite 16.16 ones, but both draw a ZEKPixelMap. The reserved members are placeholders that hold
   each later entry at its index in the host's table. */
typedef struct KGMPortOpaque* KGMPort;
struct OpaqueWindowPtr; /* the platform's WindowRef */
struct OpaqueGrafPtr;   /* the platform's CGrafPtr */

typedef struct KGMFloatMatrix {
  float a, b, c, d, tx, ty;
} KGMFloatMatrix;

/* In 16.16, 1.0 is stored as 65536 and 1.5 as 98304. Both matrix records hold six 32-bit members,
   so casting one to the other compiles but gives wrong numbers. */
typedef struct KGMFixedMatrix {
  int32_t a, b, c, d, tx, ty; /* 16.16 */
} KGMFixedMatrix;

/* Pixels are bytes A, R, G, B. The scale record is two 32-bit words. */
typedef struct ZEKPixelMap {
  /* Top comes before left but width before height, so a positional initialiser must not follow one
     pattern for both pairs. */
  int16_t top, left, width, height; /* the first two are always 0 */
  void* base;
  /* The distance from one row to the next, kept apart from width: 100 pixels of four bytes need at
     least 400. */
  int32_t rowBytes;
  uint16_t options, depth;
  const void* scaleRecord;
  uint32_t reserved[2];
} ZEKPixelMap;

/* "Kelvane Graphics Manager Suite" version 2000 (29 slots). */
typedef struct KGMSuite2000 {
  KXProc reserved0, reserved1, reserved2;
  KGMPort (*NewWindowPort)(struct OpaqueWindowPtr* window, int32_t flags);
  KGMPort (*NewPortForPort)(struct OpaqueGrafPtr* port, int32_t flags);
  KXProc reserved5, reserved6;
  void (*DisposePort)(KGMPort port);
  KXProc reserved8, reserved9;
  void (*BeginPath)(KGMPort port);
  void (*ClosePath)(KGMPort port);
  void (*MoveTo)(KGMPort port, float x, float y);
  void (*LineTo)(KGMPort port, float x, float y);
  KXProc reserved14;
  void (*ClipToPath)(KGMPort port);
  KXProc reserved16, reserved17, reserved18;
  void (*SaveState)(KGMPort port);
  void (*RestoreState)(KGMPort port);
  void (*ConcatMatrix)(KGMPort port, const KGMFloatMatrix* matrix);
  void (*DrawPixelMap)(KGMPort port, const ZEKPixelMap* pixels, const KGMFloatMatrix* matrix,
                       uint32_t flags);
  KXProc reserved23, reserved24, reserved25;
  void (*ReleaseCachedPort)(KGMPort port);
  KXProc reserved27;
  void (*SetMatrix)(KGMPort port, const KGMFloatMatrix* matrix);
} KGMSuite2000;

KX_SLOT(KGMSuite2000, NewWindowPort, 3);
KX_SLOT(KGMSuite2000, DisposePort, 7);
KX_SLOT(KGMSuite2000, DrawPixelMap, 22);
/* SetMatrix is the last member, so finding it at index 28 also proves that the table has 29 slots. */
KX_SLOT(KGMSuite2000, SetMatrix, 28);

/* "Kelvane Graphics Manager Port Suite" version 1001 (11 slots). */
typedef struct KGMPortSuite1001 {
  intptr_t (*GetPortKind)(void);
  KXProc reserved1, reserved2, reserved3, reserved4;
  KGMPort (*NewPort)(struct OpaqueGrafPtr* port, intptr_t kind, int32_t flags);
  KGMPort (*KeepPort)(struct OpaqueGrafPtr* port, intptr_t kind, int32_t flags);
  void (*DisposePort)(KGMPort port);
  KXProc reserved8, reserved9;
  void (*Retarget)(KGMPort port, struct OpaqueGrafPtr* target);
} KGMPortSuite1001;

KX_SLOT(KGMPortSuite1001, NewPort, 5);
KX_SLOT(KGMPortSuite1001, Retarget, 10);

/* "Kelvane Graphics Manager Draw Suite" version 1001 (40 slots). */
typedef struct KGMDrawSuite1001 {
  KXProc reserved0, reserved1, reserved2, reserved3, reserved4, reserved5, reserved6, reserved7,
      reserved8, reserved9;
  void (*Reset)(KGMPort port);
  KXProc reserved11, reserved12, reserved13;
  /* Unlike its float counterpart, this takes flags as well, so the two entries cannot share a
     procedure type. */
  void (*ConcatFixedMatrix)(KGMPort port, const KGMFixedMatrix* matrix, int32_t flags);
  void (*SetFixedMatrix)(KGMPort port, const KGMFixedMatrix* matrix, int32_t flags);
  KXProc reserved16, reserved17, reserved18, reserved19, reserved20, reserved21, reserved22,
      reserved23, reserved24, reserved25, reserved26, reserved27, reserved28, reserved29,
      reserved30, reserved31, reserved32, reserved33;
  void (*ReleaseCached)(KGMPort port);
  void (*TakeOver)(KGMPort port);
  KXProc reserved36, reserved37, reserved38;
  void (*DrawPixelMap)(KGMPort port, const ZEKPixelMap* pixels, const KGMFixedMatrix* matrix,
                       uint32_t flags);
} KGMDrawSuite1001;

KX_SLOT(KGMDrawSuite1001, Reset, 10);
KX_SLOT(KGMDrawSuite1001, SetFixedMatrix, 15);
KX_SLOT(KGMDrawSuite1001, TakeOver, 35);
KX_SLOT(KGMDrawSuite1001, DrawPixelMap, 39);

#define KGM_SUITE "Kelvane Graphics Manager Suite"
#define KGM_PORT_SUITE "Kelvane Graphics Manager Port Suite"
#define KGM_DRAW_SUITE "Kelvane Graphics Manager Draw Suite"

#ifdef __cplusplus
} /* extern "C" */
#endif
