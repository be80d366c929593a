// Calls of the system framework that are looked up by name, as the platform's newer calls are.
#include <mac/Files.h>
#include <mac/MacErrors.h>

#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacPlatformState.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"

namespace {

constexpr uint32_t kSystem10 = 0x1000;
constexpr uint32_t kSystem101 = 0x1010;
constexpr OSStatus kFrameworkNotLoaded = coreFoundationUnknownErr;

// Releases a CF object at the end of the block.
class CFReleaser : public Tessel::NoCopy {
 public:
  explicit CFReleaser(CFTypeRef object) : object_(object) {}
  // CFRelease must not be given null. The test lets a releaser be set up right after each create
  // call, before that call's result is checked.
  ~CFReleaser() {
    if (object_ != nullptr) CFRelease(object_);
  }

 private:
  CFTypeRef object_;
};

// Without a context the answer 0 lies below kSystem10, so LoadSystemFramework refuses to load.
uint32_t SystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion() : 0;
}

}  // namespace

// Builds the path from the frameworks folder and the name, then creates the bundle and loads its
// code. On noErr the caller owns the bundle and must release it; on any other answer bundle is
// null.
OSStatus LoadSystemFramework(const char* name, CFBundleRef& bundle) {
  bundle = nullptr;
  if (SystemVersion() < kSystem10 || name == nullptr) return kFrameworkNotLoaded;
  FSRef folder{};
  const OSErr found = FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, true, &folder);
  // The folder search's own error is passed on, while the failures after it all answer
  // kFrameworkNotLoaded.
  if (found != noErr) return found;
  CFURLRef folderURL = CFURLCreateFromFSRef(kCFAllocatorDefault, &folder);
  const CFReleaser folderReleaser(folderURL);
  if (folderURL == nullptr) return kFrameworkNotLoaded;
  CFStringRef component =
      CFStringCreateWithCString(kCFAllocatorDefault, name, kCFStringEncodingMacRoman);
  const CFReleaser componentReleaser(component);
  if (component == nullptr) return kFrameworkNotLoaded;
  CFURLRef url =
      CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, folderURL, component, false);
  const CFReleaser urlReleaser(url);
  if (url == nullptr) return kFrameworkNotLoaded;
  bundle = CFBundleCreate(kCFAllocatorDefault, url);
  if (bundle != nullptr && CFBundleLoadExecutable(bundle)) return noErr;
  // A bundle whose code does not load is released here, because the caller gets null and could not
  // release it.
  if (bundle != nullptr) CFRelease(bundle);
  bundle = nullptr;
  return kFrameworkNotLoaded;
}

CGrafPtr GetWindowStructurePortCompat(WindowRef window) {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || context->GetSystemVersion() < kSystem101) return nullptr;
  MacPlatformState& state = MacPlatformState::Current();
  // The framework and the function are remembered separately. If the framework loads but the name
  // is not found, the next call repeats only the name lookup. Once the function is known, both
  // steps are skipped.
  if (state.structurePortProc == nullptr) {
    if (state.systemFramework == nullptr &&
        LoadSystemFramework("Carbon.framework", state.systemFramework) != noErr) {
      return nullptr;
    }
    state.structurePortProc = reinterpret_cast<GetWindowStructurePortProc>(
        CFBundleGetFunctionPointerForName(state.systemFramework, CFSTR("GetWindowStructurePort")));
  }
  return state.structurePortProc != nullptr ? state.structurePortProc(window) : nullptr;
}
