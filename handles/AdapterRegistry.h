#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "frame/NoCopy.h"
#include "handles/BoundaryScope.h"
#include "handles/CallbackTarget.h"
#include "handles/RetiredHandleLists.h"

namespace ZEKSpace {

// When a registry deletes what it retired. Deferred: only outside every boundary scope (and then
// the previous one on each removal). OneDeep: the previous one on each removal at any depth, for
// handle objects whose own operations never destroy their object.
enum class RetirePolicy { Deferred, OneDeep };

// Maps objects to the handle objects plug-ins hold for them. Removing (or replacing) a mapping
// retires the handle object: it fails verification at once, and its storage lasts until it is
// safe to delete it. Built on first use and never destroyed; the teardown at exit or unload
// deletes its handle objects, those of what lives in dialogs first.
template <typename Key, typename Handle, FlushRank kRank = FlushRank::Child,
          RetirePolicy kPolicy = RetirePolicy::Deferred>
class AdapterRegistry final : public RetiredHandleList, public Tessel::NoCopy {
 public:
  static AdapterRegistry& Instance() {
    static Tessel::Lasting<AdapterRegistry> registry(kRank == FlushRank::Child
                                                         ? Tessel::TeardownRank::ChildHandles
                                                         : Tessel::TeardownRank::DialogHandles);
    return *registry;
  }

  // Maps object to handle; an earlier mapping of the object is retired. A null handle is 'Parm'.
  Handle* Add(const Key* object, std::unique_ptr<Handle> handle) {
    if (handle == nullptr) throw Tessel::KXErrException(kErrParameter);
    ReserveRetiredSlot();
    Handle* added = handle.get();
    auto [it, inserted] = map_.try_emplace(object, nullptr);
    std::unique_ptr<Handle> previous = std::exchange(it->second, std::move(handle));
    if (!inserted) Retire(std::move(previous));
    return added;
  }

  // Creates the handle object over object.
  Handle* Add(Key* object) requires std::constructible_from<Handle, Key*> {
    return Add(object, std::make_unique<Handle>(object));
  }

  Handle* Find(const Key* object) const noexcept {
    auto it = map_.find(object);
    return it == map_.end() ? nullptr : it->second.get();
  }

  // Whether the object is mapped to that very handle object: it still lives, with the handle
  // taken earlier. Reads nothing of the object.
  bool IsMappedTo(const Key* object, const CallbackTarget* handle) const noexcept {
    const Handle* found = Find(object);
    return handle != nullptr && found != nullptr &&
           static_cast<const CallbackTarget*>(found) == handle;
  }

  // Retires the object's handle object; nothing happens when the object is not mapped.
  void Remove(const Key* object) {
    auto it = map_.find(object);
    if (it == map_.end()) return;
    ReserveRetiredSlot();
    std::unique_ptr<Handle> removed = std::move(it->second);
    map_.erase(it);
    Retire(std::move(removed));
  }

  // Deletes the retired handle objects now when no call is in; else the outermost boundary
  // scope does it when it closes.
  void DeleteRetired() noexcept {
    if (BoundaryScope::Depth() == 0) DeleteAllRetired();
  }

  void DeleteAllRetired() noexcept override { retired_.clear(); }

 private:
  friend class Tessel::NeverDestroyed<AdapterRegistry>;
  AdapterRegistry() { RetiredHandleLists::Enlist(*this, kRank); }
  ~AdapterRegistry() { RetiredHandleLists::Delist(*this); }

  // Retiring must not fail halfway, so the slot is made before anything changes.
  void ReserveRetiredSlot() {
    if (retired_.size() == retired_.capacity()) retired_.reserve(2 * retired_.size() + 1);
  }

  void Retire(std::unique_ptr<Handle> handle) noexcept {
    handle->Retire();
    if (kPolicy == RetirePolicy::OneDeep || BoundaryScope::Depth() == 0) retired_.clear();
    retired_.push_back(std::move(handle));
    RetiredHandleLists::NoteRetired();
  }

  std::unordered_map<const Key*, std::unique_ptr<Handle>> map_;
  std::vector<std::unique_ptr<Handle>> retired_;
};

}  // namespace ZEKSpace
