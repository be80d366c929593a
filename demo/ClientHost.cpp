/*
 * Loads the dialog manager and then the clients into one host, sends messages to a client and
 * takes everything down again. The plug-in references kept from loading serve both for sending and
 * for unloading. Finish belongs last, since it unloads the modules behind those references.
 */
#include "ClientHost.h"

#include <cstdio>

#include <kx/zek_host_abi.h>

ClientHost::ClientHost(const char* dialogManagerPath, const std::vector<ClientModule>& clients)
    : dialogManager_(
          host_.LoadPlugin(dialogManagerPath, {"ZEK Dialog Manager", "ZEKDialogs.bundle"})) {
  for (const ClientModule& client : clients)
    clients_.push_back(host_.LoadPlugin(client.path, client.config));
}

bool ClientHost::Ask(const char* selector, std::size_t client) {
  std::printf("  host: asks the client to \"%s\"\n", selector);
  const KXErr result = host_.Send(Client(client), "ZEK Demo", selector);
  if (result != 0) std::printf("  host: the client answered %d\n", result);
  return result == 0;
}

bool ClientHost::Finish() {
  const bool shutDown = host_.ShutdownAll() == 0;
  // Read after the shutdown, so that what plug-ins give back there still counts.
  const bool balanced = host_.Violations().empty() && host_.Balance().empty();
  std::printf("\nhost balance after shutdown: %s\n", balanced ? "clean" : "NOT clean");
  // Clients go in reverse of their loading order and the dialog manager last, so it stays loaded
  // until they are gone.
  for (auto client = clients_.rbegin(); client != clients_.rend(); ++client)
    host_.UnloadLibrary(*client);
  host_.UnloadLibrary(dialogManager_);
  return shutDown && balanced;
}

void ClientHost::PrintResourceMessagesSince(std::size_t first) const {
  const auto& messages = host_.Messages();
  for (std::size_t i = first; i < messages.size(); ++i) {
    const kxhost::MessageRecord& message = messages[i];
    if (message.caller != ZEK_RESOURCE_CALLER) continue;
    std::printf("  host: delivered \"%s\" to %s, answered %d\n", message.selector.c_str(),
                host_.Config(message.to).name.c_str(), message.result);
  }
}
