#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/InstalledService.h"
#include "model/dialogs/ZEKBase.h"

class ZEKDialog;

// Runs dialogs modally on the platform; the platform side implements it and installs it for the
// module's life. The runners keep the port, the graphics device, the floating windows, the
// active dialog and its focus item as they were.
class ZEKModalRunner : public Tessel::InstalledService<ZEKModalRunner> {
 public:
  virtual ~ZEKModalRunner() = default;

  // A dialog made of the style from the plug-in's resources, run app-modally and destroyed: the
  // item ID given to EndModal.
  virtual int32_t RunModal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                           ZEKBase::InitProc init, uintptr_t userData, uint32_t options) = 0;
  // A style-9 dialog run popup-modally and destroyed: 1 accepted, 0 cancelled.
  virtual int32_t RunStyleNineModal(KXPluginRef plugin, const char* name, int32_t id,
                                    ZEKBase::InitProc init, uintptr_t userData) = 0;
  // An existing dialog run app-modally; it stays. 0 for null.
  virtual int32_t RunModalFromLegacy(ZEKDialog* dialog) = 0;
};
