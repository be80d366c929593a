#include "frame/ZEKPooledString.h"

#include <cstring>

namespace {

Tessel::Suite<KXStringsSuite2> gStringsSuite(KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION);
ZEKPooledStringSuiteAccessor gStringsSuiteHolder;

}  // namespace

Tessel::Suite<KXStringsSuite2>& ZEKPooledString::StringsSuite() {
  return gStringsSuite;
}

void ZEKPooledString::Assign(const char* text) {
  text_ = nullptr;
  // The host's answer is not examined: it fails only when it cannot allocate.
  gStringsSuite->InternString(nullptr, text != nullptr ? text : "", &text_);
}

bool ZEKPooledString::Equals(const char* text) const {
  if (text == text_) return true;
  if (text == nullptr) return text_ == nullptr || text_[0] == '\0';
  return std::strcmp(text, text_ != nullptr ? text_ : "") == 0;
}
