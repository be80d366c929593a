#pragma once

#include <kx/kx_abi.h>

#include "frame/Plugin.h"

// The dialog manager's plug-in object, built on the stack for every message.
class ZEKPlugin : public Tessel::StandardPlugin {
 public:
  // Builds a plug-in object, lets it handle the message and ends it (also when it throws).
  static void RunMessage(const char* caller, const char* selector, KXMessageData* message);

  int HandleMessage(const char* caller, const char* selector, KXMessageData* message) override;

  void OnStartup(KXMessageData* message) override;
  void OnShutdown(KXMessageData* message) override;
  void OnAbout(KXMessageData* message) override;
  void OnReload(KXMessageData* message) override;
  void OnUnload(KXMessageData* message) override;

  // The basic suite of the latest message, whatever its caller.
  static const KXBasicSuite* OwnBasicSuite() { return ownBasic_; }
  static void ClearOwnBasicSuite() { ownBasic_ = nullptr; }

 private:
  static inline const KXBasicSuite* ownBasic_ = nullptr;
};
