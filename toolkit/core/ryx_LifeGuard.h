#pragma once

#include "frame/NoCopy.h"

namespace RYX {

class LifeGuard;

// A member of an object that stack code may watch while it calls out: when the object (and so
// its lifetime) is destroyed, every guard watching it learns so. Costs one pointer, allocates
// nothing.
class Lifetime : public Tessel::NoCopy {
 public:
  Lifetime() noexcept = default;
  ~Lifetime();

 private:
  friend class LifeGuard;
  LifeGuard* guards_ = nullptr;
};

// A stack object that watches a lifetime:
//   LifeGuard guard(object.GetLifetime());
//   handler.Execute(event);
//   if (!guard.IsAlive()) return;  // the object died inside
class LifeGuard : public Tessel::NoCopy {
 public:
  explicit LifeGuard(Lifetime& lifetime) noexcept;
  ~LifeGuard();

  bool IsAlive() const noexcept { return lifetime_ != nullptr; }

 private:
  friend class Lifetime;
  Lifetime* lifetime_;
  LifeGuard* previous_ = nullptr;
  LifeGuard* next_;
};

}  // namespace RYX
