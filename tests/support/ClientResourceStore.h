// What a client plug-in keeps in the dialog manager's resource store under its own reference and
// a format's description and version: kept until the client has the custom resource suite (from
// its start), stored at once while it has it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

class ClientResourceStore {
 public:
  ClientResourceStore(const char* description, uint32_t version)
      : description_(description), version_(version) {}

  // StoreResourceData's answer (0 while kept).
  KXErr Store(KXPluginRef owner, int32_t id, std::string bytes) {
    if (suite_ == nullptr) {
      pending_.emplace_back(id, std::move(bytes));
      return 0;
    }
    return suite_->StoreResourceData(description_, version_, reinterpret_cast<uintptr_t>(owner),
                                     static_cast<uint32_t>(id), bytes.data(),
                                     static_cast<uint32_t>(bytes.size()));
  }
  // At the client's start: stores what was kept; the first error.
  KXErr Attach(const ZEKCustomResourceSuite3* suite, KXPluginRef owner) {
    suite_ = suite;
    for (auto& [id, bytes] : std::exchange(pending_, {})) {
      if (const KXErr error = Store(owner, id, std::move(bytes))) return error;
    }
    return 0;
  }
  void Detach() { suite_ = nullptr; }

 private:
  const char* description_;
  uint32_t version_;
  const ZEKCustomResourceSuite3* suite_ = nullptr;
  std::vector<std::pair<int32_t, std::string>> pending_;
};
