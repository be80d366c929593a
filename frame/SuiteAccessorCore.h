#pragma once

#include <cstdint>

#include "frame/KXErrException.h"
#include "frame/NoCopy.h"

namespace Tessel {

// Accessor of one host suite by name and version. A suite used through Suite<T>::operator->
// during a message is acquired once, listed, and released when the outermost plug-in object of
// the message ends; an accessor held by an initializer (Acquire without listing) is not touched.
class SuiteAccessorCore : public NoCopy {
 public:
  SuiteAccessorCore(const char* name, int32_t version) : name_(name), version_(version) {}
  // A listed accessor is taken off the list and given back; a host refusal is thrown unless an
  // exception is already on its way.
  virtual ~SuiteAccessorCore() noexcept(false);

  void Acquire();
  void Release();
  void AcquireAndRegister();
  void Unregister(bool unlink);
  // True when the suite is held or can be had now; a refusal answers false instead of throwing.
  bool IsAvailable();

  // Gives back every listed accessor, newest first. A host error stops the walk: the failed
  // accessor and those not yet visited stay listed and acquired.
  static void ReleaseAll();
  static int ListedCount();

  const char* Name() const { return name_; }
  int32_t Version() const { return version_; }
  const void* Procs() const { return procs_; }
  int16_t Holders() const { return holders_; }
  bool IsListed() const { return listed_; }

 protected:
  void SetVersion(int32_t version) { version_ = version; }
  // The table, acquiring and listing it first when needed; 'Parm' when it cannot be had.
  const void* Access();

 private:
  void PutOnList();
  void TakeOffList();

  const char* name_;
  int32_t version_;
  const void* procs_ = nullptr;
  bool heldFromHost_ = false;  // the host counted an acquisition that Release must give back
  int16_t holders_ = 0;
  bool listed_ = false;
  SuiteAccessorCore* nextListed_ = nullptr;
};

// Typed accessor: operator-> gives the host's table of type T.
template <typename T>
class Suite : public SuiteAccessorCore {
 public:
  using SuiteAccessorCore::SuiteAccessorCore;

  const T* operator->() { return static_cast<const T*>(Access()); }
  const T* Table() const { return static_cast<const T*>(Procs()); }
};

}  // namespace Tessel
