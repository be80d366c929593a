/*
 * Decides which table a plug-in gets for a suite name and version. Host tables enter through
 * AddOffered and plug-in registrations through Register; Resolve looks at the withheld set first,
 * then at a live registration, then at the offered table. Plug-ins may still hold what is being
 * replaced, so old table storage moves to retired_ and a registration is overwritten at its old
 * address. Whether a registration is live is worked out at each question with the help of the
 * BlockTracker.
 */
#include "SuiteRegistry.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kxhost {

SuiteRegistry::Offered& SuiteRegistry::AddOffered(std::string_view name, int32_t version,
                                                  std::size_t slots) {
  Offered& offered = offered_[MakeKey(name, version)];
  // Holders of the earlier table keep valid pointers.
  if (!offered.copy.empty()) retired_.push_back(std::move(offered.copy));
  // Moving a vector hands over its heap buffer, so pointers into it stay good, even when retired_
  // itself grows later.
  if (!offered.view.empty()) retired_.push_back(std::move(offered.view));
  // Clears the nulled set as well, so a table offered again starts complete. The erase below
  // likewise undoes an earlier Withhold.
  offered = Offered{};
  offered.slots = slots;
  withheld_.erase(MakeKey(name, version));
  return offered;
}

void SuiteRegistry::OfferHostTable(std::string_view name, int32_t version, const void* table,
                                   std::size_t slots) {
  AddOffered(name, version, slots).source = static_cast<const KXProc*>(table);
}

void SuiteRegistry::OfferCopy(std::string_view name, int32_t version, const void* table,
                              std::size_t slots) {
  if (!table && slots) throw std::invalid_argument("kxhost: OfferTable without a table");
  Offered& offered = AddOffered(name, version, slots);
  offered.copy.resize(slots);
  if (slots) std::memcpy(offered.copy.data(), table, slots * sizeof(KXProc));
  offered.source = offered.copy.data();
}

void SuiteRegistry::Offer(std::string_view name, int32_t version) {
  // A suite known only from a plug-in's registration throws here too.
  if (!offered_.count(MakeKey(name, version)))
    throw std::out_of_range("kxhost: no host table " + std::string(name) + " v" +
                            std::to_string(version));
  withheld_.erase(MakeKey(name, version));
}

void SuiteRegistry::Withhold(std::string_view name, int32_t version) {
  // Needs no earlier offer, and hides a plug-in's registration under the same key as well.
  withheld_.insert(MakeKey(name, version));
}

void SuiteRegistry::NullEntry(std::string_view name, int32_t version, std::size_t index) {
  auto it = offered_.find(MakeKey(name, version));
  if (it == offered_.end() || index >= it->second.slots)
    throw std::out_of_range("kxhost: no slot " + std::to_string(index) + " in " +
                            std::string(name) + " v" + std::to_string(version));
  // A plug-in that already holds the source keeps the full table; the gap shows up in the view
  // that the next Resolve builds.
  it->second.nulled.insert(index);
}

SuiteRegistry::Resolution SuiteRegistry::Resolve(std::string_view name, int32_t version,
                                                 const BlockTracker& blocks) {
  Key key = MakeKey(name, version);
  if (withheld_.count(key)) return {nullptr, "withheld"};
  if (KXSuite* suite = Registered(name, version); suite && IsLive(*suite, blocks)) {
    // A live registration shadows the offered table even when its publisher is gone: the answer is
    // then a refusal, not the host's own table.
    if (suite->owner->state == PluginState::kUnloaded || suite->owner->cutOff)
      return {nullptr, "publisher unloaded"};
    return {suite->procs, nullptr};
  }
  auto it = offered_.find(key);
  if (it == offered_.end()) return {nullptr, "unknown"};
  Offered& offered = it->second;
  if (offered.nulled.empty()) return {offered.source, nullptr};
  // Rebuilt in place, so earlier holders of the view see the same table.
  offered.view.resize(offered.slots);
  // With 4 slots and slot 2 nulled, the view holds source entries 0 and 1, null, then entry 3. The
  // slot count changes only in AddOffered, which retires the view, so the resize above never moves
  // a view in use.
  for (std::size_t i = 0; i < offered.slots; ++i)
    offered.view[i] = offered.nulled.count(i) ? nullptr : offered.source[i];
  return {offered.view.data(), nullptr};
}

