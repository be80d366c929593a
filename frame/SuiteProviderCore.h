#pragma once

#include <cstdint>

#include <kx/kx_suites.h>

#include "frame/Initializer.h"

namespace Tessel {

// Publisher of one suite version: copies the version's static function table into a block owned
// by the host at start-up, fills it with the host's undefined entry at unload and shutdown, and
// copies the functions back at reload.
class SuiteProviderCore : public Initializer {
 public:
  static constexpr int16_t kPriority = 50;

  SuiteProviderCore(const char* name, int32_t version, const void* procs, uint32_t size,
                    InitializerChain& chain = InitializerChain::Global());

  void Startup() override;
  void Shutdown() override;
  void Unload() override;
  void Reload() override;

  void FillUndefined();

  const char* Name() const { return name_; }
  int32_t ApiVersion() const { return apiVersion_; }
  uint32_t Size() const { return size_; }
  const void* Block() const { return block_; }
  KXSuiteRef SuiteRef() const { return suiteRef_; }

 private:
  const char* name_;
  int32_t apiVersion_;
  int32_t internalVersion_;
  const void* procs_;
  void* block_ = nullptr;
  uint32_t size_;  // bytes: function count times the size of a function pointer
  KXSuiteRef suiteRef_ = nullptr;
};

// Provider of a function table type T (a struct of function pointers, e.g. ZEKHostSuite6).
template <typename T>
class SuiteProvider : public SuiteProviderCore {
 public:
  static_assert(sizeof(T) % sizeof(KXProc) == 0, "a suite table holds only function pointers");

  SuiteProvider(const char* name, int32_t version, const T* procs,
                InitializerChain& chain = InitializerChain::Global())
      : SuiteProviderCore(name, version, procs, sizeof(T), chain) {}
};

}  // namespace Tessel

// One provider per row of a publication list X(table type, suite name, version), whose table is
// k<table type>; expand it where the providers are to be constructed, in the list's order.
#define TESSEL_DEFINE_SUITE_PROVIDER(Type, name, version) \
  Tessel::SuiteProvider<Type> g##Type##Provider(name, version, &k##Type);
