#include "ClientHost.h"

#include <cstdio>

ClientHost::ClientHost(const char* dialogManagerPath, const char* clientPath,
                       const kxhost::PluginConfig& client)
    : dialogManager_(
          host_.LoadPlugin(dialogManagerPath, {"ZEK Dialog Manager", "ZEKDialogs.bundle"})),
      client_(host_.LoadPlugin(clientPath, client)) {}

bool ClientHost::Finish() {
  const bool shutDown = host_.ShutdownAll() == 0;
  const bool balanced = host_.Violations().empty() && host_.Balance().empty();
  std::printf("\nhost balance after shutdown: %s\n", balanced ? "clean" : "NOT clean");
  host_.UnloadLibrary(client_);
  host_.UnloadLibrary(dialogManager_);
  return shutDown && balanced;
}
