// An in-process client plug-in for tests: lifecycle hooks and typed suite access through its own
// basic suite, so everything it does is attributed to it.
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <kxhost/PluginConfig.h>

namespace kxhost {

class Host;

class ClientPlugin {
 public:
  ClientPlugin() = default;
  virtual ~ClientPlugin() = default;
  ClientPlugin(const ClientPlugin&) = delete;
  ClientPlugin& operator=(const ClientPlugin&) = delete;

  // Adds this client to the host; the client must outlive the host's messages to it.
  KXPluginRef Register(Host& host, PluginConfig config);
  KXPluginRef Ref() const { return ref_; }
  const KXBasicSuite* Basic() const { return basic_; }

  // Null when refused; LastError() tells why.
  template <typename T>
  const T* Acquire(const char* name, int32_t version) {
    return static_cast<const T*>(AcquireProcs(name, version));
  }
  KXErr Release(const char* name, int32_t version);
  KXErr LastError() const { return lastError_; }

 protected:
  // "KX Interface" "Startup" and "Shutdown"; everything else goes to OnMessage.
  virtual KXErr OnStartup(KXMessageData& /*message*/) { return 0; }
  virtual KXErr OnShutdown(KXMessageData& /*message*/) { return 0; }
  virtual KXErr OnMessage(const char* /*caller*/, const char* /*selector*/,
                          KXMessageData* /*message*/) {
    return 0;
  }

 private:
  KXErr Dispatch(const char* caller, const char* selector, KXMessageData* message);
  const void* AcquireProcs(const char* name, int32_t version);

  KXPluginRef ref_ = nullptr;
  const KXBasicSuite* basic_ = nullptr;
  KXErr lastError_ = 0;
};

}  // namespace kxhost
