/* The message the dialog manager sends to the plug-in that registered a custom item type (the
   dialog suite's RegisterItemType) whenever an item of that type is to be created. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEK_CUSTOM_ITEM_CALLER "Kelvane Dialog Manager"
#define ZEK_CREATE_CUSTOM_ITEM_SELECTOR "Create Custom Item"

/* The plug-in builds the item in dialog (typically a built-in type it then customises), writes
   its handle to item and answers 0; item 0 means no item. The dialog then gives the item the
   custom type name. The id is free already: 0 and -7 were replaced before the message. */
typedef struct ZEKCreateCustomItemMessage {
  KXMessageData header;
  ZEKDialogRef dialog;
  int32_t itemID;
  const char* typeName;
  ZEKRect bounds;
  ZEKItemInitProc init;
  ZEKUserData userData;
  ZEKItemRef item; /* written by the plug-in; 0 when sent */
} ZEKCreateCustomItemMessage;

#define ZEK_MESSAGE_LAYOUT(cond) KX_STATIC_ASSERT(cond, #cond)
#ifdef __cplusplus
#define ZEK_MESSAGE_ALIGNOF(type) alignof(type)
#else
#define ZEK_MESSAGE_ALIGNOF(type) _Alignof(type)
#endif
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, header) == 0);
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, dialog) == sizeof(KXMessageData));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, itemID) ==
                   offsetof(ZEKCreateCustomItemMessage, dialog) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, typeName) ==
                   offsetof(ZEKCreateCustomItemMessage, itemID) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, bounds) ==
                   offsetof(ZEKCreateCustomItemMessage, typeName) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, init) ==
                   offsetof(ZEKCreateCustomItemMessage, bounds) + sizeof(ZEKRect));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, userData) ==
                   offsetof(ZEKCreateCustomItemMessage, init) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(offsetof(ZEKCreateCustomItemMessage, item) ==
                   offsetof(ZEKCreateCustomItemMessage, userData) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(sizeof(ZEKCreateCustomItemMessage) ==
                   offsetof(ZEKCreateCustomItemMessage, item) + sizeof(void*));
ZEK_MESSAGE_LAYOUT(ZEK_MESSAGE_ALIGNOF(ZEKCreateCustomItemMessage) == ZEK_MESSAGE_ALIGNOF(void*));
ZEK_MESSAGE_LAYOUT(sizeof(ZEKRect) == 8 && sizeof(ZEKUserData) == sizeof(void*));
ZEK_MESSAGE_LAYOUT(sizeof(void*) != 8 || sizeof(ZEKCreateCustomItemMessage) == 88);
#undef ZEK_MESSAGE_ALIGNOF
#undef ZEK_MESSAGE_LAYOUT

#ifdef __cplusplus
} /* extern "C" */
#endif
