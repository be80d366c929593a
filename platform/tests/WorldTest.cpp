/*
 * Tests how the simulated CoreFoundation world tracks objects: which bad references it reports,
 * what CheckClean finds at the end, and how armed faults make creation calls fail. The tests make
 * ordinary CF calls and collect the resulting reports in scoped ExpectMisuse objects, which must
 * be open before the offending call. Reports, serials, armed faults and configuration belong to
 * one shared world, and sim::Reset starts it afresh. Expected serials therefore depend on the
 * order in which a test creates its strings.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <sim_gtest.h>

#include "core/FaultList.h"

namespace {

// The caller owns the result and must release it, or it counts as alive when CheckClean looks for
// leaks.
CFStringRef NewString(const char* text) {
  return CFStringCreateWithCString(nullptr, text, kCFStringEncodingASCII);
}

class MisuseTest : public sim::SimTest {};

TEST_F(MisuseTest, StaleReferencesAreReportedByKindAndSerial) {
  // Creation order matters: this string gets serial 1, which the loop checks. The second stays
  // alive to show that misusing a stale reference leaves other objects alone.
  CFStringRef first = NewString("first");
  CFStringRef second = NewString("second");
  CFRelease(first);
  // The lambdas capture nothing, so they convert to plain function pointers. Those that wrap
  // getters also check the neutral result, 0 or nullptr, that a stale reference yields.
  const struct {
    const char* api;
    void (*call)(CFStringRef);
    const char* what;
  } cases[] = {
      {"CFRelease", [](CFStringRef s) { CFRelease(s); }, "over-release"},
      {"CFRetain", [](CFStringRef s) { CFRetain(s); }, "use after dispose"},
      {"CFGetRetainCount", [](CFStringRef s) { EXPECT_EQ(CFGetRetainCount(s), 0); },
       "use after dispose"},
      {"CFStringGetLength", [](CFStringRef s) { EXPECT_EQ(CFStringGetLength(s), 0); },
       "use after dispose"},
      {"CFStringGetCharactersPtr",
       [](CFStringRef s) { EXPECT_EQ(CFStringGetCharactersPtr(s), nullptr); }, "use after dispose"},
      {"CFStringGetCStringPtr",
       [](CFStringRef s) { EXPECT_EQ(CFStringGetCStringPtr(s, kCFStringEncodingASCII), nullptr); },
       "use after dispose"},
  };
  for (const auto& c : cases) {
    // A new scope for each case keeps Caught() to that one call's report. The size is asserted
    // first because the lines after it index element 0.
    sim::ExpectMisuse expect(c.api, c.what);
    c.call(first);
    ASSERT_EQ(expect.Caught().size(), 1u) << c.api;
    EXPECT_EQ(expect.Caught()[0].kind, "CFString");
    EXPECT_EQ(expect.Caught()[0].serial, 1u);
  }
  EXPECT_EQ(CFStringGetLength(second), 6);
  CFRelease(second);
}

TEST_F(MisuseTest, NullAndUnknownReferences) {
  // The address of a local is a non-null pointer that the world did not hand out.
  const int local = 0;
  const struct {
    CFTypeRef reference;
    const char* what;
  } cases[] = {{nullptr, "null reference"}, {&local, "unknown reference"}};
  for (const auto& c : cases) {
    // No API is named, because this one scope has to collect reports from four different calls.
    sim::ExpectMisuse expect({}, c.what);
    CFRelease(c.reference);
    EXPECT_EQ(CFRetain(c.reference), nullptr);
    EXPECT_EQ(CFStringGetLength(static_cast<CFStringRef>(c.reference)), 0);
    char buffer[4];
    EXPECT_FALSE(CFStringGetCString(static_cast<CFStringRef>(c.reference), buffer, 4,
                                    kCFStringEncodingASCII));
    EXPECT_EQ(expect.Caught().size(), 4u);
  }
  // An allocator is checked like any other reference. The report carries the creating call's name,
  // and no string is made, so there is nothing to release.
  sim::ExpectMisuse allocator("CFStringCreateWithCString", "unknown reference");
  EXPECT_EQ(CFStringCreateWithCString(reinterpret_cast<CFAllocatorRef>(&local), "a",
                                      kCFStringEncodingASCII),
            nullptr);
}

TEST_F(MisuseTest, ReportsReachTheHandlerUnlessExpected) {
  std::vector<sim::Misuse> handled;
  // The handler captures the local vector by reference, so the previous handler must be put back
  // before this test returns.
  auto previous = sim::SetFailureHandler([&](const sim::Misuse& m) { handled.push_back(m); });
  CFStringRef string = NewString("x");
  CFRelease(string);
  {
    sim::ExpectMisuse outer("CFRelease");
    // The inner scope expects another call, so the release report has to pass through it to the
    // outer one.
    sim::ExpectMisuse inner("CFRetain");
    CFRelease(string);  // only the outer scope matches
    CFRetain(string);
    EXPECT_EQ(outer.Caught().size(), 1u);
    EXPECT_EQ(inner.Caught().size(), 1u);
  }
  EXPECT_TRUE(handled.empty());
  // No scope is open here, so this report goes to the handler. The scope that follows closes
  // without catching anything, which is itself reported and makes the second entry.
  CFStringGetLength(string);
  { sim::ExpectMisuse never("CFRelease"); }
  sim::SetFailureHandler(std::move(previous));

  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(sim::Describe(handled[0]), "CFStringGetLength: use after dispose of CFString 1");
  EXPECT_EQ(handled[1].what, "expected misuse missing");
  // Two reports taken by the scopes plus two that reached the handler make four.
  EXPECT_EQ(sim::Misuses().size(), 4u);     // expected reports are listed too
  EXPECT_EQ(sim::CheckClean().size(), 2u);  // and the unexpected ones make the world unclean
}

TEST_F(MisuseTest, WithoutTombstonesAStaleReferenceIsUnknown) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  // The changed configuration takes effect through Reset, so the string must be created after it.
  // With its record forgotten, a second release can no longer be told apart from a release of a
  // foreign pointer.
  sim::Reset(config);
  CFStringRef string = NewString("x");
  CFRelease(string);
  sim::ExpectMisuse expect("CFRelease", "unknown reference");
  CFRelease(string);
}

class CheckCleanTest : public sim::SimTest {};

// Without tombstones the records of released objects are forgotten in any order; the survivors
// stay found, and are reported in the order they were made.
TEST_F(CheckCleanTest, WithoutTombstonesSurvivorsOfManyReleasesStayInOrder) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  sim::Checkpoint();
  constexpr int kCount = 40;
  std::vector<CFStringRef> strings;
  for (int i = 0; i < kCount; ++i)
    strings.push_back(NewString(std::to_string(i).c_str()));
  // The survivors cover both ends, 0 and 39, the first index of the back half, 20, and an odd
  // index inside the front half, 7.
  const std::vector<int> survivors{0, 7, 20, 39};
  const auto survives = [&](int i) {
    return std::find(survivors.begin(), survivors.end(), i) != survivors.end();
  };
  // From the back, then the front half, then what is left: every pattern of gaps.
  for (int i = kCount - 1; i >= kCount / 2; --i)
    if (!survives(i)) CFRelease(strings[i]);
  // Releasing the even indexes first leaves isolated odd ones between gaps, which the next loop
  // then removes.
  for (int i = 0; i < kCount / 2; i += 2)
    if (!survives(i)) CFRelease(strings[i]);
  for (int i = 1; i < kCount / 2; i += 2)
    if (!survives(i)) CFRelease(strings[i]);
  // Each survivor must still lead to its own record: string 7 has length 1 and string 20 has
  // length 2.
  for (const int i : survivors)
    EXPECT_EQ(CFStringGetLength(strings[i]), static_cast<CFIndex>(std::to_string(i).size()));
  sim::ExpectMisuse leak("CheckClean", "leak");
  sim::CheckClean();
  ASSERT_EQ(leak.Caught().size(), survivors.size());
  for (std::size_t k = 0; k < survivors.size(); ++k) {
    // Serials start at 1 while indexes start at 0, so index 7 is reported as CFString 8 ("7").
    EXPECT_EQ(sim::Describe(leak.Caught()[k]), "CheckClean: leak of CFString " +
                                                   std::to_string(survivors[k] + 1) + " (\"" +
                                                   std::to_string(survivors[k]) + "\")");
  }
  for (const int i : survivors)
    CFRelease(strings[i]);
}

TEST_F(CheckCleanTest, ReportsObjectsCreatedSinceTheCheckpointAndStillAlive) {
  // Made before the checkpoint, so it is not reported although still alive. It takes serial 1,
  // which makes the leaked string number 2.
  CFStringRef before = NewString("before");
  sim::Checkpoint();
  CFStringRef leaked = NewString("leaked");
  CFStringRef released = NewString("released");
  CFRelease(released);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    const std::vector<sim::Misuse> problems = sim::CheckClean();
    EXPECT_TRUE(problems.empty());  // the scope took the one report
    ASSERT_EQ(leak.Caught().size(), 1u);
    EXPECT_EQ(sim::Describe(leak.Caught()[0]), "CheckClean: leak of CFString 2 (\"leaked\")");
  }
  CFRelease(before);
  CFRelease(leaked);
  EXPECT_TRUE(sim::CheckClean().empty());
}

TEST_F(CheckCleanTest, ReportsArmedFaultsThatNeverFired) {
  // An optional fault may stay unused without a report, so only the second one is expected below.
  sim::Fail(sim::Api::CFStringCreateWithBytes).Optional();
  sim::Fail(sim::Api::CFStringCreateWithPascalString);
  sim::ExpectMisuse unfired("CheckClean", "fault never fired");
  sim::CheckClean();
  ASSERT_EQ(unfired.Caught().size(), 1u);
  EXPECT_EQ(unfired.Caught()[0].detail, "CFStringCreateWithPascalString");
  // Drops the fault that is still armed.
  sim::Reset();
}

TEST_F(CheckCleanTest, ResetClearsTheWorld) {
  NewString("left alive");
  sim::Fail(sim::Api::CFStringCreateWithCharacters);
  // Reset must undo this as well; the non-null characters pointer of the fresh string shows that
  // it did.
  sim::SetCFDirectPointers(false);
  {
    sim::ExpectMisuse expect;
    CFRelease(nullptr);
  }
  sim::Reset();
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), 0u);
  EXPECT_TRUE(sim::Misuses().empty());
  EXPECT_TRUE(sim::CheckClean().empty());
  CFStringRef string = NewString("fresh");
  EXPECT_NE(CFStringGetCharactersPtr(string), nullptr);
  CFRelease(string);
  {
    sim::ExpectMisuse expect;
    CFRelease(string);
    EXPECT_EQ(expect.Caught()[0].serial, 1u);  // serials start again with the world
  }
}

// Each creation call can be made to fail, and fails exactly when the fault says.
class FaultTest : public sim::SimTest {};

// These live at namespace scope so that the captureless lambdas below can take their addresses.
constexpr UniChar kUnit = 'a';
constexpr unsigned char kPascal[] = {1, 'a'};
constexpr UInt8 kByte = 'a';

TEST_F(FaultTest, EveryCreationCallFailsOnDemand) {
  const struct {
    sim::Api api;
    CFStringRef (*create)();
  } cases[] = {
      {sim::Api::CFStringCreateWithCharacters,
       [] { return CFStringCreateWithCharacters(nullptr, &kUnit, 1); }},
      {sim::Api::CFStringCreateWithCString, [] { return NewString("a"); }},
      {sim::Api::CFStringCreateWithBytes,
       [] { return CFStringCreateWithBytes(nullptr, &kByte, 1, kCFStringEncodingASCII, false); }},
      {sim::Api::CFStringCreateWithPascalString,
       [] { return CFStringCreateWithPascalString(nullptr, kPascal, kCFStringEncodingASCII); }},
  };
  // OnCall gives the first failing call and Times how many fail in a row. With 2 and 2, calls 2
  // and 3 fail and call 4 succeeds again.
  const struct {
    int onCall;
    int times;
    std::vector<bool> fails;  // per call
  } shapes[] = {
      {1, 1, {true, false, false}},
      {2, 1, {false, true, false}},
      {2, 2, {false, true, true, false}},
      {3, sim::kAlways, {false, false, true, true, true}},
  };
  for (const auto& c : cases) {
    for (const auto& shape : shapes) {
      // Restarts the call count and removes the previous shape's fault, which for kAlways would
      // otherwise go on failing.
      sim::Reset();
      sim::Fail(c.api).OnCall(shape.onCall).Times(shape.times);
      for (std::size_t call = 0; call < shape.fails.size(); ++call) {
        CFStringRef string = c.create();
        EXPECT_EQ(string == nullptr, shape.fails[call])
            << sim::ApiName(c.api) << " on call " << shape.onCall << " call " << call + 1;
        if (string != nullptr) CFRelease(string);
      }
      // Each sequence is long enough for its fault to fire, so neither an unfired fault nor a leak
      // may remain.
      EXPECT_TRUE(sim::CheckClean().empty());
    }
  }
}

TEST_F(FaultTest, FaultsCountOnlyTheirOwnCall) {
  // NewString goes through CFStringCreateWithCString, so it must neither fail nor use up this
  // fault.
  sim::Fail(sim::Api::CFStringCreateWithBytes);
  CFStringRef string = NewString("a");
  ASSERT_NE(string, nullptr);
  EXPECT_EQ(CFStringCreateWithBytes(nullptr, &kByte, 1, kCFStringEncodingASCII, false), nullptr);
  CFRelease(string);
}

TEST_F(FaultTest, StatusIsTheCallsOwnUnlessGiven) {
  // Two faults can be armed on one call. The first fires on call 1 with the caller's default
  // status, the second on call 2 with its own, and call 3 finds nothing left.
  sim::Fail(sim::Api::CFStringCreateWithBytes);
  sim::Fail(sim::Api::CFStringCreateWithBytes).OnCall(2).With(-192);
  EXPECT_EQ(core::InjectedFailure(sim::Api::CFStringCreateWithBytes, -108), -108);
  EXPECT_EQ(core::InjectedFailure(sim::Api::CFStringCreateWithBytes, -108), -192);
  EXPECT_EQ(core::InjectedFailure(sim::Api::CFStringCreateWithBytes, -108), std::nullopt);
}

TEST_F(FaultTest, RefiningAFaultOfAnEarlierWorldDoesNothing) {
  sim::Fault fault = sim::Fail(sim::Api::CFStringCreateWithBytes);
  sim::Reset();
  // The handle outlives the world it came from. If this call armed the fault again, CheckClean
  // would report that it never fired.
  fault.Times(sim::kAlways);
  EXPECT_TRUE(sim::CheckClean().empty());
}

}  // namespace
