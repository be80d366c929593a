/*
 * Checks how the simulated main bundle and the application text encoding answer the calls a client
 * would make. Each bundle test puts a state into the simulated world, through the fixture's start
 * configuration or a later setter, and reads it back with Identifier, which turns every outcome
 * into a comparable text. The encoding test does the same with a setter and a full reset.
 */
#include <string>

#include <mac/CoreFoundation.h>
#include <mac/Script.h>
#include <sim_gtest.h>

namespace {

using Kind = sim::MainBundleInfo::Kind;

class MainBundleTest : public sim::SimTest {
 protected:
  // The identifier as the info dictionary holds it: "<no dictionary>", "<no key>",
  // "<not a string>" or its text.
  static std::string Identifier() {
    // Both Get calls return borrowed references, so nothing is released here.
    CFDictionaryRef info = CFBundleGetInfoDictionary(CFBundleGetMainBundle());
    if (info == nullptr) return "<no dictionary>";
    const void* value = CFDictionaryGetValue(info, kCFBundleIdentifierKey);
    if (value == nullptr) return "<no key>";
    // The dictionary returns an untyped pointer, so its type must be checked before the cast to
    // CFStringRef.
    if (CFGetTypeID(value) != CFStringGetTypeID()) return "<not a string>";
    char text[64] = {};
    CFStringGetCString(static_cast<CFStringRef>(value), text, sizeof text, kCFStringEncodingUTF8);
    return text;
  }
};

TEST_F(MainBundleTest, TheInfoDictionaryHoldsWhatTheWorldSays) {
  EXPECT_EQ(Identifier(), "org.standin.host");
  // Plain texts in the table: GCC warns of uninitialised strings in arrays of string aggregates.
  const struct {
    Kind kind;
    const char* text;
    const char* identifier;
  } cases[] = {
      {Kind::kNoDictionary, "", "<no dictionary>"},
      {Kind::kNoIdentifier, "", "<no key>"},
      {Kind::kNonStringIdentifier, "", "<not a string>"},
      {Kind::kIdentifier, kStandInBrowserBundleIdentifier, kStandInBrowserBundleIdentifier},
      {Kind::kIdentifier, "org.example.\xC3\xA9", "org.example.\xC3\xA9"},
  };
  // One world passes through all the states in turn, so each step also shows that the previous
  // state leaves no trace.
  for (const auto& c : cases) {
    sim::SetMainBundleInfo({c.kind, c.text});
    EXPECT_EQ(Identifier(), c.identifier);
    EXPECT_EQ(CFBundleGetMainBundle(), CFBundleGetMainBundle());
  }
  // A dictionary handed out before goes when the info changes.
  sim::SetMainBundleInfo({Kind::kNoDictionary, {}});
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFDictionary), 0u);
}

// Supplies the identifier through the start configuration, so its test needs no setter call.
class ConfiguredMainBundleTest : public MainBundleTest {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.mainBundle = {Kind::kIdentifier, "org.standin.configured"};
    return config;
  }
};

TEST_F(ConfiguredMainBundleTest, TheConfigChoosesTheFirstInfo) {
  EXPECT_EQ(Identifier(), "org.standin.configured");
}

TEST_F(MainBundleTest, ApplicationTextEncodingFollowsTheSystemScriptUntilSet) {
  EXPECT_EQ(GetApplicationTextEncoding(), kTextEncodingMacRoman);
  // The setter takes a value that CFString has no converter for, and the getter returns it
  // unchanged.
  sim::SetApplicationTextEncoding(0x7FFF);
  EXPECT_EQ(GetApplicationTextEncoding(), 0x7FFFu);
  EXPECT_FALSE(CFStringIsEncodingAvailable(GetApplicationTextEncoding()));
  sim::WorldConfig japanese;
  japanese.systemScript = smJapanese;
  // The reset also drops the 0x7FFF set above, so the encoding follows the script again.
  sim::Reset(japanese);
  EXPECT_EQ(GetApplicationTextEncoding(), kCFStringEncodingMacJapanese);
}

}  // namespace
