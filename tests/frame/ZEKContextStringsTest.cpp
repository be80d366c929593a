// Indexed strings through the host's entries 8 and 7 and the 'STR#' resources, which of them are
// localised, and the change-language shortcut characters.
#include <string>

#include <gtest/gtest.h>

#include <sim/sim.h>

#include "tests/frame/ZEKContextFixture.h"

namespace {

constexpr int32_t kList = 5000;

class ZEKContextStringsTest : public ZEKContextFixture {
 protected:
  // The list as the plug-in's resources hold it: the system file ends every plug-in's chain.
  static void AddResourceList(const std::vector<std::string>& strings) {
    sim::SystemResourceFile().Add(kx::FourCC("STR#"), kList, sim::StrList(strings));
  }
};

TEST_F(ZEKContextStringsTest, TheHostsUnicodeEntryComesFirstThenItsNarrowEntryThenTheResource) {
  struct Case {
    int32_t hostInit;
    bool hostHasString;
    bool resourceHasString;
    bool wide;
    const char* text;
  };
  const Case cases[] = {
      {3, true, true, true, "Host text"},       {2, true, true, false, "Host text"},
      {1, true, true, false, "Resource text"},  {0, true, true, false, "Resource text"},
      {3, false, true, false, "Resource text"}, {3, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Host Init " << c.hostInit << ", host " << c.hostHasString
                                    << ", resource " << c.resourceHasString);
    Restart();
    OfferOnlyHostInit(c.hostInit);
    if (c.hostHasString) host().Strings().Set(kList, 2, std::string_view("Host text"));
    if (c.resourceHasString) AddResourceList({"first", "Resource text"});
    ZEKString text;
    Start().GetIndexString(plugin(), kList, 2, text);
    EXPECT_EQ(!text.IsNarrow(), c.wide);
    if (c.wide) {
      EXPECT_EQ(Wide(text), u"Host text");
    } else {
      EXPECT_EQ(Narrow(text), c.text);
    }
  }
}

// Only the plug-in's own texts are keys into its dictionaries; a host answers final texts.
TEST_F(ZEKContextStringsTest, OnlyAKeyFromTheResourceIsLocalised) {
  const std::string key = "$$$/Test/Greeting=Hello";
  host().Strings().Set(kList, 1, std::string_view(key));
  AddResourceList({"unused", key, "plain"});
  ZEKContext& context = Start();
  struct Case {
    int32_t index;
    bool localised;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
    ZEKString text;
    context.GetIndexString(plugin(), kList, c.index, text);
    EXPECT_FALSE(text.IsEmpty()) << c.index;
    EXPECT_EQ(text.UnicodeFlag(), c.localised) << c.index;
    // Without a dictionary the host gives the key's default text.
    if (c.localised) {
      EXPECT_EQ(Wide(text), u"Hello");
    }
  }
}

TEST_F(ZEKContextStringsTest, TheLanguageDialogKeysComeFromList4100WithTheirDefaults) {
  ZEKContext& context = Start();
  for (const char key : {'`', '/', '='}) {
    EXPECT_TRUE(context.IsLanguageDialogKey(key)) << key;
  }
  EXPECT_FALSE(context.IsLanguageDialogKey('a'));
  host().Strings().Set(-4100, 11, std::string_view("+plus"));
  EXPECT_TRUE(context.IsLanguageDialogKey('+'));
  EXPECT_FALSE(context.IsLanguageDialogKey('='));
  host().Strings().Set(-4100, 11, std::string_view(""));
  EXPECT_TRUE(context.IsLanguageDialogKey('=')) << "an empty string keeps the default";
}

TEST_F(ZEKContextStringsTest, TheAboutTextsCarryTheVersionWithTheDecimalSeparator) {
  ZEKString text1, text2;
  Start().GetAboutTexts(text1, text2);
  EXPECT_EQ(Narrow(text1), "ZEK Dialog Manager 3.10.32");
  EXPECT_EQ(Wide(text2), u"Dialogs, palettes and controls for every plug-in.");
}

}  // namespace
