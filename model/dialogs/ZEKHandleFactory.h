#pragma once

#include <memory>

#include "frame/InstalledService.h"
#include "handles/RefTargets.h"

class ZEKDialog;
class ZEKEntry;
class ZEKHierarchyList;
class ZEKItem;
class ZEKList;
class ZEKListEntry;
class ZEKNotifier;
class RadioGroup;

// Makes the handle objects plug-ins hold for the object model's dialogs, items and notifiers.
// The suites layer, which holds the adapters, installs it for the module's life; each object
// calls it as it is constructed and registers the handle it gets.
class ZEKHandleFactory : public Tessel::InstalledService<ZEKHandleFactory> {
 public:
  virtual ~ZEKHandleFactory() = default;

  virtual std::unique_ptr<ZEKSpace::DialogRefTarget> MakeDialogHandle(ZEKDialog* dialog) = 0;
  virtual std::unique_ptr<ZEKSpace::ItemRefTarget> MakeItemHandle(ZEKItem* item) = 0;
  virtual std::unique_ptr<ZEKSpace::NotifierRefTarget> MakeNotifierHandle(
      ZEKNotifier* notifier) = 0;
  // A back end without list suites refuses lists and entries with '!IMP'.
  virtual std::unique_ptr<ZEKSpace::ListRefTarget> MakeListHandle(ZEKList* list);
  virtual std::unique_ptr<ZEKSpace::EntryRefTarget> MakeEntryHandle(ZEKEntry* entry);
  // A back end without tree suites refuses levels and tree entries with '!IMP'.
  virtual std::unique_ptr<ZEKSpace::HierarchyListRefTarget> MakeHierarchyListHandle(
      ZEKHierarchyList* level);
  virtual std::unique_ptr<ZEKSpace::ListEntryRefTarget> MakeListEntryHandle(ZEKListEntry* entry);
  // A back end without the radio-group suite gives groups no handle (null); the group enters
  // the one it gets in RadioGroupAdapterMap and retires it when it is deleted.
  virtual std::unique_ptr<ZEKSpace::RadioGroupRefTarget> MakeRadioGroupHandle(RadioGroup* group);
};
