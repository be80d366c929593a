/*
 * Puts a model notifier record behind the general notifier interface, answering queries from the
 * record and passing it to model objects for their default handling.
 */
#pragma once

#include <cstdint>

#include "handles/ModelAdapter.h"
#include "handles/RefTargets.h"

class ZEKNotifier;

namespace ZEKSpace {

// The notifier handle of the object-model back end, over one ZEKNotifier record.
class NotifierAdapter final : public ModelAdapter<NotifierRefTarget, ZEKNotifier> {
 public:
  using ModelAdapter::ModelAdapter;

  ZEKItemRef GetItem() const override;
  ZEKDialogRef GetDialog() const override;
  void GetNotifierType(char* buffer, uint32_t size) const override;
  bool IsNotifierType(const char* type) const override;
  // Dialogs and items both arrive as ZEKBase, while the two kinds of entry have types of their
  // own.
  void DefaultNotifyDialog(ZEKBase& dialog) override;
  void DefaultNotifyItem(ZEKBase& item) override;
  void DefaultNotifyEntry(ZEKEntry& entry) override;
  void DefaultNotifyListEntry(ZEKListEntry& entry) override;
};

}  // namespace ZEKSpace
