#pragma once

#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

// The change-language dialog: dialog 1020 of the dialog manager's own resources, run modally,
// with a popup list of the interface languages. Confirmed with its first item, it sets the
// context's language code from the chosen entry; any other ending changes nothing. Context
// option 0x400 turns it off. Failures (a missing resource, a refused creation) are recorded as
// callback failures and change nothing.
void RunChangeLanguageDialog() noexcept;

// The dialog's init procedure: item 1 becomes active; item 16, the language popup list, gets the
// notify procedure below, and the entry whose code equals the code buffer (the dialog's user
// data) becomes active. Works through the handles only, as a plug-in's procedure would.
KXErr ChangeLanguageInitProc(ZEKDialogRef dialog);
// The language list's notify procedure: copies the active entry's code into the code buffer.
// An entry without a code leaves the buffer as it is.
void ChangeLanguageNotifyProc(ZEKItemRef item, ZEKNotifierRef notifier);
