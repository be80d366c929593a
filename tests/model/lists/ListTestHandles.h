// Handles for lists and entries while the module makes none of its own: each answers its model
// object and owns timers for it. Installed over the module's handle factory for a test, which
// still makes the other kinds of handles.
#pragma once

#include <memory>

#include "handles/RefTargets.h"
#include "handles/RefusingEntryTarget.h"
#include "handles/RefusingListTarget.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

// Replaces the making of list and entry handles, and passes dialogs, items and notifiers on to the
// factory that was installed before. Constructing a ListTestHandles installs it and destroying it
// puts that factory back, so nested instances must end in reverse order. Each handle answers
// callbacks from the model object it was given and registers its timers under itself.
template <typename Interface, typename Model>
class ListTestHandle : public Interface {
 public:
  explicit ListTestHandle(Model* object) : object_(object) {}
  uintptr_t GetCallbackUserData() const override { return object_->GetUserData(); }
  KXPluginRef GetCallbackPluginRef() const override { return object_->GetPluginRef(); }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override {
    return TimerTable::CreateTimer(this, delayMs, abortMask, proc, abortProc);
  }

 protected:
  // Borrowed and used without a null check, so the model object must outlive the calls on the
  // handle.
  Model* object_;
};

class ListTestListHandle final : public ListTestHandle<ZEKSpace::RefusingListTarget, ZEKList> {
 public:
  using ListTestHandle::ListTestHandle;
  ZEKList* GetModelList() override { return object_; }
};

class ListTestEntryHandle final : public ListTestHandle<ZEKSpace::RefusingEntryTarget, ZEKEntry> {
 public:
  using ListTestHandle::ListTestHandle;
  ZEKEntry* GetModelEntry() override { return object_; }
};

class ListTestHandles final : public ZEKHandleFactory {
 public:
  // Install hands back the factory it displaces. The forwarding methods below dereference it
  // without a check, so one must already be installed and must outlive this object.
  ListTestHandles() : previous_(Install(this)) {}
  ~ListTestHandles() override { Install(previous_); }

  std::unique_ptr<ZEKSpace::DialogRefTarget> MakeDialogHandle(ZEKDialog* dialog) override {
    return previous_->MakeDialogHandle(dialog);
  }
  std::unique_ptr<ZEKSpace::ItemRefTarget> MakeItemHandle(ZEKItem* item) override {
    return previous_->MakeItemHandle(item);
  }
  std::unique_ptr<ZEKSpace::NotifierRefTarget> MakeNotifierHandle(ZEKNotifier* notifier) override {
    return previous_->MakeNotifierHandle(notifier);
  }
  // Each call makes a new handle that the caller owns; the handle only borrows the list.
  std::unique_ptr<ZEKSpace::ListRefTarget> MakeListHandle(ZEKList* list) override {
    return std::make_unique<ListTestListHandle>(list);
  }
  std::unique_ptr<ZEKSpace::EntryRefTarget> MakeEntryHandle(ZEKEntry* entry) override {
    return std::make_unique<ListTestEntryHandle>(entry);
  }

 private:
  ZEKHandleFactory* previous_;
};
