// The platform failure exceptions and the boundary that keeps every exception inside a platform
// callback.
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <mac/MacErrors.h>

#include "carbon/windows/OSStatusException.h"
#include "handles/PlatformCallbackBoundary.h"
#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"

namespace {

// Checks how platform result codes become typed C++ exceptions, and how two boundaries turn
// exceptions back into plain results. The helpers throw an exception that carries the failing
// code; a suite boundary gives the same error for either type, while a callback boundary gives the
// neutral value its caller passed in. The constant below serves both as a code to throw and as
// that neutral value; being nonzero, it can't be mistaken for noErr.
constexpr OSStatus kEventNotHandled = -9874;

TEST(PlatformErrorTest, ExceptionsCarryTheirCodeButNameOnlyTheirClass) {
  const OSStatusException status(kEventNotHandled);
  EXPECT_STREQ(status.what(), "OSStatusException");
  EXPECT_EQ(status.Code(), kEventNotHandled);
  const OSErrException error(memFullErr);
  EXPECT_STREQ(error.what(), "OSErrException");
  EXPECT_EQ(error.Code(), memFullErr);
  static_assert(sizeof(OSErrException::ResultType) == 2);
  static_assert(sizeof(OSStatusException::ResultType) == 4);
}

TEST(PlatformErrorTest, OnlyNonzeroResultsThrow) {
  EXPECT_NO_THROW(ThrowIfOSStatus(noErr));
  EXPECT_NO_THROW(ThrowIfOSErr(noErr));
  try {
    ThrowIfOSStatus(-30580);
    // Needed because the code is checked only in the handler: a helper that returned quietly would
    // otherwise pass.
    ADD_FAILURE() << "no exception";
  } catch (const OSStatusException& e) {
    EXPECT_EQ(e.Code(), -30580);
  }
  try {
    ThrowIfOSErr(paramErr);
    ADD_FAILURE() << "no exception";
  } catch (const OSErrException& e) {
    EXPECT_EQ(e.Code(), paramErr);
  }
}

// Neither is the framework's exception: a suite boundary answers '!IMP' for both.
TEST(PlatformErrorTest, SuiteBoundariesAnswerUnimplemented) {
  EXPECT_EQ(Tessel::ReturnErrorCode([] { ThrowIfOSStatus(kEventNotHandled); }), kErrUnimplemented);
  EXPECT_EQ(Tessel::ReturnErrorCode([] { ThrowIfOSErr(-108); }), kErrUnimplemented);
}

TEST(PlatformCallbackBoundaryTest, AnyExceptionBecomesTheNeutralResult) {
  // The body ends in noErr and the neutral value is kEventNotHandled, so the answer alone tells
  // whether the thrower returned or threw.
  const auto answer = [](auto thrower) {
    return RunPlatformCallback<OSStatus>(kEventNotHandled, [&]() -> OSStatus {
      thrower();
      return noErr;
    });
  };
  EXPECT_EQ(answer([] {}), noErr);
  // The carried -50 is dropped; the caller sees only the neutral value.
  EXPECT_EQ(answer([] { throw OSStatusException(-50); }), kEventNotHandled);
  EXPECT_EQ(answer([] { throw Tessel::KXErrException(kErrParameter); }), kEventNotHandled);
  EXPECT_EQ(answer([] { throw std::bad_alloc(); }), kEventNotHandled);
  // An int has no std::exception base, so only a catch-all handler passes here.
  EXPECT_EQ(answer([] { throw 7; }), kEventNotHandled);
  // A handler answering an OSErr through an OSStatus result.
  EXPECT_EQ(RunPlatformCallback<OSStatus>(kEventNotHandled, [] { return paramErr; }), paramErr);

  // The form without a result type takes no neutral value. The count shows that the body ran, and
  // reaching the check shows that the exception stayed inside.
  int ran = 0;
  RunPlatformCallback([&] {
    ++ran;
    throw std::runtime_error("timer body");
  });
  EXPECT_EQ(ran, 1);
  static_assert(noexcept(RunPlatformCallback([] { throw 1; })));
  static_assert(noexcept(RunPlatformCallback<OSErr>(noErr, [] { return noErr; })));
}

}  // namespace
