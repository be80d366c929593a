#pragma once

#include "suites/ObjectModelAdapter.h"
#include "suites/RefTargets.h"

class ZEKDialog;

namespace ZEKSpace {

// The dialog handle of the object-model back end, over one ZEKDialog. The dialog makes it when it
// is constructed and retires it through DialogAdapterMap when it goes.
class DialogAdapter final : public ObjectModelAdapter<DialogRefTarget, ZEKDialog> {
 public:
  using ObjectModelAdapter::ObjectModelAdapter;
  ~DialogAdapter() override;

  // The wrapped dialog; 'Parm' once retired.
  ZEKDialog* GetDialog() const { return &Object(); }
};

}  // namespace ZEKSpace
