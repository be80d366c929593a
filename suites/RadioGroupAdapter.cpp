#include "suites/RadioGroupAdapter.h"

#include "handles/ItemRefTarget.h"
#include "model/dialogs/RadioGroup.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

namespace ZEKSpace {
namespace {

// The radio-button part of the item behind a handle; null for no item, a toolkit item or an item
// that is no radio button, which the group then leaves alone.
ZEKRadioButtonProtocol* RadioOf(ItemRefTarget* item) {
  if (item == nullptr) return nullptr;
  ZEKItem* model = item->GetModelItem();
  return model != nullptr ? model->GetRadioGroup() : nullptr;
}

}  // namespace

RadioGroupAdapter::~RadioGroupAdapter() = default;

// The dialog deletes the group, whose destructor retires this handle.
void RadioGroupAdapter::Destroy() {
  RadioGroup& group = Object();
  group.GetDialog().RemoveRadioGroup(&group);
}

void RadioGroupAdapter::AddItem(ItemRefTarget* item) {
  Object().AddButton(RadioOf(item));
}

void RadioGroupAdapter::RemoveItem(ItemRefTarget* item) {
  if (ZEKRadioButtonProtocol* radio = RadioOf(item)) Object().RemoveButton(radio);
}

RadioGroup* RadioGroupAdapter::GetRadioGroupObject() {
  return &Object();
}

}  // namespace ZEKSpace
