/* The demo host's own messages to its clients (caller "ZEK Demo") that carry more than the
   header. */
#pragma once

#include <kx/kx_abi.h>

/* "Run RYX Prefs": the plug-in whose dialog resource the client shows. */
typedef struct DemoResourceDialogMessage {
  KXMessageData header;
  KXPluginRef resourceOwner;
} DemoResourceDialogMessage;
