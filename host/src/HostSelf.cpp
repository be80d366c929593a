/*
 * Looks up one entry of a suite that the application itself calls, by suite name, version and slot
 * index. A request outside kSelfSuites throws invalid_argument, while one that is merely not
 * published, or has no such slot, throws out_of_range.
 */
#include <kxhost/HostSelf.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <kxhost/Host.h>

namespace kxhost {

namespace {

struct SelfSuite {
  std::string_view name;
  int32_t newest;
};
constexpr SelfSuite kSelfSuites[] = {{"ZEK Host Suite", 6}, {"ZEK Mac Host Suite", 2}};

std::string Named(std::string_view suite, int32_t version) {
  return "\"" + std::string(suite) + "\" v" + std::to_string(version);
}

}  // namespace

KXProc HostSelf::Slot(std::string_view suite, int32_t version, std::size_t index) const {
  const bool known = std::ranges::any_of(kSelfSuites, [&](const SelfSuite& s) {
    return s.name == suite && version >= 1 && version <= s.newest;
  });
  if (!known) throw std::invalid_argument("the application calls no " + Named(suite, version));
  const std::vector<Registration> all = host_->Registrations();
  const auto live = std::ranges::find_if(all, [&](const Registration& r) {
    // Skips registrations that were forgotten or whose block was freed, since their procs can no
    // longer be reached.
    return r.name == suite && r.apiVersion == version && !r.forgotten && !r.blockFreed;
  });
  // The end test must come first, as live->owner is read only when a registration was found. An
  // unloaded owner counts as not published.
  if (live == all.end() || host_->State(live->owner) == PluginState::kUnloaded)
    throw std::out_of_range(Named(suite, version) + " is not published");
  const std::span<const KXProc> slots = host_->PublishedSlots(suite, version);
  if (index >= slots.size())
    throw std::out_of_range(Named(suite, version) + " has no entry " + std::to_string(index));
  return slots[index];
}

}  // namespace kxhost
