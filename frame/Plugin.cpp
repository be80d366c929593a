#include "frame/Plugin.h"

#include <exception>

#include "frame/ErrorCodes.h"
#include "frame/Framework.h"
#include "frame/Initializer.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"

namespace Tessel {

Plugin::Plugin() { ++Framework::liveCount; }

Plugin::~Plugin() noexcept(false) {
  if (--Framework::liveCount != 0) return;
  try {
    SuiteAccessorCore::ReleaseAll();
  } catch (...) {
    if (std::uncaught_exceptions() == 0) throw;
  }
}

int Plugin::SetUp(const char*, const char*, KXMessageData* message) {
  Framework::thisPlugin = message->self;
  Framework::basic = message->basic;
  return 0;
}

KXPluginRef Plugin::GetThisPluginRef() { return Framework::thisPlugin; }

int Plugin::LiveCount() { return Framework::liveCount; }

bool StandardPlugin::Equal(const char* a, const char* b) const {
  if (Framework::basic == nullptr) throw KXErrException(kErrParameter);
  return Framework::basic->IsEqual(a, b) != 0;
}

int StandardPlugin::HandleMessage(const char* caller, const char* selector,
                                  KXMessageData* message) {
  SetUp(caller, selector, message);
  if (caller == nullptr || selector == nullptr) return 0;
  if (Equal(caller, "KX Interface")) {
    if (Equal(selector, "Startup")) {
      Startup(message);
    } else if (Equal(selector, "Shutdown")) {
      Shutdown(message);
    } else if (Equal(selector, "About")) {
      About(message);
    } else {
      return 0;
    }
    return 1;
  }
  if (Equal(caller, "KX Access")) {
    if (Equal(selector, "Unload")) {
      Unload(message);
    } else if (Equal(selector, "Reload")) {
      Reload(message);
    } else {
      return 0;
    }
    return 1;
  }
  return 0;
}

void StandardPlugin::Startup(KXMessageData* message) {
  Initializer::RunStartup();
  OnStartup(message);
}

void StandardPlugin::Shutdown(KXMessageData* message) {
  OnShutdown(message);
  Initializer::RunShutdown();
}

void StandardPlugin::About(KXMessageData* message) { OnAbout(message); }

void StandardPlugin::Reload(KXMessageData* message) {
  Initializer::RunReload();
  OnReload(message);
}

void StandardPlugin::Unload(KXMessageData* message) {
  OnUnload(message);
  Initializer::RunUnload();
}

}  // namespace Tessel
