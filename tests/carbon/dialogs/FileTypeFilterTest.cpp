// The open-file dialog's filter alone: which names and items it lists.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/AppleEvents.h>
#include <mac/Files.h>
#include <mac/Navigation.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/dialogs/FileTypeFilter.h"

namespace {

// Checks FileTypeFilter directly, without running a dialog: matching by extension, matching by
// type, and the object filter callback that combines them. Names are handed over as Pascal
// strings, and the callback gets descriptors made from an FSSpec, as in a running dialog. The
// simulated world matters mainly for the script, which decides whether a byte is a letter or half
// of a character.
std::vector<unsigned char> Pascal(const std::string& name) {
  std::vector<unsigned char> bytes;
  bytes.reserve(name.size() + 1);
  bytes.push_back(static_cast<unsigned char>(name.size()));
  for (const char c : name)
    bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

constexpr OSType kText = FourCC("TEXT");
// TEXT comes first, so a test can drop it by starting at the second element.
constexpr OSType kTypes[] = {kText, FourCC("JPEG")};

// The name is a std::string because some names contain zero bytes; the extension list is a C
// string and may be null.
struct ExtensionCase {
  const char* what;
  const char* extensions;
  std::string name;
  bool matches;
};

class FileTypeFilterTest : public sim::SimTest {};

}  // namespace

// The extension runs from the name's last dot and is compared without regard to ASCII case. It
// must stand in the list with its dot and as a whole entry: ".jp" does not accept "a.jpg". A dot
// with nothing after it matches nothing, even if the list contains a lone dot.
TEST_F(FileTypeFilterTest, MatchesTheNamesLastExtensionAfterADotOfTheList) {
  // 4090 filler bytes and the 5 bytes of ",.jpg" give 4095 bytes, so the match lies at the very
  // end of a long list.
  const std::string longList = std::string(4090, 'x') + ",.jpg";
  // In "jpg,.jpg" the first "jpg" has no dot before it, so the search must go on to the second. A
  // zero byte ends the extension: "a.j", zero, "pg" counts as ".j", while a zero right after the
  // dot leaves it empty.
  const ExtensionCase cases[] = {
      {"upper-case name", ".jpg,.png", "Photo.JPG", true},
      {"upper-case list", ".JPG", "photo.jpg", true},
      {"last extension only", ".gz", "archive.tar.gz", true},
      {"inner extension", ".tar", "archive.tar.gz", false},
      {"second of the list", ".txt,.text", "a.text", true},
      {"space separated", ".txt .jpg", "a.jpg", true},
      {"prefix of a longer one", ".jpeg", "a.jpg", false},
      {"longer than listed", ".jp", "a.jpg", false},
      {"at the start without a dot", "jpg,.png", "a.jpg", false},
      {"no dots in the list", "jpg,png", "a.png", false},
      {"found again after a miss", "jpg,.jpg", "a.jpg", true},
      {"doubled separators", ".txt,,.jpg", "a.jpg", true},
      {"trailing separator", ".jpg,", "a.jpg", true},
      {"doubled dot", "..jpg", "a.jpg", true},
      {"4 KB list, last entry", longList.c_str(), "a.jpg", true},
      {"name ending in a dot", ".jpg,.", "a.", false},
      {"name without a dot", ".notes", "notes", false},
      {"name that is only a dot", ".", ".", false},
      {"hidden-file name", ".profile", ".profile", true},
      {"63-byte name", ".jpg", std::string(59, 'n') + ".jpg", true},
      {"zero byte in the extension", ".j", std::string("a.j\0pg", 6), true},
      {"zero byte right after the dot", ".jpg", std::string("a.\0jpg", 6), false},
      {"empty list", "", "a.jpg", false},
      {"null list", nullptr, "a.jpg", false},
  };
  for (const ExtensionCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FileTypeFilter filter(nullptr, 0, c.extensions);
    // The temporary vector lives until the end of the whole expression, so the pointer stays valid
    // during the call.
    EXPECT_EQ(filter.MatchesExtension(Pascal(c.name).data()), c.matches);
  }
}

// Shift-JIS: both bytes of a double-byte character stay as they are, so a trail byte in the
// range of the ASCII capitals is not folded.
TEST_F(FileTypeFilterTest, LeavesDoubleByteCharactersOfTheExtensionAlone) {
  sim::WorldConfig japanese;
  japanese.systemScript = smJapanese;
  // The script is set before the filter is built, so list and name are both read under it.
  sim::Reset(japanese);
  const std::string kanji = "\x83\x41";  // a lead byte and an 'A' trail byte
  const FileTypeFilter filter(nullptr, 0, (".x" + kanji).c_str());
  EXPECT_TRUE(filter.MatchesExtension(Pascal("file.x" + kanji).data()));
  // The check above would also pass if both sides were folded. This one would not: folding the
  // trail byte 0x41 to 0x61 would make the two different characters equal.
  EXPECT_FALSE(filter.MatchesExtension(Pascal("file.x\x83\x61").data()));
}

TEST_F(FileTypeFilterTest, CountsTypesOnlyWithAnArrayAndAPositiveCount) {
  struct Case {
    const char* what;
    const OSType* types;
    int16_t count;
    const char* extensions;
    bool hasEntries, matchesText;
  };
  // A null array must not be read whatever its count says, and a count of 0 or -1 switches off a
  // valid array. Extensions alone still give the filter entries, but they do not make a type
  // match.
  const Case cases[] = {
      {"two types", kTypes, 2, "", true, true},
      {"first only", kTypes + 1, 1, "", true, false},
      {"count -1", kTypes, -1, "", false, false},
      {"count 0", kTypes, 0, "", false, false},
      {"null types, count 3", nullptr, 3, "", false, false},
      {"null types with extensions", nullptr, 3, ".txt", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileTypeFilter filter(c.types, c.count, c.extensions);
    EXPECT_EQ(filter.HasEntries(), c.hasEntries);
    EXPECT_EQ(filter.MatchesType(kText), c.matchesText);
  }
  EXPECT_FALSE(FileTypeFilter(nullptr).HasEntries());
}

// The object filter over descriptors as the platform hands them over, readable or not.
TEST_F(FileTypeFilterTest, ObjectFilterHidesWhatItCannotRead) {
  const FileTypeFilter filter(kTypes, 1, ".jpg");
  FSSpec spec{-100, 2, {}};
  // The length byte is set apart from the text so that it can lie. The copy stops at 63 bytes, the
  // room the record has after that byte.
  const auto setName = [&](const std::string& name, unsigned char length) {
    spec.name[0] = length;
    std::memcpy(spec.name + 1, name.data(), std::min<std::size_t>(name.size(), 63));
  };
  NavFileOrFolderInfo info{};
  struct Case {
    const char* what;
    std::string name;
    unsigned char length;
    bool folder;
    OSType type;
    bool nullHandle;
    bool shown;
  };
  const Case cases[] = {
      {"matching extension", "a.jpg", 5, false, 0, false, true},
      {"other extension", "a.png", 5, false, 0, false, false},
      {"matching type", "a.png", 5, false, kText, false, true},
      {"folder", "a.png", 5, true, 0, false, true},
      {"null data handle", "a.jpg", 5, false, 0, true, false},
      // The length byte claims more than the record holds: only its 63 bytes are read.
      {"lying length", std::string(59, 'n') + ".jpg", 200, false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setName(c.name, c.length);
    info.isFolder = c.folder;
    info.fileAndFolder.fileInfo.finderInfo.fdType = c.type;
    AEDesc item{};
    ASSERT_EQ(AECreateDesc(typeFSS, &spec, sizeof spec, &item), noErr);
    // Only the copy loses its handle; the original keeps it, so the dispose below still releases
    // the data.
    AEDesc read = item;
    if (c.nullHandle) read.dataHandle = nullptr;
    // The callback takes its filter as an untyped, non-const pointer, hence the cast.
    EXPECT_EQ(NavFileObjectFilter(&read, &info, const_cast<FileTypeFilter*>(&filter),
                                  kNavFilteringBrowserList) != 0,
              c.shown);
    AEDisposeDesc(&item);
  }
  // An item that is no file specification is shown without its data being read, so the null handle
  // does no harm here, unlike in the case above.
  AEDesc other{FourCC("alis"), nullptr};
  EXPECT_TRUE(NavFileObjectFilter(&other, &info, const_cast<FileTypeFilter*>(&filter), 0));
  EXPECT_TRUE(NavFileObjectFilter(nullptr, nullptr, nullptr, 0));
}
