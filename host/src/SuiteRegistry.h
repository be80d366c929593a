// Host-offered tables and the suites plug-ins publish, both keyed by (name, version).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kx/kx_suites.h>

#include "BlockTracker.h"
#include "PluginRecord.h"

// A registration made through "KX Suites Suite"; a KXSuiteRef is its address.
struct KXSuite {
  std::string name;
  int32_t apiVersion = 0;
  int32_t internalVersion = 0;
  KXPlugin* owner = nullptr;
  void* procs = nullptr;
  bool forgotten = false;
};

namespace kxhost {

class SuiteRegistry {
 public:
  using Key = std::pair<std::string, int32_t>;

  // A host table that outlives the registry; handed out itself until an entry is nulled.
  void OfferHostTable(std::string_view name, int32_t version, const void* table, std::size_t slots);
  // A table the registry copies.
  void OfferCopy(std::string_view name, int32_t version, const void* table, std::size_t slots);
  // Throws std::out_of_range for a (name, version) never offered.
  void Offer(std::string_view name, int32_t version);
  void Withhold(std::string_view name, int32_t version);
  void NullEntry(std::string_view name, int32_t version, std::size_t index);

  struct Resolution {
    const void* table = nullptr;
    const char* refusal = nullptr;  // why there is no table
  };
  // What AcquireSuite hands out: a live registration whose publisher is not unloaded, else an
  // offered table; nothing when withheld.
  Resolution Resolve(std::string_view name, int32_t version, const BlockTracker& blocks);

  // Registrations.
  KXSuite* Registered(std::string_view name, int32_t version) const;
  bool IsLive(const KXSuite& suite, const BlockTracker& blocks) const;
  // Creates the registration or replaces a dead one in place, so earlier refs stay valid.
  KXSuite& Register(std::string_view name, int32_t apiVersion, int32_t internalVersion,
                    KXPlugin* owner, void* procs);
  KXSuite* FindRef(const void* ref) const;
  bool IsRegisteredBlock(const void* block) const;
  // Throws std::out_of_range when never registered.
  void Forget(std::string_view name, int32_t version);
  std::vector<const KXSuite*> All() const;

  // Hostile modes.
  void SetFindAnswersNullRef(std::string_view name, int32_t version);
  bool FindAnswersNullRef(std::string_view name, int32_t version) const;
  void SetProcsElsewhere(std::string_view name, int32_t version);
  // A host-owned block of the same slot count filled with poison, when the mode is set.
  void* ProcsElsewhere(const KXSuite& suite, const BlockTracker& blocks, KXProc poison);

 private:
  struct Offered {
    const KXProc* source = nullptr;
    std::size_t slots = 0;
    std::vector<KXProc> copy;  // the source of a copied table
    std::set<std::size_t> nulled;
    std::vector<KXProc> view;  // what acquirers get once slots are nulled
  };
  static Key MakeKey(std::string_view name, int32_t version) {
    return {std::string(name), version};
  }
  Offered& AddOffered(std::string_view name, int32_t version, std::size_t slots);

  std::map<Key, Offered> offered_;
  std::vector<std::vector<KXProc>> retired_;  // tables replaced while perhaps held
  std::set<Key> withheld_;
  std::map<Key, std::unique_ptr<KXSuite>> registered_;
  std::set<Key> findAnswersNullRef_;
  std::map<Key, std::vector<KXProc>> elsewhere_;
};

}  // namespace kxhost
