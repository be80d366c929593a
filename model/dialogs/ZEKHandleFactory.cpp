/*
 * Fallbacks for back ends that override only the pure operations of the factory. The list, entry
 * and tree makers throw kErrUnimplemented, which ends the construction that asked for the handle,
 * while the radio-group maker returns null and lets construction go on.
 */
#include "model/dialogs/ZEKHandleFactory.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

std::unique_ptr<ZEKSpace::ListRefTarget> ZEKHandleFactory::MakeListHandle(ZEKList*) {
  throw Tessel::KXErrException(kErrUnimplemented);
}

std::unique_ptr<ZEKSpace::EntryRefTarget> ZEKHandleFactory::MakeEntryHandle(ZEKEntry*) {
  throw Tessel::KXErrException(kErrUnimplemented);
}

std::unique_ptr<ZEKSpace::HierarchyListRefTarget> ZEKHandleFactory::MakeHierarchyListHandle(
    ZEKHierarchyList*) {
  throw Tessel::KXErrException(kErrUnimplemented);
}

std::unique_ptr<ZEKSpace::ListEntryRefTarget> ZEKHandleFactory::MakeListEntryHandle(ZEKListEntry*) {
  throw Tessel::KXErrException(kErrUnimplemented);
}

std::unique_ptr<ZEKSpace::RadioGroupRefTarget> ZEKHandleFactory::MakeRadioGroupHandle(RadioGroup*) {
  return nullptr;
}
