#pragma once

#include <kx/kx_suites.h>

#include "frame/Initializer.h"
#include "frame/SuiteAccessorCore.h"

// A pointer to a zero-terminated string interned by the host's strings suite: identical texts
// give the identical pointer, so equal texts usually compare by pointer.
class ZEKPooledString {
 public:
  ZEKPooledString() = default;
  explicit ZEKPooledString(const char* text) { Assign(text); }
  ZEKPooledString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  void Assign(const char* text);
  bool Equals(const char* text) const;
  const char* Get() const { return text_; }

  // The strings suite, held from start-up to shutdown by ZEKPooledStringSuiteAccessor.
  static Tessel::Suite<KXStringsSuite2>& StringsSuite();

 private:
  const char* text_ = nullptr;
};

// Holds the strings suite for the plug-in's life; never on the acquired list.
class ZEKPooledStringSuiteAccessor : public Tessel::Initializer {
 public:
  ZEKPooledStringSuiteAccessor() : Initializer(90) {}
  void Startup() override { ZEKPooledString::StringsSuite().Acquire(); }
  void Shutdown() override { ZEKPooledString::StringsSuite().Release(); }
};
