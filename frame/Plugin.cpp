/*
 * Carries a host message from its arrival to a plug-in hook. HandleMessage stores the message's
 * plug-in reference and basic suite, picks a route table by caller, and runs the method whose
 * selector matches. The state lives in Framework's statics, shared by all Plugin objects, and the
 * live count there decides when the destructor gives the acquired suites back. SetUp has to come
 * before Equal, which throws without a basic suite.
 */
#include "frame/Plugin.h"

#include <exception>
#include <span>

#include "frame/ErrorCodes.h"
#include "frame/Framework.h"
#include "frame/Initializer.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"

namespace Tessel {

Plugin::Plugin() {
  ++Framework::liveCount;
}

Plugin::~Plugin() noexcept(false) {
  // With nested messages the count falls from 2 to 1 to 0, and only the object that brings it to 0
  // releases.
  if (--Framework::liveCount != 0) return;
  try {
    SuiteAccessorCore::ReleaseAll();
  } catch (...) {
    // An exception leaving a destructor during unwinding would end the program, so the release
    // failure is dropped while another exception is in flight.
    if (std::uncaught_exceptions() == 0) throw;
  }
}

int Plugin::SetUp(const char*, const char*, KXMessageData* message) {
  Framework::thisPlugin = message->self;
  Framework::basic = message->basic;
  return 0;
}

KXPluginRef Plugin::GetThisPluginRef() {
  return Framework::thisPlugin;
}

int Plugin::LiveCount() {
  return Framework::liveCount;
}

bool StandardPlugin::Equal(const char* a, const char* b) const {
  if (Framework::basic == nullptr) throw KXErrException(kErrParameter);
  return Framework::basic->IsEqual(a, b) != 0;
}

namespace {

struct Route {
  const char* selector;
  void (StandardPlugin::*run)(KXMessageData*);
};

// The host's messages; each caller's selectors are tested in this order.
constexpr Route kInterfaceRoutes[] = {
    {"Startup", &StandardPlugin::Startup},
    {"Shutdown", &StandardPlugin::Shutdown},
    {"About", &StandardPlugin::About},
};
constexpr Route kAccessRoutes[] = {
    {"Unload", &StandardPlugin::Unload},
    {"Reload", &StandardPlugin::Reload},
};

}  // namespace

int StandardPlugin::HandleMessage(const char* caller, const char* selector,
                                  KXMessageData* message) {
  // Runs before the null checks, so even a message without caller or selector updates the shared
  // state; message itself must not be null.
  SetUp(caller, selector, message);
  if (caller == nullptr || selector == nullptr) return 0;
  std::span<const Route> routes;
  if (Equal(caller, "KX Interface")) {
    routes = kInterfaceRoutes;
  } else if (Equal(caller, "KX Access")) {
    routes = kAccessRoutes;
  } else {
    return 0;
  }
  for (const Route& route : routes) {
    if (Equal(selector, route.selector)) {
      (this->*route.run)(message);
      return 1;
    }
  }
  return 0;
}

void StandardPlugin::Startup(KXMessageData* message) {
  // Initializers run first, so the hook can use what they set up; if one throws, the hook is not
  // called.
  Initializer::RunStartup();
  OnStartup(message);
}

void StandardPlugin::Shutdown(KXMessageData* message) {
  // The reverse of Startup: the hook runs while the initializers' work still stands.
  OnShutdown(message);
  Initializer::RunShutdown();
}

void StandardPlugin::About(KXMessageData* message) {
  OnAbout(message);
}

void StandardPlugin::Reload(KXMessageData* message) {
  Initializer::RunReload();
  OnReload(message);
}

void StandardPlugin::Unload(KXMessageData* message) {
  // Mirrors Reload, which runs the initializers before its hook.
  OnUnload(message);
  Initializer::RunUnload();
}

}  // namespace Tessel
