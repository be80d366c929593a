/*
 * Makes a dialog's items from a table and runs a dialog modally from creation to destruction.
 * RunClientDialog passes run->build to Create, and a build procedure can call CreateClientItems to
 * fill the dialog.
 */
#include "ClientDialog.h"

#include <stdio.h>

KXErr CreateClientItems(const ZEKDialogSuite9* dialogs, const ZEKItemSuite10* items,
                        ZEKDialogRef dialog, const ClientItemRow* rows, size_t count,
                        ClientItemFill fill) {
  size_t i;
  for (i = 0; i < count; ++i) {
    const ZEKItemRef item =
        dialogs->CreateItem(dialog, rows[i].id, rows[i].type, &rows[i].bounds, NULL, 0, 0);
    KXErr error;
    if (item == NULL) {
      printf("  init: no item %d of \"%s\"\n", (int)rows[i].id, rows[i].type);
      return (KXErr)KX_FOURCC('!', 'i', 't', 'm');
    }
    items->SetText(item, rows[i].title);
    error = fill(item, rows[i].id);
    /* Stops at the first error; items made from earlier rows stay in the dialog. */
    if (error != 0) return error;
  }
  return 0;
}

KXErr RunClientDialog(const ZEKDialogSuite9* dialogs, KXPluginRef plugin,
                      const ClientModalRun* run) {
  const ZEKDialogRef dialog = dialogs->Create(plugin, run->name, 0, 0, run->build, 0, run->options);
  int32_t result;
  if (dialog == NULL) {
    printf("  no dialog \"%s\"\n", run->name);
    return (KXErr)KX_FOURCC('!', 'D', 'l', 'g');
  }
  result = dialogs->RunModal(dialog);
  /* The report takes the dialog's reference, so it has to run before Destroy. */
  run->report(dialog);
  /* The outcome is only printed: the function returns 0 whichever item ended the run. */
  printf("  result: item %d (%s)\n", (int)result,
         result == run->ok       ? "OK"
         : result == run->cancel ? "Cancel"
                                 : "no dialog");
  dialogs->Destroy(dialog);
  return 0;
}
