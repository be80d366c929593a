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

/* The bytes a dialog of that many rows may take: magic and count, then per row the fixed fields
   and the longest title. */
#define DIALOG_RESOURCE_MAX_BYTES(rows) (6 + (rows) * (4 + 4 + 1 + 8 + 1 + 255))

/* Registers the format for the plug-in and stores the rows as dialog id, encoded into bytes,
   which hold DIALOG_RESOURCE_MAX_BYTES(count); prints what it stored. 0 or the suite's code. */
KXErr StoreDialogResource(const DialogResourceSuites* suites, KXPluginRef plugin,
                          DialogResourceFormat* format, int32_t id, const DialogResourceRow* rows,
                          size_t count, uint8_t* bytes);

/* Removes the stored dialog and unregisters the format; nothing without the suite. */
void ForgetDialogResource(const DialogResourceSuites* suites, KXPluginRef plugin,
                          const DialogResourceFormat* format, int32_t id);

/* Answers a "ZEK Read Resource" message for a dialog: finds the plug-in's bytes, calls the init
   dialog callback, builds every item, places the window and sets the answer. On a failure the
   message carries the code and the index of the item. */
KXErr ReadDialogResource(const DialogResourceSuites* suites, ZEKResourceMessage* message);
