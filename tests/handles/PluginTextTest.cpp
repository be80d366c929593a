// The one copy an entry makes of a plug-in's text: null stays null, a cap cuts, and the copy is
// the entry's own however the plug-in's buffer changes afterwards.
#include <cstddef>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "handles/PluginText.h"

using ZEKSpace::PluginText;

namespace {

constexpr std::size_t kUncapped = PluginText<char>::kUncapped;

TEST(PluginTextTest, CopiesUpToTheTerminatorOrTheCap) {
  struct Case {
    const char* text;
    std::size_t cap;
    const char* copied;
  };
  const Case cases[] = {
      {"", kUncapped, ""},         {"abc", kUncapped, "abc"}, {"abc", 4, "abc"},
      {"abc", 3, "abc"},           {"abc", 2, "ab"},          {"abc", 0, ""},
      {"ab\0cd", kUncapped, "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(PluginText(c.text, c.cap).Get(), c.copied) << c.text << " cap " << c.cap;
  }
}

TEST(PluginTextTest, NullStaysNullWhateverTheCap) {
  EXPECT_EQ(PluginText(static_cast<const char*>(nullptr)).Get(), nullptr);
  EXPECT_EQ(PluginText(static_cast<const char16_t*>(nullptr), 3).Get(), nullptr);
}

TEST(PluginTextTest, UTF16TextIsCountedInUnits) {
  EXPECT_EQ(std::u16string(PluginText(u"\u00e9t\u00e9").Get()), u"\u00e9t\u00e9");
  EXPECT_EQ(std::u16string(PluginText(u"\u00e9t\u00e9", 2).Get()), u"\u00e9t");
}

TEST(PluginTextTest, TheCopyIgnoresLaterChangesOfTheBuffer) {
  char buffer[] = "given";
  const PluginText copy(buffer);
  std::strcpy(buffer, "later");
  EXPECT_STREQ(copy.Get(), "given");
}

}  // namespace
