/*
 * Connects a client object to a host: registration installs a callback that routes messages to the
 * virtual-style handlers and stores the basic suite used for later acquisitions. Register has to
 * come first, since without that suite acquiring and releasing fail with kErrPlugin.
 */
#include <kxhost/ClientPlugin.h>

#include <cstring>
#include <stdexcept>

#include <kxhost/Host.h>

namespace kxhost {

namespace {

bool Is(const char* text, const char* expected) {
  return text && std::strcmp(text, expected) == 0;
}

}  // namespace

KXPluginRef ClientPlugin::Register(Host& host, PluginConfig config) {
  if (ref_) throw std::logic_error("kxhost: a client plug-in registers once");
  // The callback captures this, so the object must stay alive and in place as long as the host may
  // call it.
  ref_ = host.AddPlugin(std::move(config),
                        [this](const char* caller, const char* selector, KXMessageData* message) {
                          return Dispatch(caller, selector, message);
                        });
  basic_ = host.Basic(ref_);
  return ref_;
}

KXErr ClientPlugin::Dispatch(const char* caller, const char* selector, KXMessageData* message) {
  // The lifecycle handlers take the message by reference, so a null message goes to OnMessage even
  // for Startup.
  if (message && Is(caller, "KX Interface")) {
    if (Is(selector, "Startup")) return OnStartup(*message);
    if (Is(selector, "Shutdown")) return OnShutdown(*message);
  }
  return OnMessage(caller, selector, message);
}

const void* ClientPlugin::AcquireProcs(const char* name, int32_t version) {
  const void* procs = nullptr;
  // Each call overwrites lastError_, so read it before the next acquire or release.
  lastError_ = basic_ ? basic_->AcquireSuite(name, version, &procs) : kErrPlugin;
  return lastError_ == 0 ? procs : nullptr;
}

KXErr ClientPlugin::Release(const char* name, int32_t version) {
  lastError_ = basic_ ? basic_->ReleaseSuite(name, version) : kErrPlugin;
  return lastError_;
}

}  // namespace kxhost
