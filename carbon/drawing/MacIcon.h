#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/Icons.h>
#include <mac/MacTypes.h>

#include "frame/NoCopy.h"
#include "model/lists/ZEKIcon.h"

// The platform's icon: loads a plug-in's picture by id and name, and disposes what it owns by
// kind (a detached 'PICT', an icon suite, a Core Graphics image; colour icons stay the caller's).
class MacIcon : public ZEKIcon {
 public:
  MacIcon() = default;
  ~MacIcon() override;

  // The system's own reader before 10.2, Core Graphics from then on.
  ZEKPNGDataHandler* CreatePNGDataHandler() override;

  // The 'PICT' of the id (the name when no picture has the id): kind 1, sized by its frame.
  bool LoadPicture(KXPluginRef plugin, int32_t id, const char* name);
  // The first icon family with one of its three resources: kind 2.
  bool LoadIconFamily(KXPluginRef plugin, int32_t id, const char* name);
  // Owns data as the kind from now on.
  void Hold(uint8_t kind, int32_t width, int32_t height, void* data, bool fromResource) {
    Set(kind, width, height, data, true, fromResource);
  }
};

// A detached resource or other handle, disposed at the end of the block unless released.
class OwnedHandle : public Tessel::NoCopy {
 public:
  explicit OwnedHandle(::Handle handle) : handle_(handle) {}
  ~OwnedHandle();
  ::Handle Get() const { return handle_; }
  ::Handle Release() {
    ::Handle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

 private:
  ::Handle handle_;
};

// A plug-in's resource of the type, by id (ids outside 16 bits match none) or else by name,
// unpurgeable and detached from its file: the caller disposes it. Null when there is none.
Handle LoadDetachedResource(ResType type, KXPluginRef plugin, int32_t id, const char* name);
// The icon suite of the first of the three types found; null when none is or no suite is made.
IconSuiteRef LoadIconFamily(const ResType (&types)[3], KXPluginRef plugin, int32_t id,
                            const char* name);
