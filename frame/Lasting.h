#pragma once

#include <cstdint>
#include <new>

#include "frame/NoCopy.h"

namespace Tessel {

// The order in which the module's lasting statics are freed, each rank before the next.
enum class TeardownRank : uint8_t {
  Dialogs,        // the dialogs still open, with their items
  ChildHandles,   // the handle objects of what lives in dialogs
  DialogHandles,  // the handle objects of dialogs
  Tables,         // everything else: what handle objects, items and dialogs leave entries in
};

// One part of the module's teardown, enlisted once what it frees is built. The teardown runs
// once, when the process exits or the host closes the module, ahead of the statics built before
// the first step (the module's own objects among them) and by rank, so every step still finds
// what it touches.
class TeardownStep : public NoCopy {
 public:
  // Frees what the step holds and leaves it usable: destructors that run later may still call in.
  virtual void Free() noexcept = 0;

 protected:
  explicit TeardownStep(TeardownRank rank) noexcept : rank_(rank) {}
  ~TeardownStep() = default;
  void Enlist();

 private:
  // On the first enlisting: builds what runs the teardown when it is destroyed.
  static void FreeAllAtExit();
  static void FreeAll() noexcept;

  TeardownRank rank_;
  TeardownStep* next_ = nullptr;
};

// Storage that no static destructor touches: what it holds lives until its owner says otherwise,
// whatever order the exit or the host's closing of the module destroys statics in.
template <typename T>
class NeverDestroyed : public NoCopy {
 public:
  NeverDestroyed() { ::new (Storage()) T(); }

  T& operator*() noexcept { return *std::launder(static_cast<T*>(Storage())); }

  // Destroys what it holds and builds it again empty, which frees what that held.
  void Rebuild() noexcept {
    (**this).~T();
    ::new (Storage()) T();
  }

 private:
  void* Storage() noexcept { return bytes_; }

  // Raw bytes: nothing here has a destructor for the exit to run.
  alignas(T) unsigned char bytes_[sizeof(T)];
};

// A registry or cache that static destruction never meets destroyed, in whatever order it runs;
// the teardown rebuilds it empty.
template <typename T>
class Lasting final : public TeardownStep {
 public:
  explicit Lasting(TeardownRank rank) : TeardownStep(rank) { Enlist(); }

  T& operator*() noexcept { return *value_; }

  void Free() noexcept override { value_.Rebuild(); }

 private:
  NeverDestroyed<T> value_;
};

}  // namespace Tessel
