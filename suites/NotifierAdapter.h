#pragma once

#include <cstdint>

#include "handles/RefTargets.h"
#include "handles/ModelAdapter.h"

class ZEKNotifier;

namespace ZEKSpace {

// The notifier handle of the object-model back end, over one ZEKNotifier record. It owns no
// timers and enters no plug-in.
class NotifierAdapter final : public ModelAdapter<NotifierRefTarget, ZEKNotifier> {
 public:
  using ModelAdapter::ModelAdapter;

  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }

  ZEKItemRef GetItem() const override;
  ZEKDialogRef GetDialog() const override;
  void GetNotifierType(char* buffer, uint32_t size) const override;
  bool IsNotifierType(const char* type) const override;
  void DefaultNotifyDialog(ZEKBase& dialog) override;
  void DefaultNotifyItem(ZEKBase& item) override;
};

}  // namespace ZEKSpace
