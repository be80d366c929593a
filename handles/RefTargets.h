#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "handles/DialogRefTarget.h"
#include "handles/EntryRefTarget.h"
#include "handles/HierarchyListRefTarget.h"
#include "handles/ItemRefTarget.h"
#include "handles/ListEntryRefTarget.h"
#include "handles/ListRefTarget.h"
#include "handles/RadioGroupRefTarget.h"
#include "handles/RefTarget.h"

class ZEKBase;
class ZEKEntry;
class ZEKListEntry;

namespace ZEKSpace {

// The notifier handed to a notify procedure; it lives only while the notification is delivered.
class NotifierRefTarget : public KindRefTarget<HandleKind::Notifier, ZEKNotifierRef> {
 public:
  // A notifier has no user data or plug-in of its own and owns no timers.
  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }

  // Null when the notification has no item (or dialog), or that object has no handle.
  virtual ZEKItemRef GetItem() const = 0;
  virtual ZEKDialogRef GetDialog() const = 0;
  // At most size - 1 characters and a terminator.
  virtual void GetNotifierType(char* buffer, uint32_t size) const = 0;
  // Exact byte comparison.
  virtual bool IsNotifierType(const char* type) const = 0;
  // The default handling of a dialog or an item object, given this notification.
  virtual void DefaultNotifyDialog(ZEKBase& dialog) = 0;
  virtual void DefaultNotifyItem(ZEKBase& item) = 0;
  virtual void DefaultNotifyEntry(ZEKEntry& entry) = 0;
  virtual void DefaultNotifyListEntry(ZEKListEntry& entry) = 0;
};

// The opaque handle of a handle object (or of an object that is its own handle), and back.
template <typename Target>
typename Target::Handle HandleOf(Target* target) noexcept {
  using Base = typename Target::AddressBase;
  return static_cast<typename Target::Handle>(static_cast<void*>(static_cast<Base*>(target)));
}

}  // namespace ZEKSpace
