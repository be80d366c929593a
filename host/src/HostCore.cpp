/*
 * Builds the state of one host and provides the checks that its C entries share. The constructor
 * offers the suite tables to the registry and hooks the Unicode converters into the same call
 * counting as the other entries. A C entry reaches the core through ForEntry, passes Check, which
 * counts the call and may answer an injected failure, and then works on the core's members. Misuse
 * goes through Violate to the recorder, and Imbalances gathers what is still open. The core has to
 * be built on the thread that will make the calls, since ForEntry compares against the thread id
 * stored at construction.
 */
#include "HostCore.h"

#include <cstdio>
#include <cstdlib>

#include <kxhost/Host.h>

#include "AccessSuite.h"
#include "DataFilterSuite.h"
#include "FilesSuite.h"
#include "GlosaSuites.h"
#include "GraphicsSuites.h"
#include "HostInitSuite.h"
#include "InterfaceSuite.h"
#include "PluginsSuite.h"
#include "ResourceChainSuite.h"
#include "SlotRecorders.h"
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
  // Reached only by a value outside the four cases. kCount stands for no call, and ToString
  // answers "?" for it.
  return HostCall::kCount;
}

// Divides the table's size by the size of one proc, so the count is right only for a table made of
// nothing but proc pointers. Any other field would be counted as slots.
template <typename Table>
constexpr std::size_t SlotsOf() {
  return sizeof(Table) / sizeof(KXProc);
}

// Passes on the address of the caller's table, not a copy, so the argument must not be a
// temporary.
template <typename Table>
void OfferSuite(SuiteRegistry& registry, HostSuiteId suite, const Table& table) {
  const SuiteName& name = NameOf(suite);
  registry.OfferHostTable(name.name, name.version, &table, SlotsOf<Table>());
}

}  // namespace

HostCore::HostCore() {
  OfferSuite(registry, HostSuiteId::kSuites2, SuitesSuite::Table());
  OfferSuite(registry, HostSuiteId::kStrings2, StringsSuite::Table());
  registry.OfferHostTable(ZEK_HOST_INIT_UNICODE_SUITE, ZEK_HOST_INIT_UNICODE_SUITE_VERSION,
                          unicode.Table(), SlotsOf<ZEKHostInitUnicodeSuite1>());
  // Each version is offered with the full kSlots count, because all the tables have the same size
  // and the entries a version lacks are null.
  for (int32_t version : HostInitSuite::kVersions)
    registry.OfferHostTable(ZEK_HOST_INIT_SUITE, version, &HostInitSuite::Table(version),
                            HostInitSuite::kSlots);
  OfferSuite(registry, HostSuiteId::kAccess3, AccessSuite::Table());
  registry.OfferHostTable(KX_INTERFACE_SUITE, 2, &InterfaceSuite::Table(),
                          SlotsOf<KXInterfaceSuite2>());
  OfferSuite(registry, HostSuiteId::kPlugins4, PluginsSuite::Table());
  OfferSuite(registry, HostSuiteId::kPlugins5, PluginsSuite::Table5());
  OfferSuite(registry, HostSuiteId::kFiles3, FilesSuite::Table3());
  OfferSuite(registry, HostSuiteId::kFiles4, FilesSuite::Table4());
  OfferSuite(registry, HostSuiteId::kDataFilter2, DataFilterSuite::Table());
  OfferSuite(registry, HostSuiteId::kGlosa1, GlosaSuites::Strings());
  OfferSuite(registry, HostSuiteId::kGlosaDictionary1, GlosaSuites::Dictionaries());
  OfferSuite(registry, HostSuiteId::kGlosaHostInit1, GlosaSuites::HostInit());
  OfferSuite(registry, HostSuiteId::kAdapters3, PluginsSuite::AdaptersTable());
  OfferSuite(registry, HostSuiteId::kResourceChain1, ResourceChainSuite::Table());
  OfferSuite(registry, HostSuiteId::kGraphicsManager2000, GraphicsSuites::Manager());
  OfferSuite(registry, HostSuiteId::kGraphicsPort1001, GraphicsSuites::Port());
  OfferSuite(registry, HostSuiteId::kGraphicsDraw1001, GraphicsSuites::Draw());
  OfferSuite(registry, HostSuiteId::kHostWindow1, GraphicsSuites::HostWindow());
  // The lambda keeps this, which stays valid because a core can be neither copied nor assigned. A
  // conversion made while another host, or none, is current answers 0 here without being counted,
  // so it cannot set off this host's injections.
  unicode.entryGate = [this](UnicodeProc proc) {
    if (ForEntry() != this) return KXErr{0};
    return Check(CallOf(proc), Receiver());
  };
}

HostCore* HostCore::ForEntry() {
  Host* host = Host::Current();
  if (!host) return nullptr;
  HostCore& core = host->Core();
  // Aborts instead of throwing, because HostEntry catches every exception and would turn the
  // mistake into an ordinary neutral answer.
  if (std::this_thread::get_id() != core.thread) {
    std::fputs("kxhost: a host entry was called off the host's thread\n", stderr);
    std::abort();
  }
  return &core;
}

KXPlugin& HostCore::AddPlugin(PluginConfig config, std::string path, void* module,
                              PluginHandler handler) {
  KXPlugin& plugin = plugins.Add(std::move(config), std::move(path), module, std::move(handler));
  chains.AddPluginFile(plugin);
  // The name is read from plugin.config, as the config parameter has been moved from by now. A
  // plug-in whose file name is not valid is still added, but gets no entry in files.
  if (FileArea::IsValidName(plugin.config.fileName))
    files.Add("", plugin.config.fileName, std::string_view());
  return plugin;
}

std::vector<Imbalance> HostCore::Imbalances() const {
  std::vector<Imbalance> imbalances;
  balance.AppendImbalances(imbalances);
  tokens.AppendImbalances(imbalances);
  chains.AppendImbalances(imbalances);
  fileLists.AppendImbalances(imbalances);
  streams.AppendImbalances(imbalances);
  glosaStrings.AppendImbalances(imbalances, "string");
  // Cached ports are left out of the count: of three live ports, one of them cached, two are
  // reported.
  graphicsPorts.AppendImbalances(imbalances, "port",
                                 [](const GraphicsPort& port) { return !port.Cached(); });
  AccessSuite::AppendImbalances(plugins, imbalances);
  prepared.AppendImbalances(imbalances);
  return imbalances;
}

// Violations draw on the same counter as host tokens, so their numbers can be put in order against
// each other. A violation recorded between two tokens therefore leaves a gap in the token numbers.
void HostCore::Violate(ViolationKind kind, KXPluginRef plugin, std::string detail) {
  recorder.Violate(kind, plugin, NextSequence(), std::move(detail));
}

KXErr HostCore::Retired(Retirement retirement, const char* what) {
  switch (retirement) {
    case Retirement::kReleased:
      return 0;
    case Retirement::kAgain:
      Violate(ViolationKind::kReleasedTwice, Receiver(), std::string(what) + " released twice");
      break;
    // A ref that was never a host object is refused with kErrArgument but recorded as no
    // violation, unlike a second release.
    case Retirement::kUnknown:
      break;
  }
  return kErrArgument;
}

KXErr HostCore::Check(HostCall call, KXPluginRef plugin, const char* suite, int32_t version,
                      uint32_t size) {
  return injector.Check({call, plugin, suite, version, size});
}

}  // namespace kxhost
