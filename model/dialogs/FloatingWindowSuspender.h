#pragma once

#include "frame/NoCopy.h"

class ZEKContext;

// Keeps floating windows deactivated for a block (the platform colour picker runs inside one):
// one suspension of the context's nesting count on entry, one activation on exit. Without a
// context nothing is counted.
class FloatingWindowSuspender : public Tessel::NoCopy {
 public:
  FloatingWindowSuspender();
  ~FloatingWindowSuspender();

 private:
  ZEKContext* context_;
};
