/*
 * Wraps one message in the host's prepare, send and finish calls, after checking that the suite
 * offers all three.
 */
#include "frame/PluginMessage.h"

#include <kx/kx_suites.h>

#include "frame/ErrorCodes.h"
#include "frame/ZEKHostSuites.h"

KXErr SendPluginMessage(KXPluginRef plugin, const char* caller, const char* selector,
                        KXMessageData& header, int32_t& result) {
  result = 0;
  const KXInterfaceSuite2* interface = ZEKHostSuites::interface;
  if (interface == nullptr || interface->PrepareMessage == nullptr ||
      interface->SendMessage == nullptr || interface->FinishMessage == nullptr) {
    return kErrSuiteNotFound;
  }
  const KXErr prepared = interface->PrepareMessage(plugin, &header);
  // Nothing was prepared, so send and finish are skipped and result stays 0.
  if (prepared != kErrNone) return prepared;
  const KXErr sent = interface->SendMessage(plugin, caller, selector, &header, &result);
  // Runs even after a failed send, so that each successful prepare is paired with a finish.
  interface->FinishMessage(plugin, &header);
  return sent;
}
