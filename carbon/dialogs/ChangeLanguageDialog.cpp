/*
 * Runs a modal dialog whose language list edits a code buffer on the stack of
 * RunChangeLanguageDialog. The buffer's address travels as the dialog's user data: the init
 * procedure reads it to pick the entry to activate, and the notify procedure overwrites it when
 * another entry is chosen. The context is written only after the run, from whatever the buffer
 * then holds.
 */
#include "carbon/dialogs/ChangeLanguageDialog.h"

#include <optional>
#include <string>
#include <string_view>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/LanguageCodeText.h"
#include "carbon/dialogs/MacDialog.h"
#include "frame/CStrings.h"
#include "frame/ErrorBoundary.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"

namespace {

constexpr const char* kDialogName = "ZEKChangeLanguageDialog";
constexpr int32_t kDialogID = 1020;
constexpr int32_t kDialogStyle = 0;
constexpr int32_t kOKItem = 1;
constexpr int32_t kLanguageItem = 16;
// Context option: no change-language dialog.
constexpr uint32_t kNoLanguageDialog = 0x400;
constexpr int32_t kEntryTextSize = 256;

using namespace ZEKSpace;

// Null when the dialog carries no user data; both procedures check for that before they touch the
// buffer.
LanguageCodeBuffer* CodeBufferOf(DialogRefTarget& dialog) {
  return reinterpret_cast<LanguageCodeBuffer*>(dialog.GetUserData());
}

// The code in the entry's text, read as a plug-in reads it.
std::optional<std::string> CodeOfEntry(EntryRefTarget& entry, int16_t script) {
  // Zero-filled, so it reads as an empty string if GetText writes nothing.
  char text[kEntryTextSize] = {};
  entry.GetText(text, kEntryTextSize);
  const std::optional<std::string_view> code = FindLanguageCode(text, script);
  if (!code) return std::nullopt;
  // The view may point into the local text, so the code is copied before the array goes.
  return std::string(*code);
}

}  // namespace

KXErr ChangeLanguageInitProc(ZEKDialogRef ref) {
  return Tessel::ReturnErrorCode([ref] {
    DialogRefTarget* dialog = VerifyDialogRef(ref);
    if (ItemRefTarget* ok = VerifyItemRefOrNull(dialog->GetItem(kOKItem))) ok->Activate(true);
    ItemRefTarget* languages = VerifyItemRefOrNull(dialog->GetItem(kLanguageItem));
    if (languages == nullptr) return;
    languages->SetNotifyProc(&ChangeLanguageNotifyProc);
    ListRefTarget* list = VerifyListRefOrNull(languages->GetList());
    const LanguageCodeBuffer* current = CodeBufferOf(*dialog);
    if (list == nullptr || current == nullptr) return;
    const int16_t script = list->GetTextScript();
    for (int32_t i = 0; i < list->CountEntries(); ++i) {
      EntryRefTarget* entry = VerifyEntryRefOrNull(list->GetEntryAtIndex(i));
      if (entry == nullptr) continue;
      // An entry without a code gives nullopt, which equals no view, so an empty buffer does not
      // match it. The loop goes on after a match, so several entries with the same code are each
      // activated.
      if (CodeOfEntry(*entry, script) == std::string_view(*current)) entry->Activate(true);
    }
  });
}

void ChangeLanguageNotifyProc(ZEKItemRef ref, ZEKNotifierRef) {
  try {
    ItemRefTarget* item = VerifyItemRef(ref);
    DialogRefTarget* dialog = VerifyDialogRefOrNull(item->GetDialog());
    ListRefTarget* list = VerifyListRefOrNull(item->GetList());
    if (dialog == nullptr || list == nullptr) return;
    LanguageCodeBuffer* buffer = CodeBufferOf(*dialog);
    EntryRefTarget* entry = VerifyEntryRefOrNull(list->GetActiveEntry());
    if (buffer == nullptr || entry == nullptr) return;
    if (const std::optional<std::string> code = CodeOfEntry(*entry, list->GetTextScript())) {
      CopyLanguageCode(*code, *buffer);
    }
  } catch (...) {
    // A notify procedure answers nothing: the buffer keeps the code it had.
  }
}

void RunChangeLanguageDialog() noexcept {
  try {
    ZEKContext* context = ZEKContext::Get();
    if (context == nullptr || (context->GetOptions() & kNoLanguageDialog) != 0) return;
    // Must stay in this frame until RunModal returns, since the dialog is given only its address.
    LanguageCodeBuffer buffer = {};
    ZEKString current;
    context->GetLanguageCode(current);
    GetCStringOrEmpty(current, buffer, sizeof buffer);
    const int32_t ended =
        MacDialog::RunModal(context->GetPluginRef(), kDialogName, kDialogID, kDialogStyle,
                            &ChangeLanguageInitProc, reinterpret_cast<uintptr_t>(&buffer), 0);
    // The run let plug-ins and the host in: the context is looked up again.
    context = ZEKContext::Get();
    // Unless the notify procedure replaced it, the buffer still holds the code it started with, so
    // confirming without a choice sets that code again.
    if (ended == kOKItem && context != nullptr) context->SetLanguageCode(ZEKString(buffer));
  } catch (...) {
    RecordCallbackFailure("RunChangeLanguageDialog");
  }
}
