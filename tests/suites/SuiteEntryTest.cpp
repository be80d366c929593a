/*
 * Checks what the entry wrappers do around a body: they turn a thrown failure into the entry's
 * result, count nested boundary scopes and put off the deletion of retired adapters. One table of
 * failures goes through all three wrappers. The deletion tests share a counter and the registry's
 * single instance, so each resets the counter first and removes the model it added.
 */
#include "handles/SuiteEntry.h"

#include <functional>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "carbon/windows/OSStatusException.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKPlugin.h"
#include "handles/AdapterRegistry.h"
#include "handles/BoundaryScope.h"
#include "handles/ModelAdapter.h"
#include "suites/PluginEntry.h"
#include "tests/handles/TestRef.h"

using namespace ZEKSpace;
using namespace suites_test;

namespace {

struct Injection {
  const char* name;
  std::function<void()> fail;
  KXErr code;  // what an error-code entry answers
};

const Injection kInjections[] = {
    {"nothing", [] {}, kErrNone},
    {"KXErrException", [] { throw Tessel::KXErrException(kErrParameter); }, kErrParameter},
    {"bad_alloc", [] { throw std::bad_alloc(); }, kErrOutOfMemory},
    {"runtime_error", [] { throw std::runtime_error("x"); }, kErrUnimplemented},
    {"OS status", [] { throw OSStatusException(-50); }, kErrUnimplemented},
    {"not an exception class", [] { throw 7; }, kErrUnimplemented},
};

TEST(SuiteEntryTest, EveryFailureBecomesTheEntrysResult) {
  for (const Injection& injection : kInjections) {
    SCOPED_TRACE(injection.name);
    // Derived from the code, so a row that throws must not expect kErrNone.
    const bool fails = injection.code != kErrNone;
    EXPECT_EQ(EntryError([&] { injection.fail(); }), injection.code);
    // The fallback -1 differs from the body's 5, so the value shows which path was taken.
    EXPECT_EQ(EntryResult(-1,
                          [&] {
                            injection.fail();
                            return 5;
                          }),
              fails ? -1 : 5);
    bool finished = false;
    EntryVoid([&] {
      injection.fail();
      finished = true;
    });
    EXPECT_EQ(finished, !fails);
  }
}

TEST(SuiteEntryTest, EntriesRunInsideOneBoundaryScope) {
  // Neither expected depth is -1, so a body that never ran fails the check.
  int depth = -1;
  EntryVoid([&] { depth = BoundaryScope::Depth(); });
  EXPECT_EQ(depth, 1);
  EntryVoid([&] { EntryVoid([&] { depth = BoundaryScope::Depth(); }); });
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(BoundaryScope::Depth(), 0);
}

TEST(SuiteEntryTest, RequirePointerRefusesNull) {
  int value = 0;
  EXPECT_EQ(RequirePointer(&value), &value);
  EXPECT_EQ(EntryError([] { RequirePointer(static_cast<char*>(nullptr)); }), kErrParameter);
}

// An adapter that counts its deletion.
struct Model {};
int deleted = 0;
class CountingAdapter final : public ModelAdapter<TestItemRef, Model> {
 public:
  using ModelAdapter::ModelAdapter;
  ~CountingAdapter() override { ++deleted; }
};
using Registry = AdapterRegistry<Model, CountingAdapter>;

TEST(SuiteEntryTest, RetiredHandlesAreDeletedWhenTheOutermostEntryReturns) {
  Model model;
  // The counter outlives each test, so a count left by an earlier one would spoil the checks.
  deleted = 0;
  EntryVoid([&] {
    Registry::Instance().Add(&model);
    // The inner entry returns while the outer scope is still open, so the count stays 0 here and
    // becomes 1 only after the outer return.
    EntryVoid([&] { Registry::Instance().Remove(&model); });
    EXPECT_EQ(deleted, 0);
  });
  EXPECT_EQ(deleted, 1);
}

TEST(SuiteEntryTest, ThePluginMainEntryIsABoundary) {
  Model model;
  deleted = 0;
  Registry::Instance().Add(&model);
  // No entry is open here, so the retired adapter waits for the next boundary to close, even that
  // of a call that fails.
  Registry::Instance().Remove(&model);
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(ZEKPluginMain("caller", "selector", nullptr), kErrParameter);
  EXPECT_EQ(deleted, 1);
}

}  // namespace
