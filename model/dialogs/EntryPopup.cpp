// The full-text popup of a list entry: sized to its text, laid over the entry and run until the
// mouse leaves it or clicks.
#include "model/dialogs/EntryPopup.h"

#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKPopupDisplay.h"

namespace {

constexpr int32_t kNoFont = -1;

}  // namespace

bool ShowEntryPopup(ZEKPopupDisplay* display, bool show) {
  ZEKDialog* dialog = display != nullptr ? display->GetPopupDialog() : nullptr;
  if (dialog == nullptr) return false;
  if (!show) {
    dialog->Hide();
    return false;
  }
  ZEKItem* text = dialog->GetItem(ZEKPopupDisplay::kTextItemID);
  if (text == nullptr) return false;
  if (const int32_t font = display->GetFontCode(); font != kNoFont) {
    dialog->SetFont(font);
    text->SetFont(font);
  }
  text->SetText(display->GetText());
  ZEKPoint size{};
  text->GetBestSize(size);
  text->SetTextItemFlag2(display->GetSelectedLook());
  const ZEKRect bounds = display->GetBoundsRect();
  // The text is one pixel taller than the window, so its bottom edge stays hidden.
  dialog->Size(ZEKGeometry::ClampToShort(int32_t{size.h} + 2),
               ZEKGeometry::ClampToShort(int32_t{size.v} + 1));
  text->Size(ZEKGeometry::ClampToShort(int32_t{size.h} + 2),
             ZEKGeometry::ClampToShort(int32_t{size.v} + 2));
  dialog->Move(ZEKGeometry::ClampToShort(int32_t{bounds.left} + 1),
               ZEKGeometry::ClampToShort(int32_t{bounds.top} + 1));
  text->Show(true);
  return dialog->RunEventLoop(0, 0) != 0;
}

void HideEntryPopup(ZEKPopupDisplay* display) {
  if (ZEKDialog* dialog = display != nullptr ? display->GetPopupDialog() : nullptr) dialog->Hide();
}
