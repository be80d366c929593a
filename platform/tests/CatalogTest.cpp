// The catalogue's folder look-up by directory ID.
#include <mac/Files.h>
#include <mac/MacErrors.h>
#include <sim/Files.h>
#include <sim_gtest.h>

#include <string>

namespace {

// One look-up and what it should give. Rows that fail have a parent of 0, the value the block
// starts with.
struct LookUp {
  const char* name;
  SInt16 volume;
  SInt32 dirID;
  SInt16 index;
  OSErr result;
  SInt32 parentID;
  std::string folderName;
};

class CatalogTest : public sim::SimTest {};

}  // namespace

// A registered folder reports its volume, parent and name; anything else leaves the block as it
// was.
TEST_F(CatalogTest, FindsRegisteredFoldersByDirectoryID) {
  sim::AddCatalogFolder({-100, 40, 2, "Pictures"});
  // The same directory ID on a second volume, so a look-up that ignored the volume would mix up
  // the two parents.
  sim::AddCatalogFolder({-101, 40, 7, "Other volume"});
  sim::AddCatalogFolder({-100, 41, 40, std::string(80, 'n')});
  const LookUp cases[] = {
      {"registered", -100, 40, -1, noErr, 2, "Pictures"},
      {"same ID, other volume", -101, 40, -1, noErr, 7, "Other volume"},
      {"long name cut to 63 bytes", -100, 41, -1, noErr, 40, std::string(63, 'n')},
      {"unknown ID", -100, 99, -1, dirNFErr, 0, ""},
      {"unknown volume", -102, 40, -1, dirNFErr, 0, ""},
      {"by name is not served", -100, 40, 0, paramErr, 0, ""},
  };
  for (const LookUp& c : cases) {
    SCOPED_TRACE(c.name);
    // A Pascal string reading "old", which must survive a failed look-up.
    Str63 name = {3, 'o', 'l', 'd'};
    CInfoPBRec block{};
    block.dirInfo = {name, c.volume, c.index, c.dirID, 0};
    EXPECT_EQ(PBGetCatInfoSync(&block), c.result);
    EXPECT_EQ(block.dirInfo.ioDrParID, c.parentID);
    // The first byte holds the length, so the 80-character name must come back with 63 there.
    const std::string reported(reinterpret_cast<const char*>(name + 1), name[0]);
    EXPECT_EQ(reported, c.result == noErr ? c.folderName : "old");
    EXPECT_EQ(block.dirInfo.ioVRefNum, c.volume);
  }
}

TEST_F(CatalogTest, InjectedFailureLeavesTheBlockAlone) {
  sim::AddCatalogFolder({-100, 40, 2, "Pictures"});
  sim::Fail(sim::Api::PBGetCatInfoSync).With(fnfErr);
  CInfoPBRec block{};
  // The name pointer may be null when only the parent is wanted. The 5 is a marker that the failed
  // call must leave in place.
  block.dirInfo = {nullptr, -100, -1, 40, 5};
  EXPECT_EQ(PBGetCatInfoSync(&block), fnfErr);
  EXPECT_EQ(block.dirInfo.ioDrParID, 5);
  // The injected failure is used up by one call, so the same block now succeeds.
  EXPECT_EQ(PBGetCatInfoSync(&block), noErr);
  EXPECT_EQ(block.dirInfo.ioDrParID, 2);
}
