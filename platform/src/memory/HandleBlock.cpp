/*
 * Manages the bytes behind a handle by building a complete new block for each change and then
 * swapping it in. Allocate, Assign, Resize and Empty all end in Replace, which keeps the master
 * pointer, the size and the world's map of data addresses in step. The master pointer itself stays
 * where it is, so a Handle outlives these changes while a data pointer taken from it does not.
 */
#include "memory/HandleBlock.h"

#include <algorithm>
#include <cstring>

#include "core/World.h"

namespace memory {

namespace {

// A zero-sized block still takes a byte, so its master pointer is not null.
std::unique_ptr<char[]> NewBlock(Size size) {
  return std::unique_ptr<char[]>(new char[static_cast<std::size_t>(std::max<Size>(size, 1))]);
}

}  // namespace

std::string HandleBlock::Summary() const {
  return IsEmpty() ? "empty" : std::to_string(size_) + " bytes";
}

std::span<const uint8_t> HandleBlock::Bytes() const {
  if (IsEmpty()) return {};
  return {reinterpret_cast<const uint8_t*>(master_), static_cast<std::size_t>(size_)};
}

void HandleBlock::Allocate(Size size, uint8_t fill) {
  std::unique_ptr<char[]> block = NewBlock(size);
  std::memset(block.get(), fill, static_cast<std::size_t>(std::max<Size>(size, 1)));
  Replace(std::move(block), size);
}

void HandleBlock::Assign(std::span<const uint8_t> bytes) {
  const auto size = static_cast<Size>(bytes.size());
  std::unique_ptr<char[]> block = NewBlock(size);
  if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
  Replace(std::move(block), size);
}

void HandleBlock::Resize(Size size, uint8_t fill) {
  std::unique_ptr<char[]> block = NewBlock(size);
  // The old bytes are copied before Replace frees them. Growing from 4 to 10 bytes keeps 4 and
  // fills 6; shrinking from 10 to 4 fills none.
  const Size kept = std::min(size, size_);
  if (kept > 0) std::memcpy(block.get(), master_, static_cast<std::size_t>(kept));
  if (size > kept) std::memset(block.get() + kept, fill, static_cast<std::size_t>(size - kept));
  Replace(std::move(block), size);
}

void HandleBlock::Empty() {
  Replace(nullptr, 0);
}

void HandleBlock::Replace(std::unique_ptr<char[]> block, Size size) {
  auto& blocks = core::TheWorld().memory.handleBlocks;
  // The old address leaves the map while master_ still holds it and before its block is freed, so
  // BlockAt cannot find freed memory through a leftover entry.
  if (master_ != nullptr) blocks.erase(master_);
  block_ = std::move(block);
  master_ = block_.get();
  size_ = size;
  if (master_ != nullptr) blocks[master_] = this;
}

}  // namespace memory
