#include "model/dialogs/FloatingWindowSuspender.h"

#include "frame/ZEKContext.h"

FloatingWindowSuspender::FloatingWindowSuspender() : context_(ZEKContext::Get()) {
  if (context_ != nullptr) context_->SuspendFloatingWindows(false);
}

FloatingWindowSuspender::~FloatingWindowSuspender() {
  // The context the suspension went to, unless it has gone since.
  if (context_ != nullptr && context_ == ZEKContext::Get()) context_->SuspendFloatingWindows(true);
}
