#include "frame/ExtensibleHostProvidedSuite.h"

ExtensibleHostProvidedSuite::ExtensibleHostProvidedSuite()
    : SuiteAccessorCore(ZEK_HOST_INIT_SUITE, 3) {
  for (int32_t version = 3; version >= 1; --version) {
    SetVersion(version);
    try {
      Acquire();
      break;
    } catch (const Tessel::KXErrException&) {
      // An older host: try the next version down.
    }
  }
  instance_ = this;
}

ExtensibleHostProvidedSuite::~ExtensibleHostProvidedSuite() {
  if (instance_ == this) instance_ = nullptr;
  if (Procs() == nullptr) return;
  try {
    Release();
  } catch (const Tessel::KXErrException&) {
    // The host refused the release at shutdown; nothing is left to undo.
  }
}

bool ExtensibleHostProvidedSuite::HasIndexString() const {
  return Table() != nullptr && Version() >= 2 && Table()->GetIndexString != nullptr;
}

bool ExtensibleHostProvidedSuite::HasUnicodeIndexString() const {
  return Table() != nullptr && Version() >= 3 && Table()->GetIndexStringUnicode != nullptr;
}
