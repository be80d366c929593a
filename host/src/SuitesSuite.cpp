/*
 * Lets plug-ins publish suites and find those of others. AddSuite stores a procs pointer in the
 * registry, FindSuite trades a name and version for a ref, and GetSuiteProcs trades the ref for
 * the procs. Each call first gives core.Check the chance to inject an error. The registry's
 * hostile modes can make a find succeed with a null ref or swap the procs for a poisoned block.
 */
#include "SuitesSuite.h"

#include <string>

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

KXErr AddSuite(void* list, KXPluginRef owner, const char* name, int32_t apiVersion,
               int32_t internalVersion, void* procs, KXSuiteRef* suite) {
  return HostEntry<KXErr>(kErrPlugin, [&](HostCore& core) {
    // Comes before the argument checks, so name may still be null when it reaches Check.
    if (KXErr injected = core.Check(HostCall::kAddSuite, owner, name, apiVersion)) return injected;
    if (list || !name || !procs || !suite) return kErrArgument;
    KXPlugin* publisher = core.plugins.Find(owner);
    if (!publisher) return kErrPlugin;
    // Procs outside a live block are recorded as a violation by the publisher as well as refused,
    // unlike the plain argument errors above.
    if (core.blocks.StandingOf(procs) != BlockTracker::Standing::kLive) {
      core.Violate(ViolationKind::kBadRegistration, publisher,
                   std::string(name) + " v" + std::to_string(apiVersion) + " procs are " +
                       core.blocks.Describe(procs));
      return kErrArgument;
    }
    KXSuite* existing = core.registry.Registered(name, apiVersion);
    // Only a live registration blocks a second one. A dead one is replaced, and its old ref then
    // stands for the new suite.
    if (existing && core.registry.IsLive(*existing, core.blocks)) return kErrDuplicate;
    *suite = &core.registry.Register(name, apiVersion, internalVersion, publisher, procs);
    return 0;
  });
}

KXErr FindSuite(void* list, const char* name, int32_t apiVersion, int32_t /*internalVersion*/,
                KXSuiteRef* suite) {
  return HostEntry<KXErr>(kErrPlugin, [&](HostCore& core) {
    if (KXErr injected = core.Check(HostCall::kFindSuite, core.Receiver(), name, apiVersion))
      return injected;
    if (list || !name || !suite) return kErrArgument;
    *suite = nullptr;
    // In this mode the call succeeds with the null written above, whether or not the suite exists.
    if (core.registry.FindAnswersNullRef(name, apiVersion)) return 0;
    KXSuite* found = core.registry.Registered(name, apiVersion);
    if (!found || !core.registry.IsLive(*found, core.blocks)) return kErrSuiteNotFound;
    *suite = found;
    return 0;
  });
}

KXErr GetSuiteProcs(KXSuiteRef ref, void** procs) {
  return HostEntry<KXErr>(kErrPlugin, [&](HostCore& core) {
    if (KXErr injected = core.Check(HostCall::kGetSuiteProcs, core.Receiver())) return injected;
    if (!procs) return kErrArgument;
    *procs = nullptr;
    // Liveness is not asked here, so the ref of a forgotten suite still yields its procs pointer.
    KXSuite* suite = core.registry.FindRef(ref);
    if (!suite) return kErrArgument;
    void* elsewhere = core.registry.ProcsElsewhere(*suite, core.blocks, PoisonedSlot());
    *procs = elsewhere ? elsewhere : suite->procs;
    return 0;
  });
}

KXSuitesSuite2 MakeTable() {
  KXSuitesSuite2 table{};
  table.AddSuite = &AddSuite;
  table.FindSuite = &FindSuite;
  table.GetSuiteProcs = &GetSuiteProcs;
  FillUnimplemented<HostSuiteId::kSuites2>(table);
  return table;
}

}  // namespace

const KXSuitesSuite2& SuitesSuite::Table() {
  static const KXSuitesSuite2 table = MakeTable();
  return table;
}

}  // namespace kxhost
