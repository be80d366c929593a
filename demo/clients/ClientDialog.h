/* What the demo's C clients do alike with a dialog of their own: they make its items from a table
   of rows, and run it modally once, saying how the run ended. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

typedef struct ClientItemRow {
  int32_t id;
  const char* type;
  const char* title;
  ZEKRect bounds;
} ClientItemRow;

/* Finishes an item just made from its row; a non-zero answer ends the dialog's making. */
typedef KXErr (*ClientItemFill)(ZEKItemRef item, int32_t id);

/* Makes every row's item in the dialog with its title and hands it to fill; an item that is not
   made ends it with '!itm', a fill's error with that error. */
KXErr CreateClientItems(const ZEKDialogSuite9* dialogs, const ZEKItemSuite10* items,
                        ZEKDialogRef dialog, const ClientItemRow* rows, size_t count,
                        ClientItemFill fill);

/* A dialog run modally once: made by build, its state printed by report when the run ends, then
   destroyed. */
typedef struct ClientModalRun {
  const char* name;
  ZEKDialogInitProc build;
  uint32_t options;
  void (*report)(ZEKDialogRef dialog);
  int32_t ok;
  int32_t cancel;
} ClientModalRun;

/* Runs it for the plug-in and says how it ended; '!Dlg' when the dialog was not made. */
KXErr RunClientDialog(const ZEKDialogSuite9* dialogs, KXPluginRef plugin,
                      const ClientModalRun* run);
