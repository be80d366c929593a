#pragma once

#include <zek/zek_types.h>

#include "handles/RefTarget.h"
#include "handles/RefTargets.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKPictureRef.h"

// What the rows of flat lists and of trees do alike with the procedures their lists share.
namespace ZEKEntryProcedures {

// Calls the procedure with the entry's handle inside the plug-in's context. The procedure is
// copied first, so that it may replace itself or destroy the entry while it runs.
template <typename Proc, typename... Args>
auto Call(const Proc& proc, ZEKSpace::CallbackTarget* handle, KXPluginRef plugin, Args... args) {
  const Proc call = proc;
  void* address = static_cast<void*>(handle);
  return HostContextScope::Run(plugin, [&] { return call(address, args...); });
}

// A dying entry is no longer tracked.
inline void ReleaseTracker(ZEKVirtualBase* entry) {
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker != nullptr && tracker->GetObject() == entry) tracker->SetPoint({0, 0});
  ZEKTracker::DetachObject(entry);
}

// A notifier of the type for the owner item and its dialog, delivered to the entry's Notify.
template <typename Entry>
void SendNotify(Entry& entry, ZEKItem* owner, const char* type) {
  ZEKNotifier notifier(owner, owner != nullptr ? owner->GetParentDialog() : nullptr, type);
  entry.Notify(&notifier);
}

// The notify procedure gets the notifier's handle; without one the entry's DefaultNotify runs.
// A null notifier stands for a "ZEK User Changed Notifier" of the owner item made for the call.
template <typename Entry, typename Proc>
void Notify(Entry& entry, ZEKItem* owner, ZEKNotifier* notifier, const Proc& proc) {
  if (notifier == nullptr) {
    ZEKNotifier own(owner, nullptr, nullptr);
    entry.Notify(&own);
    return;
  }
  if (proc) {
    Call(proc, entry.GetRef(), entry.GetPluginRef(), ZEKSpace::HandleOf(notifier->GetHandle()));
  } else {
    entry.DefaultNotify(notifier);
  }
}

template <typename Kind>
const ZEKPictureRef& PictureOf(Kind kind, const ZEKPictureRef& normal,
                               const ZEKPictureRef& selected, const ZEKPictureRef& disabled) {
  switch (kind) {
    case Kind::kSelected:
      return selected;
    case Kind::kDisabled:
      return disabled;
    case Kind::kNormal:
      break;
  }
  return normal;
}

}  // namespace ZEKEntryProcedures
