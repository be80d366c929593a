/* The dialog manager's host suites: what the host offers the dialog manager. */
#pragma once

#include <stddef.h>

#include "kx/kx_abi.h"
#include "kx/kx_suites.h"
#include "zek/zek_types.h"

#ifdef __cplusplus
extern "C" {
typedef char16_t ZEKUniChar; /* one UTF-16 code unit */
#else
typedef uint16_t ZEKUniChar;
#endif

/* Font adjusted by the host for text in a script; a negative size names a theme font. */
typedef struct ZEKFontRecord {
  int32_t family;
  int32_t style;
  int32_t size;
} ZEKFontRecord;

/* "ZEK Host Init Unicode Suite" version 1 (4 slots). Conversions use two calls: a null buffer
   asks for the count needed; otherwise the count is the capacity in and the amount written out,
   with no terminator. */
typedef struct ZEKHostInitUnicodeSuite1 {
  KXErr (*ToUnicode)(const char* text, uint32_t length, ZEKUniChar* buffer, uint32_t* count,
                     int16_t script);
  KXErr (*FromUnicode)(const ZEKUniChar* text, uint32_t length, char* buffer, uint32_t* count,
                       int16_t script);
  KXErr (*BestScript)(const ZEKUniChar* text, int16_t defaultScript, int16_t* script);
  KXErr (*AdjustFont)(int16_t script, int32_t fontCode, ZEKFontRecord* font);
} ZEKHostInitUnicodeSuite1;

KX_SLOT(ZEKHostInitUnicodeSuite1, ToUnicode, 0);
KX_SLOT(ZEKHostInitUnicodeSuite1, FromUnicode, 1);
KX_SLOT(ZEKHostInitUnicodeSuite1, BestScript, 2);
KX_SLOT(ZEKHostInitUnicodeSuite1, AdjustFont, 3);

struct EventRecord; /* the platform's classic event record */

typedef KXErr (*ZEKMakeTokenProc)(KXPluginRef plugin, KXHostToken* token);
typedef KXErr (*ZEKReleaseTokenProc)(KXHostToken token);
typedef KXErr (*ZEKResourceFileProc)(KXPluginRef plugin, KXAccessInfo* info);
typedef KXErr (*ZEKEnterProc)(KXPluginRef plugin, KXHostToken* saved);
typedef KXErr (*ZEKLeaveProc)(KXHostToken saved);
typedef int32_t (*ZEKScreenRectProc)(ZEKRect* rect, int32_t reserved);
typedef int32_t (*ZEKWindowLayerProc)(const struct EventRecord* event, int32_t reserved);
typedef int32_t (*ZEKHostEventProc)(const struct EventRecord* event);

typedef struct ZEKHostPortProcs {
  ZEKMakeTokenProc make;
  ZEKReleaseTokenProc release;
} ZEKHostPortProcs;

/* Callbacks that wrap every plug-in procedure call and resource scope. */
typedef struct ZEKHostRecord {
  ZEKResourceFileProc resourceFile;
  ZEKEnterProc enter;
  ZEKLeaveProc leave;
} ZEKHostRecord;

/* "ZEK Host Init Suite" versions 1 to 3: always 9 slots; version 1 fills 0-4, version 2 0-7,
   version 3 0-8, and any slot may be null (the dialog manager treats non-null as present). */
typedef struct ZEKHostInitSuite {
  KXErr (*GetHostPortProcs)(ZEKHostPortProcs* procs, uint8_t flag);
  KXErr (*GetHostString)(char* buffer, int32_t size);
  KXErr (*GetHostRecord)(ZEKHostRecord* record);
  KXErr (*GetOptions)(uint32_t* options);
  KXErr (*GetScreenRectProc)(ZEKScreenRectProc* proc);
  ZEKWindowLayerProc (*GetWindowLayerProc)(void);
  KXErr (*GetHostEventProc)(ZEKHostEventProc* proc);
  uint8_t (*GetIndexString)(int32_t listID, int32_t index, char* buffer, int32_t max);
  uint8_t (*GetIndexStringUnicode)(int32_t listID, int32_t index, ZEKUniChar* buffer,
                                   int32_t maxBytes);
} ZEKHostInitSuite;

KX_SLOT(ZEKHostInitSuite, GetHostPortProcs, 0);
KX_SLOT(ZEKHostInitSuite, GetIndexString, 7);
KX_SLOT(ZEKHostInitSuite, GetIndexStringUnicode, 8);

struct OpaqueWindowPtr; /* the platform's WindowRef */

/* "ZEK Host Window Suite" version 1 (1 slot). */
typedef struct ZEKHostWindowSuite1 {
  KXErr (*CreateHostWindow)(KXPluginRef plugin, struct OpaqueWindowPtr** window, int32_t style);
} ZEKHostWindowSuite1;

/* The message the dialog manager sends to the plug-in that registered a resource format, when it
   wants one of that format's resources (caller ZEK_RESOURCE_CALLER, one of the four selectors).
   The owner reports a failure in errorCode and errorDetail; for Read and Reload target is the
   object to fill and callbacks the reader's procedures, else both are null. Everything after the
   header that the sender does not set is zero. */
#define ZEK_RESOURCE_CALLER "ZEK Resource Caller"
#define ZEK_FIND_RESOURCE_SELECTOR "ZEK Find Resource"
#define ZEK_READ_SUBRESOURCE_SELECTOR "ZEK Read Subresource"
#define ZEK_READ_RESOURCE_SELECTOR "ZEK Read Resource"
#define ZEK_RELOAD_RESOURCE_SELECTOR "ZEK Reload Resource"

typedef struct ZEKResourceMessage {
  KXMessageData header;
  const void* format; /* the format's reference */
  const char* typeName;
  KXPluginRef plugin; /* whose resource is wanted */
  int32_t id;
  const char* name; /* the resource's name, or null */
  int32_t errorCode;
  int32_t errorDetail;
  void* target;
  const void* callbacks;
  uintptr_t answer; /* non-zero when the owner has the resource */
  uintptr_t reserved;
  void* data; /* a block of the basic suite, set by the owner */
  uint32_t size;
} ZEKResourceMessage;

#define ZEK_RESOURCE_MESSAGE_AT(field, offset64) \
  KX_STATIC_ASSERT(sizeof(void*) != 8 || offsetof(ZEKResourceMessage, field) == (offset64), #field)
ZEK_RESOURCE_MESSAGE_AT(format, 32);
ZEK_RESOURCE_MESSAGE_AT(plugin, 48);
ZEK_RESOURCE_MESSAGE_AT(id, 56);
ZEK_RESOURCE_MESSAGE_AT(errorCode, 72);
ZEK_RESOURCE_MESSAGE_AT(errorDetail, 76);
ZEK_RESOURCE_MESSAGE_AT(target, 80);
ZEK_RESOURCE_MESSAGE_AT(answer, 96);
ZEK_RESOURCE_MESSAGE_AT(data, 112);
ZEK_RESOURCE_MESSAGE_AT(size, 120);
KX_STATIC_ASSERT(sizeof(void*) != 8 || sizeof(ZEKResourceMessage) == 128,
                 "ZEKResourceMessage is 128 bytes");
#undef ZEK_RESOURCE_MESSAGE_AT

#define ZEK_HOST_WINDOW_SUITE "ZEK Host Window Suite"
#define ZEK_HOST_INIT_SUITE "ZEK Host Init Suite"
#define ZEK_HOST_INIT_UNICODE_SUITE "ZEK Host Init Unicode Suite"
#define ZEK_HOST_INIT_UNICODE_SUITE_VERSION 1

#ifdef __cplusplus
} /* extern "C" */
#endif
