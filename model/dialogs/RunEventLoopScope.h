#pragma once

#include "frame/NoCopy.h"

// Marks a block in which a dialog pumps its own event loop (the Carbon dialog's modal loop runs
// inside one); an inactive edge item then refuses to be activated. Scopes nest: each restores
// the flag it found.
class RunEventLoopScope : public Tessel::NoCopy {
 public:
  RunEventLoopScope() : saved_(inLoop_) { inLoop_ = true; }
  ~RunEventLoopScope() { inLoop_ = saved_; }

  static bool IsInRunEventLoop() { return inLoop_; }

 private:
  bool saved_;
  static inline bool inLoop_ = false;
};
