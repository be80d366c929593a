#pragma once

#include <kx/zek_host_abi.h>

#include "frame/SuiteAccessorCore.h"

// Accessor of "ZEK Host Init Suite" that settles its version when built: 3, else 2, else 1. If
// the host offers none, the object exists unacquired and every host value keeps its default.
class ExtensibleHostProvidedSuite : public Tessel::SuiteAccessorCore {
 public:
  ExtensibleHostProvidedSuite();
  ~ExtensibleHostProvidedSuite() override;

  // The one instance while the global context lives, or null.
  static ExtensibleHostProvidedSuite* GetInstance() { return instance_; }

  const ZEKHostInitSuite* Table() const { return static_cast<const ZEKHostInitSuite*>(Procs()); }
  bool HasIndexString() const;
  bool HasUnicodeIndexString() const;

 private:
  static inline ExtensibleHostProvidedSuite* instance_ = nullptr;
};
