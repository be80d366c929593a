/*
 * Loads Navigation Services at start-up if the Appearance version is above 0x100, and unloads it
 * at shutdown only after a successful load.
 */
#include "carbon/dialogs/NavServicesInitializer.h"

#include <kx/kx_abi.h>
#include <mac/Navigation.h>

#include "carbon/windows/OSStatusException.h"
#include "frame/GestaltValue.h"

namespace {

constexpr uint32_t kAppearanceVersion = kx::FourCC("apvr");
constexpr int32_t kFirstAppearanceVersion = 0x100;

NavServicesInitializer gNavServicesInitializer;

}  // namespace

void NavServicesInitializer::Startup() {
  if (GetGestaltValue(kAppearanceVersion) <= kFirstAppearanceVersion) return;
  ThrowIfOSErr(NavLoad());
  // Reached only when NavLoad succeeded; after a throw, Shutdown skips NavUnload.
  loaded_ = true;
}

void NavServicesInitializer::Shutdown() {
  if (!loaded_) return;
  NavUnload();
  loaded_ = false;
}

const NavServicesInitializer& NavServicesInitializer::Global() {
  return gNavServicesInitializer;
}
