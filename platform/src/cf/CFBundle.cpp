// Bundles: only the stand-in's own Carbon.framework loads and exports functions.
#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "cf/CFString.h"
#include "cf/CFURL.h"
#include "cf/ExportedFunctions.h"
#include "core/FaultList.h"
#include "core/Verify.h"
#include "core/World.h"
#include "files/FSRefs.h"
#include "files/FileState.h"
#include "mac/Gestalt.h"

namespace {

bool IsCarbonFramework(const OpaqueCFBundle::Payload& bundle) {
  return bundle.relative.lexically_normal() == files::kCarbonFramework;
}

}  // namespace

CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL) {
  constexpr const char* kApi = "CFBundleCreate";
  if (core::InjectedFailure(sim::Api::CFBundleCreate)) return nullptr;
  if (!cf::AllocatorIsDefault(allocator, kApi)) return nullptr;
  const OpaqueCFURL* url = core::VerifyAs<OpaqueCFURL>(bundleURL, kApi);
  if (url == nullptr) return nullptr;
  const std::optional<std::filesystem::path> folder = files::AbsolutePath(url->payload->relative);
  std::error_code error;
  if (!folder || !std::filesystem::is_directory(*folder, error)) return nullptr;
  auto& registry = core::TheWorld().Objects(OpaqueCFBundle::kKind);
  return registry.Add(std::make_unique<OpaqueCFBundle>(url->payload->relative));
}

Boolean CFBundleLoadExecutable(CFBundleRef bundle) {
  const OpaqueCFBundle* record = core::VerifyAs<OpaqueCFBundle>(bundle, "CFBundleLoadExecutable");
  if (record == nullptr || core::InjectedFailure(sim::Api::CFBundleLoadExecutable)) return false;
  return IsCarbonFramework(*record->payload);
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName) {
  constexpr const char* kApi = "CFBundleGetFunctionPointerForName";
  const OpaqueCFBundle* record = core::VerifyAs<OpaqueCFBundle>(bundle, kApi);
  const OpaqueCFString* name = core::VerifyAs<OpaqueCFString>(functionName, kApi);
  if (record == nullptr || name == nullptr || !IsCarbonFramework(*record->payload)) return nullptr;
  const std::string wanted = cf::UTF8Of(*name->payload);
  SInt32 systemVersion = 0;
  Gestalt(gestaltSystemVersion, &systemVersion);
  const auto functions = cf::ExportedFunctions();
  const auto found = std::find_if(functions.begin(), functions.end(), [&](const auto& function) {
    return function.name == wanted && systemVersion >= function.sinceSystemVersion;
  });
  return found == functions.end() ? nullptr : found->address;
}
