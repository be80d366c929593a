// Every suite version the dialog manager publishes, one row each, in publication order:
//   X(table type, suite name, version)
// The providers below are constructed in this order, so start-up publishes in it and shutdown
// withdraws in reverse. A suite's rows join the list together with its functions; each row's
// table is defined as k<table type> by the suite's own source file.
#include "frame/SuiteProviderCore.h"

#define ZEK_PUBLISHED_SUITES(X)

#define ZEK_DECLARE_SUITE_TABLE(Type, name, version) extern const Type k##Type;
ZEK_PUBLISHED_SUITES(ZEK_DECLARE_SUITE_TABLE)

namespace {
#define ZEK_DEFINE_SUITE_PROVIDER(Type, name, version) \
  Tessel::SuiteProvider<Type> g##Type##Provider(name, version, &k##Type);
ZEK_PUBLISHED_SUITES(ZEK_DEFINE_SUITE_PROVIDER)
}  // namespace
