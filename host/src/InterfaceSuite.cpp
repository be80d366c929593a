/*
 * Lets one plug-in send messages to another through a table of three calls. Preparing writes the
 * receiver's header and opens a ledger entry, sending delivers that header untouched, and
 * finishing closes the entry and stores the globals word. The ledger pairs the two ends by target
 * and record address, so a finish must name the same record as its prepare.
 */
#include "InterfaceSuite.h"

#include "HostCore.h"
#include "Messenger.h"

namespace kxhost {

namespace {

KXErr SendMessage(KXPluginRef target, const char* caller, const char* selector,
                  KXMessageData* message, int32_t* result) {
  return CheckedEntry(HostCall::kSendMessage, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!message || !result) return kErrArgument;
    KXPlugin* receiver = core.plugins.Find(target);
    // Sending needs a started receiver, while prepare and finish accept a known ref in whatever
    // state it is.
    if (!receiver || receiver->cutOff || receiver->state != PluginState::kStarted)
      return kErrPlugin;
    // The prepared header goes as it is; FinishMessage stores the globals back.
    *result = Messenger(core).SendRaw(*receiver, caller, selector, message);
    return KXErr{0};
  });
}

KXErr PrepareMessage(KXPluginRef target, KXMessageData* message) {
  return CheckedEntry(HostCall::kPrepareMessage, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!message) return kErrArgument;
    KXPlugin* receiver = core.plugins.Find(target);
    if (!receiver) return kErrPlugin;
    Messenger::WriteHeader(*receiver, *message);
    core.prepared.Prepared(receiver, message);
    return KXErr{0};
  });
}

KXErr FinishMessage(KXPluginRef target, KXMessageData* message) {
  return CheckedEntry(HostCall::kFinishMessage, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!message) return kErrArgument;
    KXPlugin* receiver = core.plugins.Find(target);
    if (!receiver) return kErrPlugin;
    // A finish with no open prepare returns here, before the stored globals can be overwritten.
    if (!core.prepared.Finished(receiver, message)) {
      core.Violate(ViolationKind::kUnbalancedMessage, core.Receiver(),
                   "finished a message to '" + receiver->config.name + "' that was not prepared");
      return kErrArgument;
    }
    receiver->globals = message->globals;
    return KXErr{0};
  });
}

}  // namespace

const KXInterfaceSuite2& InterfaceSuite::Table() {
  static const KXInterfaceSuite2 table = {&SendMessage, &PrepareMessage, &FinishMessage};
  return table;
}

}  // namespace kxhost
