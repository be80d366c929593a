// The record behind a Ptr: clients hold the block's own address.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "core/Object.h"
#include "mac/MacTypes.h"

namespace memory {

class PtrBlock final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Ptr;

  // A zero-sized block still takes a byte, so its address is its own.
  PtrBlock(Size size, uint8_t fill)
      : Object(kKind),
        block_(new char[static_cast<std::size_t>(size > 0 ? size : 1)]),
        size_(size) {
    std::memset(block_.get(), fill, static_cast<std::size_t>(size > 0 ? size : 1));
  }

  Ptr AsPtr() { return block_.get(); }
  const void* Reference() const override { return block_.get(); }
  // The block stays allocated while the tombstone lives, so its address is never handed out
  // again; a stale read finds 0xDD.
  void DropPayload() override { std::memset(block_.get(), 0xDD, static_cast<std::size_t>(size_)); }
  std::string Summary() const override { return std::to_string(size_) + " bytes"; }

  Size ByteSize() const { return size_; }

 private:
  std::unique_ptr<char[]> block_;
  Size size_;
};

}  // namespace memory
