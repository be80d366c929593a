// Bundles: only the stand-in's own Carbon.framework loads and exports functions. The main bundle
// and its info dictionary are the world's, made at first use from its main bundle info.
#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "cf/CFString.h"
#include "cf/CFURL.h"
#include "cf/ExportedFunctions.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"
#include "files/FSRefs.h"
#include "files/FileState.h"
#include "mac/Gestalt.h"

namespace {

// Normalising works on the path's text alone, without touching the disk: a "./" or "x/.." inside
// the path makes no difference, but symbolic links are not followed.
bool IsCarbonFramework(const OpaqueCFBundle::Payload& bundle) {
  return bundle.relative.lexically_normal() == files::kCarbonFramework;
}

// The result refers into the world's own state, so don't keep it across a change of that info.
const sim::MainBundleInfo& MainBundleInfo() {
  const core::World& world = core::TheWorld();
  return world.cf.mainBundleInfo ? *world.cf.mainBundleInfo : world.Config().mainBundle;
}

// The identifier as the info says, a reference the caller releases; null for none.
CFTypeRef NewIdentifierValue(const sim::MainBundleInfo& info) {
  using Kind = sim::MainBundleInfo::Kind;
  // A boolean serves as the identifier of the wrong type. It is retained so that the caller can
  // release the result the same way on either path.
  if (info.kind == Kind::kNonStringIdentifier) return CFRetain(kCFBooleanTrue);
  if (info.kind != Kind::kIdentifier) return nullptr;
  // Bytes that do not decode, or an injected failure of CFStringCreateWithBytes, give null here,
  // and the dictionary is then made without the identifier key.
  CFStringRef identifier = CFStringCreateWithBytes(
      nullptr, reinterpret_cast<const UInt8*>(info.identifier.data()),
      static_cast<CFIndex>(info.identifier.size()), kCFStringEncodingUTF8, false);
  if (identifier != nullptr) cf::HoldByWorld(identifier);
  return identifier;
}

// Built once and cached in the world's state; callers get a borrowed reference.
CFDictionaryRef InfoDictionary() {
  cf::CFState& state = core::TheWorld().cf;
  const sim::MainBundleInfo& info = MainBundleInfo();
  // A cached dictionary is returned whatever the info says now. With none cached, kNoDictionary
  // returns the null pointer and caches nothing, so the question is asked again next time.
  if (state.infoDictionary != nullptr || info.kind == sim::MainBundleInfo::Kind::kNoDictionary) {
    return state.infoDictionary;
  }
  CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(
      nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
  cf::HoldByWorld(dictionary);
  if (CFTypeRef identifier = NewIdentifierValue(info)) {
    CFDictionarySetValue(dictionary, kCFBundleIdentifierKey, identifier);
    // The dictionary took its own hold when the value was set; this drops the creator's, leaving
    // the dictionary as the holder.
    CFRelease(identifier);
  }
  state.infoDictionary = dictionary;
  return dictionary;
}

}  // namespace

CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL) {
  constexpr const char* kApi = "CFBundleCreate";
  // Asked before the arguments are checked, so an injected failure returns without reporting
  // misuse.
  if (core::InjectedFailure(sim::Api::CFBundleCreate)) return nullptr;
  if (!cf::AllocatorIsDefault(allocator, kApi)) return nullptr;
  const OpaqueCFURL* url = core::VerifyAs<OpaqueCFURL>(bundleURL, kApi);
  if (url == nullptr) return nullptr;
  const std::optional<std::filesystem::path> folder = files::AbsolutePath(url->payload->relative);
  std::error_code error;
  // The error_code overload turns a file system error into false instead of an exception. A
  // missing folder gives null and no misuse report here.
  if (!folder || !std::filesystem::is_directory(*folder, error)) return nullptr;
  auto& registry = core::TheWorld().Objects(OpaqueCFBundle::kKind);
  // The record keeps the relative path, not the absolute one just tested, because
  // IsCarbonFramework compares relative paths.
  return registry.Add(std::make_unique<OpaqueCFBundle>(url->payload->relative));
}

// No loaded state is recorded: past the checks, the answer depends on the bundle's path alone.
Boolean CFBundleLoadExecutable(CFBundleRef bundle) {
  const OpaqueCFBundle* record = core::VerifyAs<OpaqueCFBundle>(bundle, "CFBundleLoadExecutable");
  if (record == nullptr || core::InjectedFailure(sim::Api::CFBundleLoadExecutable)) return false;
  return IsCarbonFramework(*record->payload);
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName) {
  constexpr const char* kApi = "CFBundleGetFunctionPointerForName";
  const OpaqueCFBundle* record = core::VerifyAs<OpaqueCFBundle>(bundle, kApi);
  const OpaqueCFString* name = core::VerifyAs<OpaqueCFString>(functionName, kApi);
  // Both references are verified before either result is tested, so two bad ones are both looked
  // at.
  if (record == nullptr || name == nullptr || !IsCarbonFramework(*record->payload)) return nullptr;
  const std::string wanted = cf::UTF8Of(*name->payload);
  // Starting from 0 means that, unless Gestalt fills it in, no function that needs a later version
  // is found.
  SInt32 systemVersion = 0;
  Gestalt(gestaltSystemVersion, &systemVersion);
  const auto functions = cf::ExportedFunctions();
  const auto found = std::find_if(functions.begin(), functions.end(), [&](const auto& function) {
    // A function that came with 0x1030 (10.3) is hidden when the system version is 0x1020 (10.2),
    // and the caller gets the same null as for an unknown name.
    return function.name == wanted && systemVersion >= function.sinceSystemVersion;
  });
  return found == functions.end() ? nullptr : found->address;
}

CFBundleRef CFBundleGetMainBundle() {
  // A reference to the world's pointer, so the assignment below is what caches the bundle. The
  // caller gets it without a retain of its own.
  OpaqueCFBundle*& bundle = core::TheWorld().cf.mainBundle;
  if (bundle == nullptr) {
    bundle = core::AddRecord(std::make_unique<OpaqueCFBundle>(std::filesystem::path{}));
    cf::HoldByWorld(bundle);
  }
  return bundle;
}

// Only the main bundle has an info dictionary.
CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle) {
  const OpaqueCFBundle* record =
      core::VerifyAs<OpaqueCFBundle>(bundle, "CFBundleGetInfoDictionary");
  // Compared by identity. Until CFBundleGetMainBundle has run, the world's pointer is null and no
  // verified record matches it.
  if (record == nullptr || record != core::TheWorld().cf.mainBundle) return nullptr;
  return InfoDictionary();
}
