// The client's side of the sequence that its procedures and message handler reach.
#pragma once

#include <zek/ZEKCustomItemMessage.h>

#include "HandlePool.h"

// What the procedures do beyond noting handles. C procedures carry no context, so they reach the
// running sequence's hooks through Running().
class ClientHooks {
 public:
  // Null outside a sequence.
  static ClientHooks* Running() { return current_; }

  virtual void Observe(const HandlePool::Handle& handle) = 0;
  // Runs one more step of the sequence from inside the procedure.
  virtual void CallBack() = 0;
  // Ends the modal run of the handle's dialog (the handle is a dialog, an item or a timer's
  // owner; none ends the newest dialog's).
  virtual void EndRun(const HandlePool::Handle& handle) = 0;
  // Answers the dialog manager's request for an item of the client's own type.
  virtual void BuildCustomItem(ZEKCreateCustomItemMessage& message) = 0;

 protected:
  ClientHooks() : previous_(current_) { current_ = this; }
  ~ClientHooks() { current_ = previous_; }
  ClientHooks(const ClientHooks&) = delete;
  ClientHooks& operator=(const ClientHooks&) = delete;

 private:
  static inline ClientHooks* current_ = nullptr;
  ClientHooks* previous_;
};
