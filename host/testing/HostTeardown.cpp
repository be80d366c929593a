/*
 * Ends a test's host and turns whatever it left behind into GoogleTest failures. Shutdown runs
 * first, so that plug-ins can release what they hold before violations, blocks and counts are
 * read; libraries are unloaded last. The checks are non-fatal, so one failure does not hide the
 * next.
 */
#include "HostTeardown.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kxhost {

namespace {

std::string NameOf(const Host& host, KXPluginRef plugin) {
  if (!plugin) return "the host";
  try {
    // Config may throw for a ref it does not know; the catch lets the report go on.
    return "'" + host.Config(plugin).name + "'";
  } catch (const std::out_of_range&) {
    return "an unknown plug-in";
  }
}

}  // namespace

void FinishHost(Host& host) {
  if (host.NeedsShutdown()) {
    EXPECT_EQ(host.ShutdownAll(), 0) << "ShutdownAll at teardown";
  }
  for (const Violation& violation : host.Violations())
    ADD_FAILURE() << "host violation #" << violation.sequence << ": " << ToString(violation.kind)
                  << " by " << NameOf(host, violation.plugin) << ": " << violation.detail;
  for (const Allocation& block : host.Allocations())
    ADD_FAILURE() << "live block #" << block.sequence << " of " << block.size
                  << " bytes allocated by " << NameOf(host, block.allocator);
  for (const Imbalance& imbalance : host.Balance())
    ADD_FAILURE() << imbalance.what << " " << imbalance.name << " v" << imbalance.version
                  << " still held " << imbalance.count << "x by " << NameOf(host, imbalance.plugin);
  for (KXPluginRef plugin : host.Plugins()) {
    // Caught per plug-in, so one failed unload does not stop the others.
    try {
      host.UnloadLibrary(plugin);
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace kxhost
