#include "carbon/windows/HiliteFloatingWindows.h"

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/GDeviceSaver.h"
#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// The host's own document windows (kind 0) and the application's (8) draw their grow icon.
constexpr SInt16 kHostDocumentWindowKind = 0;
constexpr short kGrowIconSize = 15;

// Keeps a list's walk position for a block, however the block ends.
class ListPositionKeeper : public Tessel::NoCopy {
 public:
  explicit ListPositionKeeper(DList& list) : list_(list), saved_(list.SavePosition()) {}
  ~ListPositionKeeper() { list_.RestorePosition(saved_); }

 private:
  DList& list_;
  DList::Position saved_;
};

// Visits the windows of the floating dialogs, first to last, walking the dialog list with its
// cursor; a dialog whose window is not made yet has none to visit.
template <typename Visit>
void ForEachFloatingDialog(Visit visit) {
  ZEKDialogList& list = ZEKDialogList::Global();
  DList& cursor = list;  // the list's own Next looks a dialog up
  const ListPositionKeeper keeper(cursor);
  for (cursor.ResetCursor(); cursor.HasMore(); cursor.Next()) {
    ZEKDialog* dialog = list.GetAtCursor();
    if (dialog == nullptr || !dialog->GetStyleGroupFlag2()) continue;
    if (WindowRef window = dialog->GetWindowRef()) visit(*dialog, window);
  }
}

// Before 10.0 a hilite change does not redraw the frame: everything of a visible window outside
// its content is painted again, and a resizable palette's size box is drawn anew.
void RepaintOutsideContent(ZEKDialog& dialog, WindowRef window) {
  if (!IsWindowVisible(window)) return;
  const RegionHolder content;
  const RegionHolder outside;
  ThrowIfOSStatus(GetWindowRegion(window, kWindowContentRgn, content.Get()));
  DiffRgn(GetGrayRgn(), content.Get(), outside.Get());
  PaintOne(window, outside.Get());
  if (ZEKDialog::IsResizablePaletteStyle(dialog.GetDialogStyle())) {
    if (ZEKItem* sizeBox = dialog.GetItem(ZEKDialog::kSizeBoxID)) sizeBox->Invalidate();
  }
}

// From 10.0 on the frame is asked for its shape again and the window's buffer flushed.
void ReshapeAndFlush(ZEKDialog&, WindowRef window) {
  ReshapeCustomWindow(window);
  QDFlushPortBuffer(GetWindowPort(window), nullptr);
}

// A document window the hilite goes to: visible, and no dialog's but the host's own.
bool IsHostDocumentWindow(WindowRef window) {
  if (!IsWindowVisible(window)) return false;
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  return dialog == nullptr || dialog->GetDialogStyle() == ZEKDialog::kHostWindowStyle;
}

bool DrawsOwnGrowIcon(WindowRef window) {
  const SInt16 kind = GetWindowKind(window);
  return kind == kHostDocumentWindowKind || kind == kDocumentWindowKind;
}

// The grow icon only, clipped to the square in the port's bottom-right corner.
void DrawGrowIconInCorner(WindowRef window) {
  Rect bounds{};
  GetPortBounds(GetWindowPort(window), &bounds);
  const Rect corner{static_cast<short>(bounds.bottom - kGrowIconSize),
                    static_cast<short>(bounds.right - kGrowIconSize), bounds.bottom, bounds.right};
  const ClipSaver clip;
  ClipRect(&corner);
  DrawGrowIcon(window);
}

}  // namespace

void HiliteFloatingWindows(ZEKContext& context, bool hilite) {
  if (context.GetSystemVersion() < kSystem100) {
    ForEachFloatingDialog([hilite](ZEKDialog&, WindowRef window) { HiliteWindow(window, hilite); });
    ForEachFloatingDialog(&RepaintOutsideContent);
  } else {
    const bool selects = (context.GetOptions() & kOptionPlatformFloatingWindows) != 0;
    ForEachFloatingDialog([hilite, selects](ZEKDialog&, WindowRef window) {
      if (!selects) {
        HiliteWindow(window, hilite);
      } else if (hilite) {
        SelectWindow(window);
      }
    });
    ForEachFloatingDialog(&ReshapeAndFlush);
  }
  HiliteFrontDocumentWindow(hilite);
}

void HiliteFrontDocumentWindow(bool hilite) {
  WindowRef window = FrontNonFloatingWindow();
  while (window != nullptr && !IsHostDocumentWindow(window)) {
    window = GetNextWindowOfClass(window, kDocumentWindowClass, true);
  }
  if (window == nullptr) return;
  const PortSaver port(GetWindowPort(window));
  const GDeviceSaver device(GetMainDevice());
  HiliteWindow(window, hilite);
  const ZEKContext* context = ZEKContext::Get();
  if (context != nullptr && context->GetWindowLayerProc() != nullptr) {
    SetDialogWindowHilite(window, hilite);
  }
  if (DrawsOwnGrowIcon(window)) DrawGrowIconInCorner(window);
}
