/*
 * Loads icon resources by ID or, failing that, by name, and builds an icon suite from up to three
 * of them. Each handle is detached from its resource file, so whoever asked for it owns it;
 * OwnedHandle disposes of it until the suite takes it over.
 */
#include <cstring>

#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>

#include "carbon/drawing/MacIcon.h"
#include "frame/PluginResourceScope.h"

OwnedHandle::~OwnedHandle() {
  if (handle_ != nullptr) DisposeHandle(handle_);
}

Handle LoadDetachedResource(ResType type, KXPluginRef plugin, int32_t id, const char* name) {
  PluginResourceScope scope(plugin);
  Handle handle = nullptr;
  // An ID outside 16 bits would be cut by the cast to that of another resource, 65664 to 128 for
  // example, so only the name is tried for it.
  if (id >= INT16_MIN && id <= INT16_MAX) handle = Get1Resource(type, static_cast<ResID>(id));
  if (handle == nullptr && name != nullptr && name[0] != '\0') {
    const std::size_t length = strnlen(name, 256);
    // Names longer than a resource name can be match nothing.
    if (length > 255) return nullptr;
    Str255 pascal{};
    pascal[0] = static_cast<unsigned char>(length);
    std::memcpy(pascal + 1, name, length);
    handle = Get1NamedResource(type, pascal);
  }
  if (handle == nullptr) return nullptr;
  DetachResource(handle);
  return handle;
}

IconSuiteRef LoadIconFamily(const ResType (&types)[3], KXPluginRef plugin, int32_t id,
                            const char* name) {
  OwnedHandle icons[3] = {OwnedHandle(LoadDetachedResource(types[0], plugin, id, name)),
                          OwnedHandle(LoadDetachedResource(types[1], plugin, id, name)),
                          OwnedHandle(LoadDetachedResource(types[2], plugin, id, name))};
  if (icons[0].Get() == nullptr && icons[1].Get() == nullptr && icons[2].Get() == nullptr)
    return nullptr;
  IconSuiteRef suite = nullptr;
  if (NewIconSuite(&suite) != noErr || suite == nullptr) return nullptr;
  for (std::size_t i = 0; i < 3; ++i) {
    if (icons[i].Get() == nullptr) continue;
    // The suite keeps the handle itself, so its owner lets go on success; a refused handle is
    // disposed of on return.
    if (AddIconToSuite(icons[i].Get(), suite, types[i]) == noErr) icons[i].Release();
  }
  return suite;
}
