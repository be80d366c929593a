#include "frame/ZEKContext.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

void ZEKEntry::SetText(const ZEKString& text) {
  SetSeparator(false);
  text_ = text;
  // A localisation key is looked up as Unicode when the host can give it.
  text_.SetUnicodeFlag(ZEKString::HasUnicodeSuite() && text_.IsLocalizationKey());
  if (ZEKContext* context = ZEKContext::Get()) context->LocalizeString(GetPluginRef(), text_);
  list_->OnEntryTextChanged(this);
  Invalidate();
}

ZEKEntry* ZEKEntry::ReturnSelf() {
  return this;
}
