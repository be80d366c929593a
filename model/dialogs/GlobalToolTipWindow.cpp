// The basic suite's tool-tip window: dialog 1010 with one text static, placed on the screen of
// its point and hidden by a timer of its own.
#include "model/dialogs/GlobalToolTipWindow.h"

#include <cstdint>

#include "frame/ErrorBoundary.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ModelDialogRef.h"
#include "model/dialogs/ToolTipText.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr int32_t kToolTipDialogID = 1010;
constexpr int32_t kTextItem = 1;
constexpr ZEKRect kTextBounds{0, 0, 100, 1000};
// A tip pushed in from the screen's right edge keeps this gap to it.
constexpr int32_t kRightEdgeGap = 4;

// Its procedures are named as the window's own, apart from the item layer's tip timers.
namespace GlobalTip {

KXErr ToolTipDialogInitProc(ZEKDialogRef ref) {
  try {
    ZEKDialog& dialog = ModelDialogOf(ref);
    dialog.Hide();
    ZEKItem* text = dialog.CreateItem(kTextItem, ZEKItemType::kTextStatic, kTextBounds, {}, 0, 0);
    if (text == nullptr) return kErrUnimplemented;
    ZEKSpace::VerifyItemRef(text->GetItemRef())->SetTextItemFlag(true);
    return kErrNone;
  } catch (...) {
    return Tessel::CurrentExceptionCode();
  }
}

void HideDialog() {
  if (ZEKContext* context = ZEKContext::Get()) {
    if (ZEKDialog* dialog = context->GetToolTipDialog()) dialog->Hide();
  }
}

// The context forgets the timer that ends, so no later tip aborts a stranger's id.
void ForgetTimer(uint32_t id) {
  ZEKContext* context = ZEKContext::Get();
  if (context != nullptr && static_cast<uint32_t>(context->GetToolTipTimer()) == id) {
    context->SetToolTipTimer(0);
  }
}

unsigned char ToolTipTimerProc(void*, uint32_t id) {
  try {
    ForgetTimer(id);
    HideDialog();
  } catch (...) {
    // A tip that cannot hide stays until the next one.
  }
  return false;
}

void ToolTipAbortProc(void*, uint32_t id, int32_t) {
  try {
    ForgetTimer(id);
    HideDialog();
  } catch (...) {
    // As above.
  }
}

}  // namespace GlobalTip

// The dialog, made on first use and kept in the context.
ZEKDialog* ProvideDialog(ZEKContext& context) {
  if (ZEKDialog* dialog = context.GetToolTipDialog()) return dialog;
  ZEKDialog* dialog =
      ZEKDialog::Create(context.GetPluginRef(), nullptr, kToolTipDialogID, ZEKDialog::kPopupStyle,
                        GlobalTip::ToolTipDialogInitProc, 0, 0);
  context.SetToolTipDialog(dialog);
  return dialog;
}

struct Place {
  int32_t h;
  int32_t v;
};

bool ScreenAt(Place place, ZEKRect& screen) {
  const ZEKPoint point = ZEKGeometry::MakePoint(place.h, place.v);
  // A place outside 16 bits lies on no screen.
  if (point.h != place.h || point.v != place.v) return false;
  return ZEKPlatformServices::Get().GetScreenBoundsAtPoint(point, screen);
}

// Keeps a window of the size on the screen with its top-left corner at the place: pushed in
// from the right and the left, above the place when it would reach the bottom, else below the
// top.
Place KeepOnScreen(Place place, int32_t width, int32_t height, const ZEKRect& screen) {
  Place kept = place;
  if (place.h + width > screen.right) {
    kept.h = int32_t{screen.right} - width - kRightEdgeGap;
  } else if (place.h < screen.left) {
    kept.h = screen.left;
  }
  if (place.v + height >= screen.bottom) {
    kept.v = place.v - height;
  } else if (place.v < screen.top) {
    kept.v = screen.top;
  }
  return kept;
}

// Where the window goes for the point: on the point's screen, else on the screen three heights
// up and one height left of it, else at the point.
Place PlaceFor(const ZEKPoint& point, int32_t width, int32_t height) {
  const Place given{point.h, point.v};
  ZEKRect screen{};
  if (ScreenAt(given, screen)) return KeepOnScreen(given, width, height, screen);
  const Place moved{given.h - height, given.v - 3 * height};
  if (ScreenAt(moved, screen)) return KeepOnScreen(moved, width, height, screen);
  return given;
}

}  // namespace

void ShowToolTipWindow(const ZEKPoint& point, const ZEKString& text) {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || !context->AreToolTipsEnabled()) return;
  ZEKDialog* dialog = ProvideDialog(*context);
  if (dialog == nullptr) return;
  // The hide timer of an earlier tip would take this one away early.
  if (const int32_t pending = context->GetToolTipTimer(); pending != 0) {
    context->SetToolTipTimer(0);
    dialog->AbortTimer(static_cast<uint32_t>(pending));
  }
  ZEKString padded = text;
  PadToolTipText(padded);
  ZEKPoint size{};
  if (ZEKItem* item = dialog->GetItem(kTextItem)) {
    item->SetText(padded);
    item->GetBestSize(size);
  }
  dialog->Size(size.h, size.v);
  const Place place = PlaceFor(point, size.h, size.v);
  dialog->Move(ZEKGeometry::ClampToShort(place.h), ZEKGeometry::ClampToShort(place.v));
  const uint32_t timer = dialog->CreateTimer(
      kToolTipHideDelay, kNeverAbort, GlobalTip::ToolTipTimerProc, GlobalTip::ToolTipAbortProc);
  context->SetToolTipTimer(static_cast<int32_t>(timer));
  dialog->Show(true);
}

void HideToolTipWindow() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return;
  ZEKDialog* dialog = context->GetToolTipDialog();
  if (dialog == nullptr) return;
  if (const int32_t pending = context->GetToolTipTimer(); pending != 0) {
    context->SetToolTipTimer(0);
    dialog->AbortTimer(static_cast<uint32_t>(pending));
  }
  // Also when the timer table was emptied under it and no abort procedure ran.
  dialog->Hide();
}
