/*
 * Turns item handles into the targets or object-model items behind them, throwing kErrParameter
 * where a target has no model item, and model items back into handles.
 */
#include "suites/ItemHandles.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"

namespace ZEKSpace {

ItemRefTarget& ItemOf(ZEKItemRef item) {
  return *VerifyItemRef(item);
}

ZEKItem& ModelItemOf(ZEKItemRef item) {
  ZEKItem* model = ItemOf(item).GetModelItem();
  if (model == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *model;
}

ZEKItemRef RefOf(const ZEKItem* item) {
  return item != nullptr ? item->GetItemRef() : nullptr;
}

}  // namespace ZEKSpace
