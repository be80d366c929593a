#pragma once

#include <cstdint>

#include "frame/NoCopy.h"

namespace Tessel {

class Initializer;

// The chain of initializers, ordered by priority from head (lowest) to tail (highest); among equal
// priorities the most recently constructed lies nearest the head. Start-up and reload walk from
// the tail, shutdown and unload from the head, so shutdown is the exact reverse of start-up.
class InitializerChain {
 public:
  constexpr InitializerChain() = default;

  // The process-wide chain every system initializer joins at load time.
  static InitializerChain& Global();

  void RunStartup();
  void RunShutdown();
  void RunUnload();
  void RunReload();

  Initializer* Head() const { return head_; }
  Initializer* Tail() const { return tail_; }

 private:
  friend class Initializer;
  void Insert(Initializer& node);
  void Unlink(Initializer& node);

  Initializer* head_ = nullptr;
  Initializer* tail_ = nullptr;
};

// A static object with a priority and four operations, run when the host starts, stops, unloads
// or reloads the plug-in.
class Initializer : public NoCopy {
 public:
  explicit Initializer(int16_t priority, InitializerChain& chain = InitializerChain::Global());
  virtual ~Initializer();

  virtual void Startup() = 0;
  virtual void Shutdown() {}
  virtual void Unload() {}
  virtual void Reload() {}

  int16_t Priority() const { return priority_; }
  Initializer* Previous() const { return previous_; }
  Initializer* Next() const { return next_; }

  // Walkers of the global chain.
  static void RunStartup() { InitializerChain::Global().RunStartup(); }
  static void RunShutdown() { InitializerChain::Global().RunShutdown(); }
  static void RunUnload() { InitializerChain::Global().RunUnload(); }
  static void RunReload() { InitializerChain::Global().RunReload(); }

 private:
  friend class InitializerChain;
  InitializerChain& chain_;
  Initializer* previous_ = nullptr;
  Initializer* next_ = nullptr;
  int16_t priority_;
};

}  // namespace Tessel
