#pragma once

#include <kx/kx_abi.h>

#include "frame/NoCopy.h"

namespace Tessel {

// The plug-in object built for one message. When the last live one ends, every host suite
// acquired lazily since is given back; a failing release is thrown unless the message itself is
// already failing.
class Plugin : public NoCopy {
 public:
  Plugin();
  virtual ~Plugin() noexcept(false);

  // Stores this plug-in's reference and the basic suite from the message.
  virtual int SetUp(const char* caller, const char* selector, KXMessageData* message);

  static KXPluginRef GetThisPluginRef();
  static int LiveCount();
};

// Dispatches the host's "KX Interface" and "KX Access" messages to the initializer walks and the
// plug-in's hooks.
class StandardPlugin : public Plugin {
 public:
  // 1 when the message was handled, 0 otherwise.
  virtual int HandleMessage(const char* caller, const char* selector, KXMessageData* message);

  virtual void Startup(KXMessageData* message);
  virtual void Shutdown(KXMessageData* message);
  virtual void About(KXMessageData* message);
  virtual void Reload(KXMessageData* message);
  virtual void Unload(KXMessageData* message);

  virtual void OnStartup(KXMessageData*) {}
  virtual void OnShutdown(KXMessageData*) {}
  virtual void OnAbout(KXMessageData*) {}
  virtual void OnReload(KXMessageData*) {}
  virtual void OnUnload(KXMessageData*) {}

 private:
  bool Equal(const char* a, const char* b) const;
};

}  // namespace Tessel
