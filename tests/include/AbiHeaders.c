/* Every public header compiled as C; the layout facts C sees, for the C++ side to compare. */
#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <kx/kx_suites.h>
#include <kx/ov_suites.h>
#include <kx/zek_host_abi.h>
#include <ryx/RYXCheckBoxSuite.h>
#include <ryx/RYXEnvironSuite.h>
#include <ryx/RYXIDSuite.h>
#include <ryx/RYXImageSuite.h>
#include <ryx/RYXItemSuite.h>
#include <ryx/RYXPaneSuite.h>
#include <ryx/RYXPushButtonSuite.h>
#include <ryx/RYXVersionSuite.h>
#include <ryx/RYXVisualObjectSuite.h>
#include <ryx/RYXWindowSuite.h>
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKDrawerSuite.h>
#include <zek/ZEKHostSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKMacHostSuite.h>
#include <zek/ZEKNotifierSuite.h>
#include <zek/ZEKTrackerSuite.h>
#include <zek/ZEKWindowSuite.h>
#include <zek/zek_types.h>

#include "AbiLayout.h"

/* Returns sizes and field offsets as the C compiler computes them. Compiling is a check in itself:
   a header above that uses a construct only C++ accepts stops the build here. The struct has no
   initialiser, so a field without an assignment would return an indeterminate value; a field added
   to AbiLayout needs its line here too. */
AbiLayout AbiLayoutSeenByC(void) {
  AbiLayout layout;
  layout.messageData = sizeof(KXMessageData);
  /* Offsets are taken besides sizes because two fields of equal size could trade places without
     changing the total. */
  layout.messageGlobals = offsetof(KXMessageData, globals);
  layout.messageBasic = offsetof(KXMessageData, basic);
  layout.basicSuite = sizeof(KXBasicSuite);
  layout.suitesSuite2 = sizeof(KXSuitesSuite2);
  layout.stringsSuite2 = sizeof(KXStringsSuite2);
  layout.hostInitSuite = sizeof(ZEKHostInitSuite);
  layout.unicodeSuite1 = sizeof(ZEKHostInitUnicodeSuite1);
  layout.fontRecord = sizeof(ZEKFontRecord);
  layout.hostRecord = sizeof(ZEKHostRecord);
  layout.rect = sizeof(ZEKRect);
  layout.resourceMessage = sizeof(ZEKResourceMessage);
  layout.resourceMessageTarget = offsetof(ZEKResourceMessage, target);
  layout.resourceLocation = sizeof(ZEKResourceLocation);
  layout.resourceLocationData = offsetof(ZEKResourceLocation, data);
  layout.formatRecord = sizeof(ZEKResourceFormatRecord);
  layout.dialogResourceProcs = sizeof(ZEKDialogResourceProcs);
/* Expanded once for each version in the list. Versions start at 2, so version 2 lands at index 0;
   count is not used here but belongs to the list's macro form. */
#define ABI_BASIC_SIZE(version, count) \
  layout.basicSuites[version - 2] = sizeof(ZEKBasicSuite##version);
  ZEK_BASIC_VERSIONS(ABI_BASIC_SIZE)
#undef ABI_BASIC_SIZE
  layout.windowSuite1 = sizeof(ZEKWindowSuite1);
  layout.fileFilter = sizeof(ZEKFileFilter);
  layout.fileFilterExtensions = offsetof(ZEKFileFilter, extensions);
  /* Not a layout fact but the macro's value in C, so that the packing of the four characters can
     be compared as well. */
  layout.fourCC = KX_FOURCC('K', 'X', 'C', 'k');
  return layout;
}
