/*
 * Checks that the simulated Gestalt table, process calls and beep log start from known defaults,
 * follow the changes a test makes, and go back on sim::Reset. Answer and Same turn the
 * out-parameter calls into values, so an expectation can compare them directly while the error
 * code is checked on the way. The failure cases seed an output first and then look for the seed,
 * which shows that a refused call wrote nothing.
 */
#include <mac/Gestalt.h>
#include <mac/MacErrors.h>
#include <mac/Processes.h>
#include <mac/Sound.h>
#include <sim_gtest.h>

namespace {

// None of the values expected from the table equals this, so finding it after a call means that
// Gestalt left the response alone.
constexpr SInt32 kUntouched = 0x7777;

SInt32 Answer(OSType selector, OSErr expected = noErr) {
  SInt32 response = kUntouched;
  EXPECT_EQ(Gestalt(selector, &response), expected);
  return response;
}

class GestaltTest : public sim::SimTest {};

TEST_F(GestaltTest, DefaultsAndUnknownSelectors) {
  const struct {
    OSType selector;
    SInt32 value;
  } defaults[] = {{gestaltSystemVersion, 0x1010},
                  {gestaltAppearanceAttr, 1},
                  {gestaltAppearanceVersion, 0x0114},
                  {gestaltCarbonVersion, 0x0160},
                  {gestaltQuickdrawVersion, 0x0220}};
  for (const auto& d : defaults)
    EXPECT_EQ(Answer(d.selector), d.value) << d.selector;
  EXPECT_EQ(Answer(FourCC("none"), gestaltUndefSelectorErr), kUntouched);
  EXPECT_EQ(Gestalt(gestaltSystemVersion, nullptr), paramErr);
}

TEST_F(GestaltTest, TestsChangeTheTableAndResetRestoresIt) {
  sim::SetSystemVersion(0x0922);
  sim::SetGestalt(FourCC("none"), 5);
  sim::RemoveGestalt(gestaltCarbonVersion);
  EXPECT_EQ(Answer(gestaltSystemVersion), 0x0922);
  EXPECT_EQ(Answer(FourCC("none")), 5);
  EXPECT_EQ(Answer(gestaltCarbonVersion, gestaltUndefSelectorErr), kUntouched);
  sim::SetGestalt(gestaltCarbonVersion, 0x0150);  // a removed selector comes back when set
  EXPECT_EQ(Answer(gestaltCarbonVersion), 0x0150);

  // A new config already holds the defaults. Only the two entries edited here differ after the
  // reset, so the Carbon version set to 0x0150 above reads 0x0160 again.
  sim::WorldConfig config;
  config.gestalt.erase(gestaltAppearanceAttr);
  config.gestalt[gestaltSystemVersion] = 0x1020;
  sim::Reset(config);
  EXPECT_EQ(Answer(gestaltSystemVersion), 0x1020);
  EXPECT_EQ(Answer(gestaltCarbonVersion), 0x0160);
  EXPECT_EQ(Answer(FourCC("none"), gestaltUndefSelectorErr), kUntouched);
  EXPECT_EQ(Answer(gestaltAppearanceAttr, gestaltUndefSelectorErr), kUntouched);
}

class ProcessTest : public sim::SimTest {};

bool Same(const ProcessSerialNumber& a, const ProcessSerialNumber& b) {
  Boolean same = 2;
  EXPECT_EQ(SameProcess(&a, &b, &same), noErr);
  return same != 0;
}

TEST_F(ProcessTest, TheApplicationIsInFrontUntilATestSaysOtherwise) {
  ProcessSerialNumber current{};
  ProcessSerialNumber front{};
  // This is the constant that stands for the calling process, not a serial number read from the
  // system; SameProcess has to resolve it before comparing.
  const ProcessSerialNumber self{0, kCurrentProcess};
  ASSERT_EQ(GetCurrentProcess(&current), noErr);
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  EXPECT_TRUE(Same(current, front));
  EXPECT_TRUE(Same(self, front));

  sim::SetFrontProcess(false);
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  EXPECT_FALSE(Same(current, front));
  EXPECT_FALSE(Same(self, front));
  EXPECT_TRUE(Same(self, current));

  // 2 is neither true nor false, so the last check can tell an unwritten result from either
  // answer.
  Boolean same = 2;
  EXPECT_EQ(GetCurrentProcess(nullptr), paramErr);
  EXPECT_EQ(GetFrontProcess(nullptr), paramErr);
  EXPECT_EQ(SameProcess(nullptr, &current, &same), paramErr);
  EXPECT_EQ(SameProcess(&current, &current, nullptr), paramErr);
  EXPECT_EQ(same, 2);
}

TEST_F(ProcessTest, BeepsAreRecordedPerWorld) {
  SysBeep(1);
  SysBeep(30);
  EXPECT_EQ(sim::Beeps(), (std::vector<short>{1, 30}));
  sim::Reset();
  EXPECT_TRUE(sim::Beeps().empty());
}

}  // namespace
