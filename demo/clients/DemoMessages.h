/* The demo host's own messages to its clients (caller "ZEK Demo") that carry more than the
   header. */
#pragma once

#include <kx/kx_abi.h>

/* "Run RYX Prefs": the plug-in whose dialog resource the client shows. */
typedef struct DemoResourceDialogMessage {
  KXMessageData header;
  KXPluginRef resourceOwner;
} DemoResourceDialogMessage;

/* "Run Find": the id of the client's dialog to run. */
typedef struct DemoDialogMessage {
  KXMessageData header;
  int32_t dialogID;
} DemoDialogMessage;
