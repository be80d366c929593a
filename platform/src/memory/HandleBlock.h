// The record behind a Handle: clients hold the address of its master pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Object.h"
#include "mac/MacTypes.h"

namespace memory {

class HandleBlock final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Handle;

  HandleBlock() : Object(kKind) {}

  Handle AsHandle() { return &master_; }
  const void* Reference() const override { return &master_; }
  // A loaded resource belongs to the Resource Manager until it is detached.
  bool CountsAsLeak() const override { return !isResource; }
  void DropPayload() override { Empty(); }
  std::string Summary() const override;

  bool IsEmpty() const { return master_ == nullptr; }
  Size ByteSize() const { return size_; }
  std::span<const uint8_t> Bytes() const;

  // A new block of the size, every byte the fill.
  void Allocate(Size size, uint8_t fill);
  // A new block holding a copy of the bytes.
  void Assign(std::span<const uint8_t> bytes);
  // Keeps the leading bytes; grown bytes are the fill.
  void Resize(Size size, uint8_t fill);
  void Empty();

  SInt8 flags = 0;  // locked and purgeable bits
  bool isResource = false;
  // The id of the resource the handle was made for; kept when it is detached.
  std::optional<SInt16> resourceId;

 private:
  void Replace(std::unique_ptr<char[]> block, Size size);

  char* master_ = nullptr;
  std::unique_ptr<char[]> block_;
  Size size_ = 0;
};

}  // namespace memory
