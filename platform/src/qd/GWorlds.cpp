// Offscreen graphics worlds: ports of their own bounds and depth over pixels of that depth,
// switched with their device.
// NewGWorld and LockPixels can be made to fail.
#include <memory>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/QDOffscreen.h"
#include "qd/Device.h"
#include "qd/Port.h"
#include "qd/Ports.h"
#include "qd/QDState.h"

namespace {

constexpr sim::ObjectKind kGWorldKinds[] = {sim::ObjectKind::GWorld};
// The depth a GWorld gets (0 means the main screen's), or 0 for one the stand-in does not offer.
short ResolveDepth(short pixelDepth, GDHandle main) {
  if (pixelDepth == 0) return qd::MainDepth(main);
  return pixelDepth == 1 || pixelDepth == 8 || pixelDepth == 16 || pixelDepth == 32 ? pixelDepth
                                                                                    : 0;
}

}  // namespace

QDErr NewGWorld(GWorldPtr* offscreenGWorld, short pixelDepth, const Rect* boundsRect,
                CTabHandle /*cTable*/, GDHandle /*aGDevice*/, GWorldFlags /*flags*/) {
  // Comes before the argument checks, so an injected failure is answered even for null arguments.
  if (const auto failure = core::InjectedFailure(sim::Api::NewGWorld, memFullErr)) {
    return static_cast<QDErr>(*failure);
  }
  if (!core::Given(offscreenGWorld, "NewGWorld") || !core::Given(boundsRect, "NewGWorld")) {
    return paramErr;
  }
  const GDHandle main = qd::State().mainDevice;
  const short depth = ResolveDepth(pixelDepth, main);
  if (depth == 0) return cDepthErr;
  // Past this point width and height are both positive, which the size calculation and the pixel
  // store rely on.
  if (qd::IsEmptyRect(*boundsRect)) return paramErr;
  const long width = boundsRect->right - boundsRect->left;
  const long height = boundsRect->bottom - boundsRect->top;
  // Rows are rounded up to whole 32-bit words before the limit is applied. For 33 pixels at depth
  // 8, (264 + 31) / 32 is 9 words, or 36 bytes; ten such rows need 360 bytes. A size equal to the
  // limit is accepted.
  if ((width * depth + 31) / 32 * 4 * height > core::TheWorld().Config().memoryLimit) {
    return memFullErr;
  }
  // The pixel map is a record of its own that the port refers to, so DisposeGWorld has to dispose
  // both. Nothing is recorded until all checks have passed, and the caller's pointer is written
  // last, so a refused call leaves it unchanged.
  qd::PixMapRecord* pixMap =
      core::AddRecord(std::make_unique<qd::PixMapRecord>(*boundsRect, depth));
  auto pixels =
      std::make_unique<qd::PixelStore>(static_cast<int>(width), static_cast<int>(height), depth);
  *offscreenGWorld = core::AddRecord(std::make_unique<OpaqueGrafPtr>(
      sim::ObjectKind::GWorld, *boundsRect, *pixMap, main, std::move(pixels)));
  return noErr;
}

// Disposing the current world makes the world's own port and the main device current.
void DisposeGWorld(GWorldPtr offscreenGWorld) {
  auto* world = static_cast<OpaqueGrafPtr*>(
      core::Verify(offscreenGWorld, kGWorldKinds, "DisposeGWorld", core::kDoubleDispose));
  if (world == nullptr) return;
  qd::QDState& qd = qd::State();
  // Done before the records go, so the current port does not refer to a disposed world.
  if (qd.currentPort == world) {
    qd.currentPort = qd.worldPort;
    qd.currentDevice = qd.mainDevice;
  }
  // The pixel map is reached through the world, so it is disposed first.
  core::DisposeRecord(*world->pixMap);
  core::DisposeRecord(*world);
}

void GetGWorld(CGrafPtr* port, GDHandle* gdh) {
  if (!core::Given(port, "GetGWorld") || !core::Given(gdh, "GetGWorld")) return;
  *port = qd::State().currentPort;
  *gdh = qd::State().currentDevice;
}

void SetGWorld(CGrafPtr port, GDHandle gdh) {
  // If the port is refused, the device stays unchanged too.
  if (!qd::MakeCurrent(port, "SetGWorld")) return;
  qd::QDState& qd = qd::State();
  // A GWorld brings the device it was created with, so gdh is ignored and not even verified. For
  // other ports a null gdh is stored as it is, while one that fails to verify leaves the old
  // device in place although the port has already changed.
  if (qd.currentPort->header.kind == sim::ObjectKind::GWorld) {
    qd.currentDevice = qd.currentPort->device;
  } else if (gdh == nullptr || qd::VerifyRecord<qd::DeviceRecord>(gdh, "SetGWorld") != nullptr) {
    qd.currentDevice = gdh;
  }
}

Boolean LockPixels(PixMapHandle pm) {
  if (core::InjectedFailure(sim::Api::LockPixels)) return false;
  // No lock is recorded: success means only that the handle verifies, and UnlockPixels has no
  // count to balance.
  return qd::VerifyRecord<qd::PixMapRecord>(pm, "LockPixels") != nullptr;
}

void UnlockPixels(PixMapHandle pm) {
  qd::VerifyRecord<qd::PixMapRecord>(pm, "UnlockPixels");
}

PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld) {
  OpaqueGrafPtr* world =
      static_cast<OpaqueGrafPtr*>(core::Verify(offscreenGWorld, kGWorldKinds, "GetGWorldPixMap"));
  // The handle belongs to the world's own pixel map record, so it ends with DisposeGWorld.
  return world == nullptr ? nullptr : world->pixMap->AsHandle();
}
