/* The types every toolkit suite shares. A handle is the address of the toolkit object itself;
   each kind has its own incomplete struct, and a control, its item and its visual object are one
   address. */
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

typedef struct RYXVisualObject* RYXVisualObjectRef;
typedef struct RYXItem* RYXItemRef;
typedef struct RYXWindow* RYXWindowRef;
typedef struct RYXPane* RYXPaneRef;
typedef struct RYXPushButton* RYXPushButtonRef;
typedef struct RYXCheckBox* RYXCheckBoxRef;
typedef struct RYXEvent* RYXEventRef;
typedef struct RYXImage* RYXImageRef;
typedef struct RYXVersion* RYXVersionRef;
/* Keys are passed as const RYXIdentifier*: from a GetIDs entry or the ID suite. */
typedef struct RYXIdentifier RYXIdentifier;

/* In: non-zero is true. Out: 0 or 1. */
typedef uint8_t RYXBool;

/* A plug-in's event procedure; the event handle is valid only during the call. */
typedef int32_t (*RYXEventProc)(RYXEventRef event, uintptr_t refcon);

struct OpaqueWindowPtr; /* the platform's WindowRef */

/* Results besides 0, as every toolkit entry returns them. */
#define RYX_ERR_PARAMETER ((KXErr)0x5041524D)             /* 'PARM' */
#define RYX_ERR_CAST ((KXErr)0x63617374)                  /* 'cast' */
#define RYX_ERR_EXCEPTION ((KXErr)0x3F457272)             /* '?Err' */
#define RYX_ERR_BUFFER_TOO_SMALL ((KXErr)0x7374723C)      /* 'str<' */
#define RYX_ERR_FOCUS_INVALID_INPUT ((KXErr)0x69466F61)   /* 'iFoa' */
#define RYX_ERR_FOCUS_REFUSED ((KXErr)0x69466F62)         /* 'iFob' */
#define RYX_ERR_ACTIVE_A ((KXErr)0x69456F61)              /* 'iEoa' */
#define RYX_ERR_ACTIVE_B ((KXErr)0x69456F62)              /* 'iEob' */
#define RYX_ERR_VISIBLE_INVALID_INPUT ((KXErr)0x69536F62) /* 'iSob' */
#define RYX_ERR_VISIBLE_REFUSED ((KXErr)0x69536F61)       /* 'iSoa' */

/* The identifier set of the GetIDs entries. */
#define RYX_ID_SET 1u

#ifdef __cplusplus
} /* extern "C" */
#endif
