// The string's memo of its 256-byte C form and folded form: made once, dropped by every change.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ZEKStringFixture.h"

namespace {

using ZEKStringMemoTest = ZEKStringFixture;

TEST_F(ZEKStringMemoTest, TheMemoFollowsEveryChange) {
  struct Row {
    const char* name;
    std::function<void(ZEKString&)> change;
    std::string after;
  };
  // Each expected text is worked out from "Abc Def": erasing 4 characters at 0 removes "Abc " and
  // leaves "Def", and replacing the first 3 with Q leaves "Q Def".
  const std::vector<Row> rows = {
      {"SetText", [](ZEKString& s) { s.SetText("Other", smRoman); }, "Other"},
      {"Truncate", [](ZEKString& s) { s.Truncate(2); }, "Ab"},
      {"InsertChars", [](ZEKString& s) { s.InsertChars(0, 2, 'x'); }, "xxAbc Def"},
      {"Erase", [](ZEKString& s) { s.Erase(0, 4); }, "Def"},
      {"Replace", [](ZEKString& s) { s.Replace(0, 3, ZEKString("Q", smRoman)); }, "Q Def"},
      {"Clear", [](ZEKString& s) { s.Clear(); }, ""},
      {"ClearNarrow", [](ZEKString& s) { s.ClearNarrow(); }, ""},
      {"Assign", [](ZEKString& s) { s = ZEKString("New", smRoman); }, "New"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZEKString text("Abc Def", smRoman);
    // Both forms are read before the change so that the memo is filled. Otherwise the checks after
    // it could not catch a stale one.
    EXPECT_EQ(text.MemoCString(), "Abc Def");
    EXPECT_EQ(text.MemoFoldedCString(), "abc def");
    row.change(text);
    EXPECT_EQ(text.MemoCString(), row.after);
    std::string folded = row.after;
    for (char& c : folded)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(text.MemoFoldedCString(), folded);
  }
}

TEST_F(ZEKStringMemoTest, TheMemoIsMadeOnceAndCutLikeTheCopyOut) {
  const std::string kilobyte(1024, 'Z');
  const ZEKString text(kilobyte.c_str(), smRoman);
  // The build counter is shared by all strings, so only its difference means anything here.
  const uint64_t before = ZEKString::MemoBuilds();
  // The 256-byte form keeps one byte for the terminator, so 1024 letters are cut to 255.
  EXPECT_EQ(text.MemoCString(), std::string(255, 'Z'));
  EXPECT_EQ(text.MemoFoldedCString(), std::string(255, 'z'));
  EXPECT_EQ(text.MemoCString().size(), 255u);
  // Three reads of two forms add a single build, so the plain and folded forms are made together.
  EXPECT_EQ(ZEKString::MemoBuilds(), before + 1);
  // Only A to Z fold; high bytes stay as they are.
  EXPECT_EQ(ZEKString("\xC0\xE9Z", smRoman).MemoFoldedCString(), "\xC0\xE9z");
}

TEST_F(ZEKStringMemoTest, UnicodeTextIsConvertedOnceWhileTheSuiteStays) {
  const auto calls = [this] {
    const kxhost::UnicodeCallCounts& counts = converters_.Counts();
    return counts.fromUnicodeSizing + counts.fromUnicodeFilling + counts.bestScript;
  };
  const ZEKString text(u"Kiwi");
  converters_.ResetCounts();
  EXPECT_EQ(text.MemoCString(), "Kiwi");
  // Only the first read may reach the converters; the folded form and the second read must leave
  // this count unchanged.
  const int made = calls();
  EXPECT_GT(made, 0);
  EXPECT_EQ(text.MemoFoldedCString(), "kiwi");
  EXPECT_EQ(text.MemoCString(), "Kiwi");
  EXPECT_EQ(calls(), made);
  // Without the suite there is no 8-bit form to copy out, and the memo serves none either.
  UseSuite(false);
  char direct[256];
  EXPECT_THROW(text.GetCString(direct, 256), Tessel::KXErrException);
  // This throws although the text has not changed and its memo was filled above, so a filled memo
  // does not outlive the suite it was made with.
  EXPECT_THROW(text.MemoCString(), Tessel::KXErrException);
}

}  // namespace
