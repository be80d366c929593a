/*
 * Replaces an entry's text, which also ends its being a separator; the list is told only once the
 * new text is stored.
 */
#include "model/lists/ListSupport.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

void ZEKEntry::SetText(const ZEKString& text) {
  SetSeparator(false);
  ZEKListSupport::StoreEntryText(text_, text, GetPluginRef());
  list_->OnEntryTextChanged(this);
  Invalidate();
}

ZEKEntry* ZEKEntry::ReturnSelf() {
  return this;
}
