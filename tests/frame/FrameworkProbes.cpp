/*
 * Supplies the test-side links of the plug-in's chain: three small static suite tables, a provider
 * publishing each, and the two global recorders that tests reach through Instance().
 */
#include "FrameworkProbes.h"

#include "frame/SuiteProviderCore.h"

namespace {

// Each Id is a separate function, so a slot can be recognised by its address: 4 is slot 0 of suite
// B.
template <int Id>
void TestEntry() {}

struct TestSuiteA1 {
  KXProc entries[3];
};
struct TestSuiteB1 {
  KXProc entries[2];
};
struct TestSuiteC1 {
  KXProc entries[1];
};

const TestSuiteA1 kTestSuiteA1 = {{&TestEntry<1>, &TestEntry<2>, &TestEntry<3>}};
const TestSuiteB1 kTestSuiteB1 = {{&TestEntry<4>, &TestEntry<5>}};
const TestSuiteC1 kTestSuiteC1 = {{&TestEntry<6>}};

ProbeInitializer gProbe;
Tessel::SuiteProvider<TestSuiteA1> gProviderA("Test Suite A", 1, &kTestSuiteA1);
Tessel::SuiteProvider<TestSuiteB1> gProviderB("Test Suite B", 1, &kTestSuiteB1);
Tessel::SuiteProvider<TestSuiteC1> gProviderC("Test Suite C", 1, &kTestSuiteC1);
LateInitializer gLate;

// Repeats each provider's name, version and slot count; tests match rows to registrations by
// index, so keep both in step.
const TestSuiteRow kRows[kTestSuiteCount] = {
    {"Test Suite A", 1, kTestSuiteA1.entries, 3},
    {"Test Suite B", 1, kTestSuiteB1.entries, 2},
    {"Test Suite C", 1, kTestSuiteC1.entries, 1},
};

}  // namespace

ProbeInitializer& ProbeInitializer::Instance() {
  return gProbe;
}

void ProbeInitializer::Clear() {
  gProbe.onStartup = gProbe.onShutdown = gProbe.onUnload = gProbe.onReload = nullptr;
  gLate.startups = 0;
}

LateInitializer& LateInitializer::Instance() {
  return gLate;
}

const TestSuiteRow* TestSuites() {
  return kRows;
}
