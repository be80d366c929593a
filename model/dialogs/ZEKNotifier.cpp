/*
 * Keeps a notification's type text and its registry entry for as long as the object lives. The
 * constructor copies the type into the object's own buffer before registering, so the caller's
 * string need not outlive it, and the destructor withdraws the entry.
 */
#include "model/dialogs/ZEKNotifier.h"

#include <cstring>

#include "handles/NotifierRegistry.h"
#include "model/dialogs/ZEKHandleFactory.h"

namespace {

// Copies at most size - 1 bytes of text and terminates; size is at least 1.
void CopyBounded(char* buffer, uint32_t size, const char* text) {
  // The scan stops at size - 1, so with size 4 "Cycle" becomes "Cyc".
  const std::size_t length = strnlen(text, size - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

}  // namespace

ZEKNotifier::ZEKNotifier(ZEKItem* item, ZEKDialog* dialog, const char* type)
    : item_(item), dialog_(dialog), type_{}, handle_(nullptr) {
  CopyBounded(type_, kTypeSize, type != nullptr ? type : kUserChangedNotifier);
  handle_ = ZEKSpace::NotifierRegistry::Instance().Add(
      this, ZEKHandleFactory::Get().MakeNotifierHandle(this));
}

ZEKNotifier::~ZEKNotifier() {
  ZEKSpace::NotifierRegistry::Instance().Remove(this);
  handle_ = nullptr;
}

void ZEKNotifier::GetNotifierType(char* buffer, uint32_t size) const {
  if (buffer == nullptr || size == 0) return;
  CopyBounded(buffer, size, type_);
}

bool ZEKNotifier::IsNotifierType(const char* type) const {
  return type != nullptr && std::strcmp(type_, type) == 0;
}
