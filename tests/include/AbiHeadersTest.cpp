/*
 * Checks the sizes and member offsets of the public headers' structures, as seen from C and from
 * C++. AbiLayoutSeenByC hands over a record of the figures as the C side reports them, and the
 * first test compares them with what sizeof and offsetof give here. That comparison would still
 * pass if both languages changed together, so the other tests hold sizes to fixed numbers, suites
 * to their slot counts and four-character codes to their values.
 */
#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <kx/kx_suites.h>
#include <kx/ov_suites.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKWindowSuite.h>
#include <zek/zek_types.h>

#include <gtest/gtest.h>

#include "AbiLayout.h"

namespace {

TEST(AbiHeadersTest, CAndCppAgreeOnEveryLayout) {
  const AbiLayout c = AbiLayoutSeenByC();
  EXPECT_EQ(c.messageData, sizeof(KXMessageData));
  EXPECT_EQ(c.messageGlobals, offsetof(KXMessageData, globals));
  EXPECT_EQ(c.messageBasic, offsetof(KXMessageData, basic));
  EXPECT_EQ(c.basicSuite, sizeof(KXBasicSuite));
  EXPECT_EQ(c.suitesSuite2, sizeof(KXSuitesSuite2));
  EXPECT_EQ(c.stringsSuite2, sizeof(KXStringsSuite2));
  EXPECT_EQ(c.hostInitSuite, sizeof(ZEKHostInitSuite));
  EXPECT_EQ(c.unicodeSuite1, sizeof(ZEKHostInitUnicodeSuite1));
  EXPECT_EQ(c.fontRecord, sizeof(ZEKFontRecord));
  EXPECT_EQ(c.hostRecord, sizeof(ZEKHostRecord));
  EXPECT_EQ(c.rect, sizeof(ZEKRect));
  EXPECT_EQ(c.resourceMessage, sizeof(ZEKResourceMessage));
  EXPECT_EQ(c.resourceMessageTarget, offsetof(ZEKResourceMessage, target));
  EXPECT_EQ(c.resourceLocation, sizeof(ZEKResourceLocation));
  EXPECT_EQ(c.resourceLocationData, offsetof(ZEKResourceLocation, data));
  EXPECT_EQ(c.formatRecord, sizeof(ZEKResourceFormatRecord));
  EXPECT_EQ(c.dialogResourceProcs, sizeof(ZEKDialogResourceProcs));
// The array starts at version 2, so version 2 is checked against element 0 and version 8 against
// element 6. The argument is pasted into the type name, so it has to be a literal number.
#define ABI_BASIC_SIZE(version, count) \
  EXPECT_EQ(c.basicSuites[version - 2], sizeof(ZEKBasicSuite##version)) << "version " #version;
  ZEK_BASIC_VERSIONS(ABI_BASIC_SIZE)
#undef ABI_BASIC_SIZE
  EXPECT_EQ(c.windowSuite1, sizeof(ZEKWindowSuite1));
  EXPECT_EQ(c.fileFilter, sizeof(ZEKFileFilter));
  EXPECT_EQ(c.fileFilterExtensions, offsetof(ZEKFileFilter, extensions));
  EXPECT_EQ(c.fourCC, kx::FourCC("KXCk"));
}

TEST(AbiHeadersTest, RecordsArePointerSizedWhereTheyCarryPointers) {
  // Byte counts written as plain numbers do not follow the pointer size, while the suites are
  // counted in procedure pointers: 7 slots of 8 bytes make 56.
  EXPECT_EQ(sizeof(KXMessageData), 32u);
  EXPECT_EQ(sizeof(KXMessageData::globals), sizeof(void*));
  EXPECT_EQ(sizeof(KXBasicSuite), 7 * sizeof(KXProc));
  EXPECT_EQ(sizeof(KXSuitesSuite2), 14 * sizeof(KXProc));
  EXPECT_EQ(sizeof(KXStringsSuite2), 3 * sizeof(KXProc));
  EXPECT_EQ(sizeof(ZEKHostInitSuite), 9 * sizeof(KXProc));
  EXPECT_EQ(sizeof(ZEKHostInitUnicodeSuite1), 4 * sizeof(KXProc));
  EXPECT_EQ(sizeof(ZEKResourceMessage), 128u);
  EXPECT_EQ(offsetof(ZEKResourceLocation, data), 80u);
  EXPECT_EQ(sizeof(ZEKResourceLocation), 96u);
  EXPECT_EQ(sizeof(ZEKResourceFormatRecord), 32u);
}

TEST(AbiHeadersTest, HostSuiteTablesHaveTheirSlotCounts) {
  struct Case {
    const char* table;
    size_t size, slots;
  };
  // Dividing a table's size by the size of one procedure pointer gives its slots, so an added or
  // dropped procedure fails here. Two procedures that changed places would not, because the size
  // stays the same.
  const Case cases[] = {
      {"KXAccessSuite3", sizeof(KXAccessSuite3), 7},
      {"KXInterfaceSuite2", sizeof(KXInterfaceSuite2), 3},
      {"KXPluginsSuite4", sizeof(KXPluginsSuite4), 19},
      {"KXPluginsSuite5", sizeof(KXPluginsSuite5), 23},
      {"KXMacResourceChainSuite1", sizeof(KXMacResourceChainSuite1), 4},
      {"KXAdaptersSuite3", sizeof(KXAdaptersSuite3), 9},
      {"ZEKHostWindowSuite1", sizeof(ZEKHostWindowSuite1), 1},
      {"KGMSuite2000", sizeof(KGMSuite2000), 29},
      {"KGMPortSuite1001", sizeof(KGMPortSuite1001), 11},
      {"KGMDrawSuite1001", sizeof(KGMDrawSuite1001), 40},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.size, c.slots * sizeof(KXProc)) << c.table;
  EXPECT_EQ(sizeof(ZEKPixelMap), 40u);
}

TEST(AbiHeadersTest, FourCharacterCodesPutTheFirstCharacterHighest) {
  struct Case {
    uint32_t code;
    uint32_t value;
  };
  // The first character fills the top byte: 4B, 58, 43, 6B give 0x4B58436B. The last row shows
  // that bytes from 0x80 up and a zero byte count like other characters.
  const Case cases[] = {
      {kx::FourCC("KXCk"), 0x4B58436Bu},
      {kx::FourCC("~ZEK"), 0x7E5A454Bu},
      {kx::FourCC("S!Fd"), 0x53214664u},
      {kx::FourCC("Parm"), 0x5061726Du},
      {kx::FourCC("!IMP"), 0x21494D50u},
      {KX_FOURCC('K', 'X', 'C', 'k'), 0x4B58436Bu},
      {kx::FourCC("\xFF\x80\x01\x00"), 0xFF800100u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.code, c.value);
}

}  // namespace
