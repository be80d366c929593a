/*
 * Serves string interning to plug-ins through a table built once on first use. InternString passes
 * the text to the pool in HostCore, and the remaining null slots get recorders that report the
 * call.
 */
#include "StringsSuite.h"

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

KXErr InternString(void* pool, const char* text, const char** interned) {
  return HostEntry<KXErr>(kErrPlugin, [&](HostCore& core) {
    if (KXErr injected = core.Check(HostCall::kInternString, core.Receiver())) return injected;
    // Only the null pool is served; any other is an argument error.
    if (pool || !text || !interned) return kErrArgument;
    *interned = core.strings.Intern(text);
    return 0;
  });
}

KXStringsSuite2 MakeTable() {
  KXStringsSuite2 table{};
  table.InternString = &InternString;
  FillUnimplemented<HostSuiteId::kStrings2>(table);
  return table;
}

}  // namespace

const KXStringsSuite2& StringsSuite::Table() {
  static const KXStringsSuite2 table = MakeTable();
  return table;
}

}  // namespace kxhost
