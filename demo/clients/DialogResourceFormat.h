/* The demo clients' own "ZEK Dialog Resource" format: a plug-in registers it, stores a dialog's
   bytes in the dialog manager's memory and, when the dialog manager asks it to read the resource
   for a dialog, finds its bytes, reads them with bounds checks and builds the items through the
   dialog and item suites.

   The bytes, big-endian: the magic 'RDLG', the item count (u16), then per item its id (i32), the
   id of the group holding it (i32, 0 for none), its kind (u8), its bounds (top, left, bottom,
   right, i16 each) and its title (u8 length, then the bytes). A group comes before its items. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "ClientPlugin.h"

enum DialogResourceKind {
  kResourcePushButton = 1,
  kResourceCheckBox = 2,
  kResourceItemGroup = 3,
  kResourceStaticText = 4,
  kResourceEditText = 5,
  kResourceFrame = 6
};

typedef struct DialogResourceRow {
  int32_t id;
  int32_t group;
  uint8_t kind;
  ZEKRect bounds;
  const char* title;
} DialogResourceRow;

/* What a plug-in keeps of its format: the registration and, once registered, its reference. */
typedef struct DialogResourceFormat {
  ZEKResourceFormatRecord record;
  ZEKResourceFormatRef ref;
} DialogResourceFormat;

typedef struct DialogResourceSuites {
  const ZEKCustomResourceSuite3* resources;
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
} DialogResourceSuites;

/* The held suites' rows for the DialogResourceSuites record s. */
/* clang-format off */
#define DIALOG_RESOURCE_HELD_SUITES(s)                            \
  {ZEK_CUSTOM_RESOURCE_SUITE, 3, (const void**)&(s).resources},   \
  {ZEK_DIALOG_SUITE, 9, (const void**)&(s).dialogs},              \
  {ZEK_ITEM_SUITE, 10, (const void**)&(s).items}
/* clang-format on */

/* The bytes a dialog of that many rows may take: magic and count, then per row the fixed fields
   and the longest title. */
#define DIALOG_RESOURCE_MAX_BYTES(rows) (6 + (rows) * (4 + 4 + 1 + 8 + 1 + 255))

/* A dialog a plug-in keeps in the store: its format, id and rows, and a buffer of
   DIALOG_RESOURCE_MAX_BYTES(count) for its bytes. The plug-in is set at start-up. */
typedef struct StoredDialog {
  DialogResourceFormat format;
  int32_t id;
  const DialogResourceRow* rows;
  size_t count;
  uint8_t* bytes;
  KXPluginRef plugin;
} StoredDialog;

/* Answers what a keeper of a stored dialog answers alike: at "Startup" it acquires the held
   suites, registers the format and stores the dialog (printing what it stored), at "Shutdown" it
   removes the dialog, unregisters the format and gives the suites back, and it builds the dialog
   for "ZEK Read Resource". *answered says whether the message was one of these. */
KXErr AnswerStoredDialogMessage(const DialogResourceSuites* suites, const ClientSuite* held,
                                size_t heldCount, StoredDialog* dialog, const char* caller,
                                const char* selector, KXMessageData* message, int* answered);
