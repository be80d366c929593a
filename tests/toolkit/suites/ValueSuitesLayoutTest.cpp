// The published blocks of the environment, identifier, image and version suites hold, slot by
// slot, the entries their golden layouts list, and each table has its count of procedures.
#include <span>
#include <string>
#include <vector>

#include "../../suites/SuiteLayout.h"
#include "ValueSuitesFixture.h"
#include "toolkit/suites/kxryx_EnvironSuite.h"
#include "toolkit/suites/kxryx_IDSuite.h"
#include "toolkit/suites/kxryx_ImageSuite.h"
#include "toolkit/suites/kxryx_VersionSuite.h"

namespace {

// The blocks are nothing but procedure pointers, so size gives the count. Adding or removing an
// entry in a struct stops the build here until the number follows.
static_assert(sizeof(RYXEnvironSuite1) == 1 * sizeof(KXProc));
static_assert(sizeof(RYXIDSuite1) == 2 * sizeof(KXProc));
static_assert(sizeof(RYXImageSuite2) == 7 * sizeof(KXProc));
static_assert(sizeof(RYXVersionSuite2) == 26 * sizeof(KXProc));

using ValueSuitesLayoutTest = ValueSuitesFixture;

// Unload withdraws every slot and reload restores them.
TEST_F(ValueSuitesLayoutTest, PublishedBlocksMatchTheGoldenLayouts) {
  // One row ties a suite's published name to its golden file and to the table that turns
  // procedures back into entry names.
  struct Suite {
    const char* name;
    const char* layout;
    std::span<const ZEKSpace::SuiteSlot> slots;
  };
  const Suite suites[] = {
      {RYX_ENVIRON_SUITE, "environ_suite_layout.txt", KXRYX::kEnvironSuiteSlots},
      {RYX_ID_SUITE, "id_suite_layout.txt", KXRYX::kIDSuiteSlots},
      {RYX_IMAGE_SUITE, "image_suite_layout.txt", KXRYX::kImageSuiteSlots},
      {RYX_VERSION_SUITE, "version_suite_layout.txt", KXRYX::kVersionSuiteSlots},
  };
  // An ASSERT in this lambda leaves only the lambda; the test itself goes on to the next step.
  auto expectSlots = [&](bool withdrawn) {
    for (const Suite& suite : suites) {
      const auto layout = ReadSuiteLayout(suite.layout);
      // Exactly one version is expected; without this check an empty layout would skip the loop
      // below and pass.
      ASSERT_EQ(layout.size(), 1u) << suite.name;
      for (const auto& [version, names] : layout) {
        const auto published = host().PublishedSlots(suite.name, version);
        // Must hold before the loop, which indexes published by the length of names.
        ASSERT_EQ(published.size(), names.size()) << suite.name << " " << version;
        for (std::size_t index = 0; index < names.size(); ++index) {
          if (withdrawn) {
            // A withdrawn block keeps its length, and each slot holds the host's Undefined
            // procedure for this plug-in.
            EXPECT_EQ(published[index], host().Undefined(plugin())) << suite.name << index;
          } else {
            EXPECT_EQ(EntryNameOf(suite.slots, published[index]), names[index])
                << suite.name << " " << version << " slot " << index;
          }
        }
      }
    }
  };
  expectSlots(false);
  ASSERT_EQ(host().Unload(plugin()), 0);
  expectSlots(true);
  ASSERT_EQ(host().Reload(plugin()), 0);
  expectSlots(false);
}

}  // namespace
