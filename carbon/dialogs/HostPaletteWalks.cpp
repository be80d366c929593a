// The host's walks over the palettes: toggle and suspension.
#include "carbon/dialogs/HostPaletteWalks.h"

#include <cstdint>

#include "carbon/dialogs/MacDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr int32_t kToolbarStyle = 7;
constexpr int32_t kSideToolbarStyle = 12;

// A dialog the host's walks may hide and show.
bool TakesPart(const ZEKDialog& dialog, bool variant) {
  const int32_t style = dialog.GetDialogStyle();
  if (style == ZEKDialog::kHostWindowStyle || dialog.IsModal()) return false;
  return !variant || (style != kToolbarStyle && style != kSideToolbarStyle);
}

// Visits the dialogs from the backmost to the front (toFront) or the other way; the next dialog
// is taken before the current one is visited. A notifier the visit sends may destroy dialogs: the
// walk ends when the next one went.
template <typename Visit>
void WalkDialogs(bool toFront, Visit visit) {
  const auto side = toFront ? ZEKDialog::WindowSide::kInFront : ZEKDialog::WindowSide::kBehind;
  ZEKDialog* dialog = toFront ? GetBackmostDialog() : GetFrontmostDialog();
  while (dialog != nullptr) {
    ZEKDialog* next = dialog->GetAdjacentDialog(side, ZEKDialog::WindowReach::kNearestDialog);
    visit(*dialog);
    if (next != nullptr && !ZEKDialogList::Global().Contains(next)) return;
    dialog = next;
  }
}

}  // namespace

bool ShowPalettesHiddenByHost(bool variant) {
  bool shown = false;
  WalkDialogs(true, [&shown, variant](ZEKDialog& dialog) {
    if (!TakesPart(dialog, variant) || dialog.IsVisible()) return;
    const bool hidden = dialog.IsTemporarilyHidden() || dialog.IsHiddenByHost();
    dialog.SetHiddenByHost(false);
    dialog.SetHiddenForSuspend(false);
    if (hidden) {
      dialog.SetWindowVisible(true);
      shown = true;
    }
  });
  return shown;
}

void HidePalettesByHost(bool variant) {
  WalkDialogs(false, [variant](ZEKDialog& dialog) {
    if (!TakesPart(dialog, variant) || !dialog.IsVisible()) return;
    dialog.SetHiddenByHost(true);
    dialog.SetWindowVisible(false);
  });
}

void HidePalettesForSuspension() {
  WalkDialogs(true, [](ZEKDialog& dialog) {
    if (!TakesPart(dialog, false) || dialog.GetDialogStyle() == ZEKDialog::kPopupStyle ||
        !dialog.IsVisible()) {
      return;
    }
    dialog.SetHiddenForSuspend(true);
    dialog.SetHiddenByHost(true);
    dialog.SetWindowVisible(false);
  });
}
