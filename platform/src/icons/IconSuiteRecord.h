// The record behind an IconSuiteRef: the data handle of each icon type the suite holds. Clients
// hold the address of its master pointer, as with a handle.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/Icons.h"

namespace icons {

struct SuiteMember {
  ResType type;
  Handle data;
};

class IconSuiteRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::IconSuite;

  IconSuiteRecord() : Object(kKind) {}
  IconSuiteRef AsRef() { return reinterpret_cast<IconSuiteRef>(&master_); }
  const void* Reference() const override { return &master_; }
  void DropPayload() override {
    members.clear();
    master_ = nullptr;
  }
  std::string Summary() const override { return std::to_string(members.size()) + " icon types"; }

  // The member of the type; null when the suite has none.
  const SuiteMember* Find(ResType type) const;

  std::vector<SuiteMember> members;

 private:
  char payload_ = 0;  // what the master pointer points to: never read
  char* master_ = &payload_;
};

// The live suite behind a reference; null for null, misuse of api for anything else.
IconSuiteRecord* VerifySuite(IconSuiteRef suite, const char* api);

}  // namespace icons
