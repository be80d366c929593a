/*
 * Delivers a message to a plug-in's handler and records it before and after the call. Send writes
 * a fresh header and keeps the globals word the handler leaves, SendRaw does neither, and both end
 * in Deliver. The stack of receivers in the core gives each record its sender and depth.
 */
#include "Messenger.h"

#include <exception>
#include <string>

#include "BasicSuite.h"

namespace kxhost {

namespace {

// Building a std::string from a null pointer is undefined, so null becomes empty text.
std::string Text(const char* text) {
  return text ? text : "";
}

}  // namespace

void Messenger::WriteHeader(KXPlugin& plugin, KXMessageData& header) {
  header.check = KX_MESSAGE_CHECK;
  header.self = &plugin;
  header.globals = plugin.globals;
  header.basic = BasicSuite::Table(plugin.slot);
}

KXErr Messenger::Send(KXPlugin& plugin, const char* caller, const char* selector,
                      KXMessageData* record) {
  KXMessageData local{};
  KXMessageData* header = record ? record : &local;
  WriteHeader(plugin, *header);
  return Deliver(plugin, caller, selector, header, true);
}

KXErr Messenger::SendRaw(KXPlugin& plugin, const char* caller, const char* selector,
                         KXMessageData* header) {
  return Deliver(plugin, caller, selector, header, false);
}

KXErr Messenger::Deliver(KXPlugin& plugin, const char* caller, const char* selector,
                         KXMessageData* header, bool keepGlobals) {
  if (plugin.cutOff || !plugin.handler) return kErrPlugin;
  MessageRecord record;
  record.sequence = core_.NextSequence();
  record.depth = static_cast<int32_t>(core_.receivers.size());
  record.from = core_.Receiver();
  record.to = &plugin;
  record.caller = Text(caller);
  record.selector = Text(selector);
  // Held as an index because nested messages can grow the log and move its records.
  std::size_t index = core_.recorder.BeginMessage(std::move(record), header);

  // A copy, so a handler that replaces plug-ins cannot pull its own code from under the call.
  PluginHandler handler = plugin.handler;
  // Pushed after depth was read: on an empty stack this message has depth 0, and one sent from its
  // handler depth 1.
  core_.receivers.push_back(&plugin);
  KXErr result;
  // Exceptions end here as a result code, so the pop below still runs and the stack stays
  // balanced.
  try {
    result = handler(caller, selector, header);
  } catch (const std::exception& e) {
    core_.Violate(ViolationKind::kHandlerException, &plugin, e.what());
    result = kErrUnimplemented;
  } catch (...) {
    core_.Violate(ViolationKind::kHandlerException, &plugin, "a non-standard exception");
    result = kErrUnimplemented;
  }
  core_.receivers.pop_back();

  if (keepGlobals) plugin.globals = header->globals;
  core_.recorder.EndMessage(index, result, header);
  return result;
}

}  // namespace kxhost
