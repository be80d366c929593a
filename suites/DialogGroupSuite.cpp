// Palette groups through dialog handles, the dialog list and the context's palette toggles. The
// code predicates are pure and take no handle; the toggles answer nothing and keep every failure
// inside.
#include "suites/DialogGroupSuite.h"

#include "frame/ZEKContext.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKGroupPositionCode.h"
#include "model/dialogs/ZEKPaletteArrangement.h"

using namespace ZEKSpace;
namespace Code = ZEKGroupPositionCode;

namespace {

// Plug-ins get exactly 1 or 0, whatever form the truth had inside.
ZEKBool ToBool(bool value) {
  return value ? 1 : 0;
}

// Runs op on the verified dialog handle inside the boundary; a status op answers is thrown.
template <typename Op>
KXErr OnDialogStatus(ZEKDialogRef dialog, Op op) noexcept {
  // Verification happens inside the lambda because the function is noexcept: a bad handle throws,
  // and only EntryError may turn that into an error code. The status from op takes the same route
  // through ThrowIfError.
  return EntryError([&] { Tessel::ThrowIfError(op(*VerifyDialogRef(dialog))); });
}

// The context's palette operation, when there is a context.
template <typename Op>
void OnContext(Op op) noexcept {
  EntryVoid([&] {
    // Without a context op is skipped and the caller is told nothing.
    if (ZEKContext* context = ZEKContext::Get()) op(*context);
  });
}

// Null in gives null out, so a lookup that finds no dialog is reported as success with a null
// handle, not as an error.
ZEKDialogRef RefOf(const ZEKDialog* dialog) {
  return dialog != nullptr ? dialog->GetDialogRef() : nullptr;
}

}  // namespace

extern "C" {

KXErr ZEKDialogGroupSuite_GetDialogName(ZEKDialogRef dialog, const char** name) {
  return OnDialogStatus(dialog, [&](DialogRefTarget& target) {
    *RequirePointer(name) = target.GetDialogName();
    return kErrNone;
  });
}

KXErr ZEKDialogGroupSuite_GetDialogGroupInfo(ZEKDialogRef dialog, const char** name,
                                             int32_t* code) {
  return OnDialogStatus(dialog, [&](DialogRefTarget& target) {
    // Both out pointers are checked while the arguments are evaluated, so a null one fails before
    // the target is asked for anything.
    return target.GetDialogGroupInfo(*RequirePointer(name), *RequirePointer(code));
  });
}

KXErr ZEKDialogGroupSuite_SetDialogGroupInfo(ZEKDialogRef dialog, const char* name, int32_t code) {
  return OnDialogStatus(dialog, [&](DialogRefTarget& target) {
    return target.SetDialogGroupInfo(RequirePointer(name), code);
  });
}

ZEKBool ZEKDialogGroupSuite_IsUngroupedCode(int32_t code) {
  return ToBool(Code::IsUngrouped(code));
}

ZEKBool ZEKDialogGroupSuite_IsDialogGroupingAvailable(void) {
  // The answer is constant; neither a context nor a dialog is consulted.
  return 1;
}

ZEKBool ZEKDialogGroupSuite_IsFrontTabCode(int32_t code) {
  return ToBool(Code::HasFlag(code, Code::kFrontTab));
}

ZEKBool ZEKDialogGroupSuite_IsCollapsedCode(int32_t code) {
  return ToBool(Code::HasFlag(code, Code::kCollapsed));
}

KXErr ZEKDialogGroupSuite_JoinTabGroup(ZEKDialogRef dialog, const char* name, ZEKBool makeFront) {
  return OnDialogStatus(dialog, [&](DialogRefTarget& target) {
    // Any non-zero makeFront counts as true, not just 1.
    return target.DockWithDialog(RequirePointer(name), makeFront != 0);
  });
}

KXErr ZEKDialogGroupSuite_CountDialogs(int32_t* count) {
  return EntryError([&] { *RequirePointer(count) = ZEKDialogList::Global().Count(); });
}

KXErr ZEKDialogGroupSuite_GetNthDialog(int32_t index, ZEKDialogRef* dialog) {
  // The index is passed on unchecked; what lies outside the list is for Nth to decide, and a null
  // from it becomes a null handle.
  return EntryError([&] { *RequirePointer(dialog) = RefOf(ZEKDialogList::Global().Nth(index)); });
}

KXErr ZEKDialogGroupSuite_GetNamedDialog(const char* name, ZEKDialogRef* dialog) {
  return EntryError([&] {
    // This check is a statement of its own because FindDialogByName gets the raw pointer: name has
    // to be refused before the search reads it.
    RequirePointer(name);
    *RequirePointer(dialog) = RefOf(FindDialogByName(name));
  });
}

void ZEKDialogGroupSuite_TogglePalettesFromKey(void) {
  OnContext([](ZEKContext& context) { context.TogglePalettesFromKey(); });
}

void ZEKDialogGroupSuite_TogglePalettes(void) {
  // Differs from the alternate entry only in the flag, false here and true there.
  OnContext([](ZEKContext& context) { context.TogglePalettes(false); });
}

void ZEKDialogGroupSuite_TogglePalettesAlternate(void) {
  OnContext([](ZEKContext& context) { context.TogglePalettes(true); });
}

void ZEKDialogGroupSuite_ShowHidePalettes(ZEKBool show) {
  OnContext([show](ZEKContext& context) {
    // The two directions go to different objects: showing to the palette arrangement, hiding to
    // the context. Even showing needs a context, since OnContext skips the whole lambda without
    // one.
    if (show != 0) {
      ZEKPaletteArrangement::Get().ShowHostHiddenPalettes();
    } else {
      context.HidePalettesForSuspend();
    }
  });
}

}  // extern "C"
