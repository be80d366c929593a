// The one in-place edit of the process.
#include "model/lists/ZEKInPlaceEdit.h"

#include "model/dialogs/ZEKItem.h"

ZEKItem* ZEKInPlaceEdit::GetItemInUse() {
  // An edit that died, or that its box hid, edits nothing any more.
  if (item_ != nullptr && (!ZEKItem::IsAlive(item_, handle_) || !item_->IsVisible())) Clear();
  return item_;
}

void ZEKInPlaceEdit::SetItemInUse(ZEKItem* edit) {
  item_ = edit;
  handle_ = edit != nullptr ? edit->GetRef() : nullptr;
}

void ZEKInPlaceEdit::Clear() {
  SetItemInUse(nullptr);
}
