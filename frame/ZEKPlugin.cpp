#include "frame/ZEKPlugin.h"

#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"

void ZEKPlugin::RunMessage(const char* caller, const char* selector, KXMessageData* message) {
  ZEKPlugin plugin;
  plugin.HandleMessage(caller, selector, message);
}

int ZEKPlugin::HandleMessage(const char* caller, const char* selector, KXMessageData* message) {
  ownBasic_ = message->basic;
  return StandardPlugin::HandleMessage(caller, selector, message);
}

void ZEKPlugin::OnShutdown(KXMessageData* message) {
  message->globals = 0;
}

void ZEKPlugin::OnUnload(KXMessageData* message) {
  message->globals = kUnloadedMarker;
}

extern "C" KXErr ZEKPluginMain(const char* caller, const char* selector, KXMessageData* message) {
  if (message == nullptr) return kErrParameter;
  return Tessel::ReturnErrorCode([&] { ZEKPlugin::RunMessage(caller, selector, message); });
}
