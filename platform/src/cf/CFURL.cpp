// URLs under the world's file root.
#include <memory>
#include <string>

#include "cf/CFString.h"
#include "cf/CFURL.h"
#include "core/FaultList.h"
#include "core/Verify.h"
#include "core/World.h"
#include "files/FSRefs.h"

namespace {

// The registry takes ownership of the record, and the caller gets only a reference to it.
CFURLRef NewURL(std::filesystem::path relative, bool isDirectory) {
  auto& registry = core::TheWorld().Objects(OpaqueCFURL::kKind);
  return registry.Add(std::make_unique<OpaqueCFURL>(std::move(relative), isDirectory));
}

// A name that stays inside its folder: not empty, no separator or NUL, not "." or "..".
bool IsPlainName(const std::string& name) {
  // The explicit length 2 keeps the NUL in the set of forbidden characters; without it the string
  // would end after the slash.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef allocator, const FSRef* fsRef) {
  // An injected failure is answered before the arguments are looked at, so it returns null even
  // for bad ones.
  if (core::InjectedFailure(sim::Api::CFURLCreateFromFSRef)) return nullptr;
  if (!cf::AllocatorIsDefault(allocator, "CFURLCreateFromFSRef") || fsRef == nullptr) {
    return nullptr;
  }
  const std::optional<std::filesystem::path> relative = files::PathOf(*fsRef);
  if (!relative) return nullptr;
  // A file's URL is no directory's, so appending to it or loading it as a bundle fails.
  const std::optional<std::filesystem::path> absolute = files::AbsolutePath(*relative);
  std::error_code error;
  // The overload taking an error code returns false where the other would throw. A path that can't
  // be made absolute or examined still gets a URL, marked as not a directory.
  const bool directory = absolute && std::filesystem::is_directory(*absolute, error);
  return NewURL(*relative, directory);
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef allocator, CFURLRef url,
                                               CFStringRef pathComponent, Boolean isDirectory) {
  constexpr const char* kApi = "CFURLCreateCopyAppendingPathComponent";
  if (core::InjectedFailure(sim::Api::CFURLCreateCopyAppendingPathComponent)) return nullptr;
  if (!cf::AllocatorIsDefault(allocator, kApi)) return nullptr;
  const OpaqueCFURL* base = core::VerifyAs<OpaqueCFURL>(url, kApi);
  const OpaqueCFString* component = core::VerifyAs<OpaqueCFString>(pathComponent, kApi);
  // Both references are verified before either is tested, so a call with two bad ones has both
  // checked.
  if (base == nullptr || component == nullptr) return nullptr;
  const std::string name = cf::UTF8Of(*component->payload);
  // Only one component can be added per call: "a/b" and ".." both give null, and the new path
  // stays below the base.
  if (!IsPlainName(name)) return nullptr;
  // The directory flag is the caller's word; the disk is not consulted, unlike in
  // CFURLCreateFromFSRef.
  return NewURL(base->payload->relative / name, isDirectory != 0);
}
