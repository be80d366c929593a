/* A client plug-in written in C against the public headers alone: it keeps a dialog as a
   "ZEK Dialog Resource" of its own. At start-up it registers that format through the custom
   resource suite and stores the dialog's bytes in the dialog manager's memory; when the dialog
   manager asks it to read the resource for a dialog, it builds the items from those bytes. */
#include <stdint.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "ClientPlugin.h"
#include "DialogResourceFormat.h"

enum { kDialogID = 2000 };

static const DialogResourceRow kDialogRows[] = {
    {3, 0, kResourceCheckBox, {14, 16, 32, 260}, "Open the last document at start"},
    {10, 0, kResourceItemGroup, {42, 12, 86, 264}, ""},
    {11, 10, kResourcePushButton, {54, 24, 74, 144}, "Reset warnings"},
    {2, 0, kResourcePushButton, {100, 104, 120, 176}, "Cancel"},
    {1, 0, kResourcePushButton, {100, 192, 120, 264}, "OK"},
};
enum { kRowCount = sizeof kDialogRows / sizeof kDialogRows[0] };

static DialogResourceSuites suites;
static uint8_t bytes[DIALOG_RESOURCE_MAX_BYTES(kRowCount)];
static StoredDialog dialog = {
    {{"Reader client dialogs", 1, KX_FOURCC('R', 'D', 'L', 'G'), ".rdlg", 0}, NULL},
    kDialogID,
    kDialogRows,
    kRowCount,
    bytes,
    NULL};

static const ClientSuite kHeld[] = {DIALOG_RESOURCE_HELD_SUITES(suites)};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  int answered;
  KXErr error;
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  error = AnswerStoredDialogMessage(&suites, kHeld, kHeldCount, &dialog, caller, selector, message,
                                    &answered);
  return answered ? error : 0;
}
