// Bounded copies of zero-terminated strings.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/CStrings.h"

namespace {

TEST(CopyCStringBoundedTest, CopiesAtMostSizeLessOneAndTerminates) {
  constexpr char kGuard = 0x5A;
  const struct {
    int32_t size;
    int32_t count;
    std::string_view source;
    std::string_view copied;  // what dest holds; untouched when size is 0 or less
  } cases[] = {
      {4, -1, "abcdef", "abc"},   {4, -2, "abcdef", "abc"},  {4, -100, "abcdef", "abc"},
      {4, 10, "abcdef", "abc"},   {4, 3, "abcdef", "abc"},   {4, 2, "abcdef", "ab"},
      {4, 0, "abcdef", ""},       {1, -1, "abcdef", ""},     {10, -1, "abc", "abc"},
      {10, 8, "abc", "abc"},      {0, -1, "abcdef", "ZZZZ"}, {0, 3, "abcdef", "ZZZZ"},
      {-4, -1, "abcdef", "ZZZZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " count " << c.count);
    // The source is exactly its bytes and terminator, so reading past it is caught.
    auto source = std::make_unique<char[]>(c.source.size() + 1);
    c.source.copy(source.get(), c.source.size());
    source[c.source.size()] = '\0';
    std::vector<char> dest(16, kGuard);
    dest[4] = '\0';  // so an untouched dest reads as "ZZZZ"
    EXPECT_EQ(CopyCStringBounded(dest.data(), source.get(), c.size, c.count), dest.data());
    EXPECT_EQ(std::string_view(dest.data()), c.copied);
    const std::size_t written = c.size > 0 ? static_cast<std::size_t>(c.size) : 0;
    for (std::size_t i = std::max<std::size_t>(written, 5); i < dest.size(); ++i)
      EXPECT_EQ(dest[i], kGuard) << "written past the size at " << i;
  }
  char dest[4] = "xy";
  EXPECT_EQ(CopyCStringBounded(dest, nullptr, 4, -1), dest);
  EXPECT_STREQ(dest, "xy");
  EXPECT_EQ(CopyCStringBounded(nullptr, "abc", 4, -1), nullptr);
}

}  // namespace
