#pragma once

namespace Tessel {

// Base of every object whose address is handed out as an opaque handle. A handle is checked by
// looking its address up among the live objects before any memory behind it is read, so a null,
// random, freed or foreign pointer is rejected without a wild read.
class Verifiable {
 public:
  Verifiable();
  Verifiable(const Verifiable&);
  Verifiable& operator=(const Verifiable&) { return *this; }
  virtual ~Verifiable();

  // Not null, a live object, its self word equal to its address and IsSelf answering true; the
  // virtual call is made only after the other tests pass.
  static bool IsValid(const Verifiable* object);
  static bool IsValidPointer(const Verifiable* object) {
    return object != nullptr && IsValid(object);
  }
  static bool IsValidOrNull(const Verifiable* object) {
    return object == nullptr || IsValid(object);
  }

  // Number of live objects, for tests and benchmarks.
  static long LiveCount();

 protected:
  // Derived classes may make the check stricter.
  virtual bool IsSelf() const { return self_ == this; }

 private:
  const Verifiable* self_;
};

}  // namespace Tessel
