#pragma once

#include <zek/zek_types.h>

#include "frame/NoCopy.h"
#include "frame/Verifiable.h"
#include "handles/HandleKind.h"
#include "handles/LiveHandles.h"

namespace ZEKSpace {

// Base of the objects that are their own handles (trackers, drawers, icons, images): the handle
// is the address of this Verifiable part, registered under the kind for the object's life.
// Derive from it first, so the part sits at the object's start.
template <HandleKind K, typename HandleT>
class VerifiableHandle : public Tessel::Verifiable, public Tessel::NoCopy {
 public:
  static constexpr HandleKind kKind = K;
  using Handle = HandleT;
  using AddressBase = Tessel::Verifiable;

 protected:
  VerifiableHandle() { LiveHandles::Register(static_cast<const Tessel::Verifiable*>(this), K); }
  ~VerifiableHandle() override {
    LiveHandles::Unregister(static_cast<const Tessel::Verifiable*>(this));
  }
};

using TrackerHandle = VerifiableHandle<HandleKind::Tracker, ZEKTrackerRef>;
using DrawerHandle = VerifiableHandle<HandleKind::Drawer, ZEKDrawerRef>;
using IconHandle = VerifiableHandle<HandleKind::Icon, ZEKIconRef>;
using ImageHandle = VerifiableHandle<HandleKind::Image, ZEKImageRef>;

}  // namespace ZEKSpace
