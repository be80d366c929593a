/* The plug-in module's two exports. */
#include <kx/kx_abi.h>

KXErr ZEKPluginMain(const char* caller, const char* selector, KXMessageData* message);

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  return ZEKPluginMain(caller, selector, message);
}

/* The second export answers exactly as the first. */
__attribute__((visibility("default"))) KXErr main(const char* caller, const char* selector,
                                                  KXMessageData* message) {
  return ZEKPluginMain(caller, selector, message);
}
