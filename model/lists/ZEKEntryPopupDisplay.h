#pragma once

#include <cstdint>

#include "model/dialogs/ZEKPopupDisplay.h"

// The full-text popup of list and tree entries: a popup display that keeps the selected look of
// the entry it shows.
class ZEKEntryPopupDisplay : public ZEKPopupDisplay {
 public:
  ZEKEntryPopupDisplay(const ZEKString& text, const ZEKRect& bounds, uintptr_t ownerWord);

  // The bounds converted to local coordinates.
  ZEKRect GetLocalRect() const override;

  bool GetSelectedLook() const override { return selectedLook_; }
  void SetSelectedLook(bool selected) { selectedLook_ = selected; }

 private:
  bool selectedLook_ = false;
};
