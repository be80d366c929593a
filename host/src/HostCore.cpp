#include "HostCore.h"

#include <cstdio>
#include <cstdlib>

#include <kxhost/Host.h>

#include "StringsSuite.h"
#include "SuitesSuite.h"

namespace kxhost {

namespace {

HostCall CallOf(UnicodeProc proc) {
  switch (proc) {
    case UnicodeProc::kToUnicode:
      return HostCall::kToUnicode;
    case UnicodeProc::kFromUnicode:
      return HostCall::kFromUnicode;
    case UnicodeProc::kBestScript:
      return HostCall::kBestScript;
    case UnicodeProc::kAdjustFont:
      return HostCall::kAdjustFont;
  }
  return HostCall::kCount;
}

}  // namespace

HostCore::HostCore() {
  registry.OfferHostTable(KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION, &SuitesSuite::Table(),
                          sizeof(KXSuitesSuite2) / sizeof(KXProc));
  registry.OfferHostTable(KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION, &StringsSuite::Table(),
                          sizeof(KXStringsSuite2) / sizeof(KXProc));
  registry.OfferHostTable(ZEK_HOST_INIT_UNICODE_SUITE, ZEK_HOST_INIT_UNICODE_SUITE_VERSION,
                          unicode.Table(), sizeof(ZEKHostInitUnicodeSuite1) / sizeof(KXProc));
  unicode.entryGate = [this](UnicodeProc proc) {
    if (ForEntry() != this) return KXErr{0};
    return Check(CallOf(proc), Receiver());
  };
}

HostCore* HostCore::ForEntry() {
  Host* host = Host::Current();
  if (!host) return nullptr;
  HostCore& core = host->Core();
  if (std::this_thread::get_id() != core.thread) {
    std::fputs("kxhost: a host entry was called off the host's thread\n", stderr);
    std::abort();
  }
  return &core;
}

void HostCore::Violate(ViolationKind kind, KXPluginRef plugin, std::string detail) {
  recorder.Violate(kind, plugin, NextSequence(), std::move(detail));
}

KXErr HostCore::Check(HostCall call, KXPluginRef plugin, const char* suite, int32_t version,
                      uint32_t size) {
  return injector.Check({call, plugin, suite, version, size});
}

}  // namespace kxhost
