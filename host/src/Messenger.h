// Delivers messages to plug-ins: the host's header, the handler call, the globals word kept, and
// the record of it all. Messages nest; nothing is held across a handler call but indexes.
#pragma once

#include <kx/kx_abi.h>

#include "HostCore.h"

namespace kxhost {

class Messenger {
 public:
  explicit Messenger(HostCore& core) : core_(core) {}

  // Writes the receiver's header over the record's (a local one when null), stores the globals
  // word back afterwards. 'hPlg' for a plug-in that was cut off.
  KXErr Send(KXPlugin& plugin, const char* caller, const char* selector, KXMessageData* record);
  // The header goes as given and the stored globals stay as they were.
  KXErr SendRaw(KXPlugin& plugin, const char* caller, const char* selector, KXMessageData* header);
  // The receiver's header: 'KXCk', its ref, its stored globals, its basic table.
  static void WriteHeader(KXPlugin& plugin, KXMessageData& header);

 private:
  KXErr Deliver(KXPlugin& plugin, const char* caller, const char* selector, KXMessageData* header,
                bool keepGlobals);

  HostCore& core_;
};

}  // namespace kxhost
