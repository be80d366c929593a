#pragma once

#include <utility>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/NoCopy.h"

namespace Tessel {

// An interface that a lower layer owns and a higher one implements: the implementation is
// installed once, and the lower layer calls it through Get. Interface derives from
// InstalledService<Interface>.
template <typename Interface>
class InstalledService : public NoCopy {
 public:
  // The installed implementation; '!IMP' when none is.
  static Interface& Get() {
    if (installed_ == nullptr) throw KXErrException(kErrUnimplemented);
    return *installed_;
  }
  // Installs another one (a test's fake, say) and answers the one it replaces.
  static Interface* Install(Interface* service) noexcept {
    return std::exchange(installed_, service);
  }

 protected:
  InstalledService() = default;
  ~InstalledService() = default;

 private:
  static inline Interface* installed_ = nullptr;
};

// A static implementation installed while the module is loaded: from its static initialisation
// on, before any start-up, so that every test and every host message finds it.
template <typename Implementation>
class InstalledForModule : public NoCopy {
 public:
  InstalledForModule() { Implementation::Install(&implementation_); }
  ~InstalledForModule() { Implementation::Install(nullptr); }

 private:
  Implementation implementation_;
};

}  // namespace Tessel
