// The record behind a descriptor's data handle. Clients hold the address of its master pointer,
// which points at the bytes; a list keeps its items instead and has no bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/MisuseLog.h"
#include "core/Object.h"
#include "mac/AppleEvents.h"

namespace appleevents {

struct DescItem {
  DescType type;
  std::vector<uint8_t> bytes;
};

class DescRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::AEDesc;

  DescRecord(std::vector<uint8_t> bytes, std::vector<DescItem> items);

  const void* Reference() const override { return &master_; }
  void DropPayload() override;
  std::string Summary() const override;

  std::span<const uint8_t> Bytes() const { return bytes_; }
  const std::vector<DescItem>& Items() const { return items_; }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<DescItem> items_;
  uint8_t* master_ = nullptr;
};

// A descriptor of the type holding a copy of the bytes; the caller disposes of it.
AEDesc MakeDesc(DescType type, std::span<const uint8_t> bytes);
// A list descriptor holding the items.
AEDesc MakeList(std::vector<DescItem> items);
// The live record behind a descriptor's data handle; misuse of api otherwise.
DescRecord* VerifyDesc(const AEDesc& desc, const char* api,
                       const char* disposedWhat = core::kUseAfterDispose);

// Disposes of a descriptor the stand-in made for a callback however the callback returns.
class DescHolder {
 public:
  explicit DescHolder(AEDesc desc) : desc_(desc) {}
  ~DescHolder() { AEDisposeDesc(&desc_); }
  DescHolder(const DescHolder&) = delete;
  DescHolder& operator=(const DescHolder&) = delete;

  AEDesc* Get() { return &desc_; }

 private:
  AEDesc desc_;
};

}  // namespace appleevents