KXSuite* SuiteRegistry::Registered(std::string_view name, int32_t version) const {
  auto it = registered_.find(MakeKey(name, version));
  return it == registered_.end() ? nullptr : it->second.get();
}

bool SuiteRegistry::IsLive(const KXSuite& suite, const BlockTracker& blocks) const {
  // A registration dies through Forget or as soon as the tracker stops calling its procs block
  // live; nobody has to tell the registry about the latter.
  return !suite.forgotten && blocks.StandingOf(suite.procs) == BlockTracker::Standing::kLive;
}

// Does not look at liveness itself: the caller must first turn away a live duplicate, as AddSuite
// does. Assigning the whole struct also resets the forgotten mark.
KXSuite& SuiteRegistry::Register(std::string_view name, int32_t apiVersion, int32_t internalVersion,
                                 KXPlugin* owner, void* procs) {
  auto& slot = registered_[MakeKey(name, apiVersion)];
  if (!slot) slot = std::make_unique<KXSuite>();
  *slot = KXSuite{std::string(name), apiVersion, internalVersion, owner, procs, false};
  return *slot;
}

// Compares addresses without reading through ref, so a stray or null pointer is simply not found.
KXSuite* SuiteRegistry::FindRef(const void* ref) const {
  for (const auto& [key, suite] : registered_)
    if (suite.get() == ref) return suite.get();
  return nullptr;
}

bool SuiteRegistry::IsRegisteredBlock(const void* block) const {
  // Forgotten registrations count too, since their entries stay in the map.
  return std::any_of(registered_.begin(), registered_.end(),
                     [block](const auto& entry) { return entry.second->procs == block; });
}

void SuiteRegistry::Forget(std::string_view name, int32_t version) {
  KXSuite* suite = Registered(name, version);
  if (!suite)
    throw std::out_of_range("kxhost: " + std::string(name) + " v" + std::to_string(version) +
                            " was never registered");
  // Only marks the entry. The object stays, so FindRef still knows refs handed out before.
  suite->forgotten = true;
}

std::vector<const KXSuite*> SuiteRegistry::All() const {
  std::vector<const KXSuite*> all;
  for (const auto& [key, suite] : registered_)
    all.push_back(suite.get());
  return all;
}

void SuiteRegistry::SetFindAnswersNullRef(std::string_view name, int32_t version) {
  findAnswersNullRef_.insert(MakeKey(name, version));
}

bool SuiteRegistry::FindAnswersNullRef(std::string_view name, int32_t version) const {
  return findAnswersNullRef_.count(MakeKey(name, version)) != 0;
}

void SuiteRegistry::SetProcsElsewhere(std::string_view name, int32_t version) {
  // The empty vector this creates is the mark that the mode is on; ProcsElsewhere fills it on
  // first use.
  elsewhere_[MakeKey(name, version)];
}

void* SuiteRegistry::ProcsElsewhere(const KXSuite& suite, const BlockTracker& blocks,
                                    KXProc poison) {
  auto it = elsewhere_.find(MakeKey(suite.name, suite.apiVersion));
  if (it == elsewhere_.end()) return nullptr;
  if (it->second.empty()) {
    // A 40-byte block with 8-byte entries gives 5 poisoned slots. The minimum of 1 keeps the
    // vector from staying empty, which would mean "not yet filled". Later calls reuse the block at
    // its first size.
    std::size_t slots = std::max<std::size_t>(blocks.SizeOf(suite.procs) / sizeof(KXProc), 1);
    it->second.assign(slots, poison);
  }
  return it->second.data();
}

}  // namespace kxhost
