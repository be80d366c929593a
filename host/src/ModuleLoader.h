// dlopen of plug-in modules, and the check that dlclose really unloaded one.
#pragma once

#include <string>

#include <kx/kx_abi.h>

namespace kxhost {

class ModuleLoader {
 public:
  struct Module {
    void* handle = nullptr;
    KXPluginMainProc main = nullptr;
  };

  // RTLD_NOW | RTLD_LOCAL and PluginMainHandler; throws std::runtime_error with dlerror().
  static Module Open(const std::string& path);
  // dlclose; throws std::runtime_error when dlopen(path, RTLD_NOLOAD) still finds the module.
  static void Close(void* handle, const std::string& path);
  // dlclose without the check, for a host going away.
  static void Release(void* handle);
  static void* Symbol(void* handle, const char* name);
};

}  // namespace kxhost
