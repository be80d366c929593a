// The dialog and item handle operations that reach radio groups.
#include "handles/RadioGroupAdapterMap.h"
#include "model/dialogs/RadioGroup.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKRadioButtonProtocol.h"
#include "suites/DialogAdapter.h"
#include "suites/ItemAdapter.h"

namespace ZEKSpace {
namespace {

ZEKRadioGroupRef RefOfGroup(const RadioGroup* group) {
  RadioGroupRefTarget* handle =
      group != nullptr ? RadioGroupAdapterMap::Instance().Find(group) : nullptr;
  return handle != nullptr ? HandleOf(handle) : nullptr;
}

}  // namespace

ZEKRadioGroupRef DialogAdapter::CreateRadioGroup() {
  return RefOfGroup(Object().AddRadioGroup());
}

// A group of another dialog, or a toolkit group, is left alone, and so is its handle.
void DialogAdapter::DestroyRadioGroup(RadioGroupRefTarget& group) {
  RadioGroup* object = group.GetRadioGroupObject();
  if (Object().RemoveRadioGroup(object)) RadioGroupAdapterMap::Instance().Remove(object);
}

ZEKRadioGroupRef ItemAdapter::GetRadioGroup() {
  const ZEKRadioButtonProtocol* radio = Object().GetRadioGroup();
  return radio != nullptr ? RefOfGroup(radio->GetRadioGroupLink()) : nullptr;
}

}  // namespace ZEKSpace
