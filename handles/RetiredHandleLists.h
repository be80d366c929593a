#pragma once

namespace ZEKSpace {

// Registries flush their retired lists in two ranks: everything that lives inside a dialog
// first, then dialogs and windows.
enum class FlushRank { Child, Dialog };

// A registry's retired list as the boundary sees it.
class RetiredHandleList {
 public:
  virtual void DeleteAllRetired() noexcept = 0;

 protected:
  ~RetiredHandleList() = default;
};

// The retired lists of every registry. Registries enlist when built and say when they retire a
// handle object, so a flush with nothing retired costs one test.
class RetiredHandleLists {
 public:
  static void Enlist(RetiredHandleList& list, FlushRank rank);
  static void Delist(RetiredHandleList& list) noexcept;
  static void NoteRetired() noexcept { pending_ = true; }
  // Deletes every retired handle object, children before dialogs.
  static void FlushAll() noexcept;

 private:
  static inline bool pending_ = false;
};

}  // namespace ZEKSpace
