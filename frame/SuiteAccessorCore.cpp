/*
 * Counts the holders of a host suite, so the host is asked for it on the first hold and given it
 * back on the last. Access takes the suite on first use and links the accessor into a module-wide
 * list, which ReleaseAll later empties. Being listed stands for one holder, so an accessor also
 * held through Acquire keeps its table when the list is emptied.
 */
#include "frame/SuiteAccessorCore.h"

#include <exception>

#include "frame/ErrorCodes.h"
#include "frame/Framework.h"

namespace Tessel {
namespace {

// The acquired list, newest first, linked through the accessors themselves.
SuiteAccessorCore* gListHead = nullptr;

}  // namespace

SuiteAccessorCore::~SuiteAccessorCore() noexcept(false) {
  if (!listed_) return;
  try {
    Unregister(true);
  } catch (...) {
    // During unwinding a second exception leaving the destructor would end the program, so the
    // refusal is dropped then.
    if (std::uncaught_exceptions() == 0) throw;
  }
}

void SuiteAccessorCore::Acquire() {
  if (holders_ == 0 && Framework::basic != nullptr) {
    const void* procs = nullptr;
    // Throws before the count moves, so a refusal leaves the accessor as it was.
    ThrowIfError(Framework::basic->AcquireSuite(name_, version_, &procs));
    procs_ = procs;
    heldFromHost_ = true;
  }
  ++holders_;
}

void SuiteAccessorCore::Release() {
  if (holders_ <= 0) return;
  if (holders_ == 1) {
    if (heldFromHost_ && Framework::basic != nullptr) {
      // A throw here leaves count, table and flag untouched, so the release can be tried again.
      ThrowIfError(Framework::basic->ReleaseSuite(name_, version_));
    }
    heldFromHost_ = false;
    procs_ = nullptr;
  }
  --holders_;
}

void SuiteAccessorCore::AcquireAndRegister() {
  if (listed_) return;
  Acquire();
  PutOnList();
}

void SuiteAccessorCore::Unregister(bool unlink) {
  if (!listed_) return;
  if (unlink) TakeOffList();
  listed_ = false;
  Release();
}

bool SuiteAccessorCore::IsAvailable() {
  if (procs_ != nullptr) return true;
  if (Framework::basic == nullptr) return false;
  const void* procs = nullptr;
  if (Framework::basic->AcquireSuite(name_, version_, &procs) != 0) return false;
  procs_ = procs;
  heldFromHost_ = true;
  ++holders_;
  // The holder just counted belongs to the list, whose release gives it back.
  if (!listed_) PutOnList();
  return procs_ != nullptr;
}

const void* SuiteAccessorCore::Access() {
  if (procs_ == nullptr) AcquireAndRegister();
  if (procs_ == nullptr) throw KXErrException(kErrParameter);
  return procs_;
}

void SuiteAccessorCore::PutOnList() {
  listed_ = true;
  nextListed_ = gListHead;
  gListHead = this;
}

void SuiteAccessorCore::TakeOffList() {
  // link points at the pointer leading to the current accessor, gListHead included, so removing
  // the first needs no special case.
  for (SuiteAccessorCore** link = &gListHead; *link != nullptr; link = &(*link)->nextListed_) {
    if (*link == this) {
      *link = nextListed_;
      break;
    }
  }
  nextListed_ = nullptr;
}

void SuiteAccessorCore::ReleaseAll() {
  while (gListHead != nullptr) {
    SuiteAccessorCore* accessor = gListHead;
    gListHead = accessor->nextListed_;
    accessor->nextListed_ = nullptr;
    try {
      accessor->Unregister(false);
    } catch (...) {
      accessor->PutOnList();  // still acquired: keep it listed for the next release
      throw;
    }
  }
}

int SuiteAccessorCore::ListedCount() {
  int count = 0;
  for (const SuiteAccessorCore* at = gListHead; at != nullptr; at = at->nextListed_)
    ++count;
  return count;
}

}  // namespace Tessel
