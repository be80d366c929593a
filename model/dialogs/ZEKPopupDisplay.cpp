// The popup display: its hidden dialog with one text static, its own timers, and the frame it
// draws around the text.
#include "model/dialogs/ZEKPopupDisplay.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RectCorners.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ToolTipWindowInit.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr const char* kDialogName = "PopupDisplay";
// Style 6 never activates; option 0x10 starts the items hidden.
constexpr uint32_t kDialogOptions = 0x10;
// Only a starting size: DefaultInit sizes the dialog from the text's best size.
constexpr ZEKRect kTextBounds{0, 0, 1, 1};
constexpr uint32_t kFrameColor = 12;

}  // namespace

ZEKPopupDisplay::ZEKPopupDisplay(const ZEKString& text, const ZEKRect& bounds, uintptr_t ownerWord)
    : text_(text), ownerWord_(ownerWord) {
  SetBoundsRect(bounds);
  Init();
}

// There may be no dialog, as DefaultInit can end without one, and one already being destroyed must
// not be destroyed again. Exceptions are held here because one leaving a destructor would end the
// program.
ZEKPopupDisplay::~ZEKPopupDisplay() {
  ZEKDialog* dialog = GetPopupDialog();
  if (dialog == nullptr || dialog->IsDestroying()) return;
  try {
    dialog->Show(false);
    dialog->Destroy();
  } catch (...) {
    // The dialog list closes what is left at the end.
  }
}

uint32_t ZEKPopupDisplay::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask,
                                              ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return CreateTimer(delayMs, abortMask, proc, abortProc);
}

uint32_t ZEKPopupDisplay::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                      ZEKTimerAbortProc abortProc) {
  // This display is passed as the timer's owner, with both procedures bundled for the table.
  return TimerTable::CreateTimer(this, delayMs, abortMask, OwnerTimerProcs{proc, abortProc});
}

void ZEKPopupDisplay::AbortTimer(uint32_t id) {
  TimerTable::AbortTimer(id);
}

OpaqueWindowPtr* ZEKPopupDisplay::GetWindowRef() const {
  const ZEKDialog* dialog = GetPopupDialog();
  return dialog != nullptr ? dialog->GetWindowRef() : nullptr;
}

// The corners go through the point conversion one by one, so rectangles and points agree.
void ZEKPopupDisplay::LocalToScreenRect(ZEKRect& rect) const {
  ZEKGeometry::ConvertCorners(rect, [this](ZEKPoint& point) { LocalToScreenPoint(point); });
}

void ZEKPopupDisplay::ScreenToLocalRect(ZEKRect& rect) const {
  ZEKGeometry::ConvertCorners(rect, [this](ZEKPoint& point) { ScreenToLocalPoint(point); });
}

// The text is kept even while there is no dialog or text static to show it. The dialog is not
// resized here, so it keeps the size it had for the earlier text.
void ZEKPopupDisplay::SetText(const ZEKString& text) {
  text_ = text;
  ZEKDialog* dialog = GetPopupDialog();
  if (ZEKItem* item = dialog != nullptr ? dialog->GetItem(kTextItemID) : nullptr) {
    item->SetText(text_);
  }
}

// Without a context this fails with kErrParameter, and a KXErrException from Create becomes its
// code. A null dialog or text static still answers 0, so success does not promise that
// GetPopupDialog returns something.
KXErr ZEKPopupDisplay::DefaultInit() {
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return kErrParameter;
  ZEKDialog* dialog = nullptr;
  try {
    dialog = ZEKDialog::Create(context->GetPluginRef(), kDialogName, kDialogID,
                               ZEKDialog::kPopupStyle, ToolTipWindowInit, 0, kDialogOptions);
  } catch (const Tessel::KXErrException& e) {
    return e.Code();
  }
  // Stored before the text static is made, so the destructor finds the dialog even when that step
  // yields nothing.
  SetPopupDialog(dialog);
  if (dialog == nullptr) return 0;
  dialog->SetDrawProc(&FramedDraw);
  ZEKItem* text = dialog->CreateItem(kTextItemID, ZEKItemType::kTextStatic, kTextBounds, {}, 0, 0);
  if (text == nullptr) return 0;
  // The text must be in the static before GetBestSize, since the dialog takes its size from that
  // measurement.
  text->SetText(text_);
  ZEKPoint size{};
  text->GetBestSize(size);
  dialog->Size(size.h, size.v);
  text->SetTextItemFlag(true);
  return 0;
}

// The draw procedure gets handles, which are verified into objects first; a failed verification
// that throws ends in the catch below and never reaches the caller.
void ZEKPopupDisplay::FramedDraw(ZEKDialogRef dialogRef, ZEKDrawerRef drawerRef) {
  try {
    ZEKBase* dialog = ZEKSpace::VerifyDialogRef(dialogRef)->GetModelObject();
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    if (dialog == nullptr) return;
    const ZEKRect frame = dialog->GetLocalRect();
    dialog->DefaultDraw(drawer);
    // Color and frame come after the default drawing, so the line lies on top of the window's own
    // content.
    drawer->SetColor(kFrameColor);
    drawer->DrawRect(frame);
  } catch (...) {
    // A popup drawn without its frame still shows its text.
  }
}
