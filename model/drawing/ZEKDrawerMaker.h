#pragma once

#include <cstdint>

#include <kx/gm_suites.h>
#include <zek/zek_types.h>

#include "frame/InstalledService.h"

class ZEKDrawer;

// Makes the drawers plug-ins create through the drawer suite; the platform side implements it
// and installs it for the module's life.
class ZEKDrawerMaker : public Tessel::InstalledService<ZEKDrawerMaker> {
 public:
  virtual ~ZEKDrawerMaker() = default;

  // A drawer on the port clipped to bounds, with the font; the caller deletes it.
  virtual ZEKDrawer* Create(OpaqueGrafPtr* port, const ZEKRect& bounds, int32_t font,
                            bool forceRoman) = 0;
  // The window's port; null for a null window.
  virtual OpaqueGrafPtr* GetWindowPort(OpaqueWindowPtr* window) = 0;
  // Whether the platform knows the port or window: plug-ins may hand in anything.
  virtual bool IsValidPort(OpaqueGrafPtr* port) = 0;
  virtual bool IsValidWindow(OpaqueWindowPtr* window) = 0;
};
