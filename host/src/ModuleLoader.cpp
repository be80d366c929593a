/*
 * Loads plug-in modules with dlopen, finds their entry point and unloads them again. Errors become
 * exceptions carrying the dlerror() text.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <stdexcept>

namespace kxhost {

namespace {

std::string LastDlError(const char* fallback) {
  const char* error = dlerror();
  return error ? error : fallback;
}

}  // namespace

ModuleLoader::Module ModuleLoader::Open(const std::string& path) {
  // Clears an older error so that a later dlerror() speaks of this load.
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(LastDlError("dlopen failed"));
  void* entry = dlsym(handle, "PluginMainHandler");
  if (!entry) {
    // The text is copied before dlclose, which may replace it.
    std::string error = LastDlError("PluginMainHandler is missing");
    dlclose(handle);
    throw std::runtime_error(error);
  }
  return {handle, reinterpret_cast<KXPluginMainProc>(entry)};
}

void ModuleLoader::Close(void* handle, const std::string& path) {
  if (dlclose(handle) != 0) throw std::runtime_error(LastDlError("dlclose failed"));
  // RTLD_NOLOAD loads nothing, but a hit adds a reference, which the dlclose below gives back.
  if (void* still = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(still);
    throw std::runtime_error("kxhost: " + path + " is still loaded after dlclose");
  }
}

void ModuleLoader::Release(void* handle) {
  dlclose(handle);
}

void* ModuleLoader::Symbol(void* handle, const char* name) {
  if (!handle || !name) return nullptr;
  return dlsym(handle, name);
}

}  // namespace kxhost
