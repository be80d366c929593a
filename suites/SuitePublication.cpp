// Every suite version the dialog manager publishes, one row each, in publication order:
//   X(table type, suite name, version)
// The providers below are constructed in this order, so start-up publishes in it and shutdown
// withdraws in reverse. A suite's rows join the list together with its functions; each row's
// table is k<table type>, made in the suite's header (handles/SuiteTables.h). The platform half
// of the host suite publishes its rows after these (carbon/dialogs/HostSuiteMac.cpp): the
// platform layer's objects are linked after this layer's; the rows after the toolkit's are in
// late_suites/.
#include "frame/SuiteProviderCore.h"
#include "suites/BasicSuite.h"
#include "suites/DialogGroupSuite.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DrawerSuite.h"
#include "suites/EntrySuiteEntries.h"
#include "suites/HierarchyListSuiteEntries.h"
#include "suites/HostSuite.h"
#include "suites/IconSuite.h"
#include "suites/ImageSuite.h"
#include "suites/ItemSuiteEntries.h"
#include "suites/ListEntrySuiteEntries.h"
#include "suites/ListSuiteEntries.h"
#include "suites/NotifierSuite.h"
#include "suites/TrackerSuite.h"

#define ZEK_PUBLISHED_SUITES(X)                            \
  X(ZEKBasicSuite2, "ZEK Basic Suite", 2)                  \
  X(ZEKBasicSuite3, "ZEK Basic Suite", 3)                  \
  X(ZEKBasicSuite4, "ZEK Basic Suite", 4)                  \
  X(ZEKBasicSuite5, "ZEK Basic Suite", 5)                  \
  X(ZEKBasicSuite6, "ZEK Basic Suite", 6)                  \
  X(ZEKBasicSuite7, "ZEK Basic Suite", 7)                  \
  X(ZEKBasicSuite8, "ZEK Basic Suite", 8)                  \
  X(ZEKDialogGroupSuite1, "ZEK Dialog Group Suite", 1)     \
  X(ZEKDialogGroupSuite2, "ZEK Dialog Group Suite", 2)     \
  X(ZEKDialogGroupSuite3, "ZEK Dialog Group Suite", 3)     \
  X(ZEKDialogSuite2, "ZEK Dialog Suite", 2)                \
  X(ZEKDialogSuite3, "ZEK Dialog Suite", 3)                \
  X(ZEKDialogSuite4, "ZEK Dialog Suite", 4)                \
  X(ZEKDialogSuite5, "ZEK Dialog Suite", 5)                \
  X(ZEKDialogSuite6, "ZEK Dialog Suite", 6)                \
  X(ZEKDialogSuite7, "ZEK Dialog Suite", 7)                \
  X(ZEKDialogSuite8, "ZEK Dialog Suite", 8)                \
  X(ZEKDialogSuite9, "ZEK Dialog Suite", 9)                \
  X(ZEKDrawerSuite2, "ZEK Drawer Suite", 2)                \
  X(ZEKDrawerSuite3, "ZEK Drawer Suite", 3)                \
  X(ZEKDrawerSuite4, "ZEK Drawer Suite", 4)                \
  X(ZEKDrawerSuite5, "ZEK Drawer Suite", 5)                \
  X(ZEKEntrySuite1, "ZEK Entry Suite", 1)                  \
  X(ZEKEntrySuite2, "ZEK Entry Suite", 2)                  \
  X(ZEKEntrySuite3, "ZEK Entry Suite", 3)                  \
  X(ZEKEntrySuite4, "ZEK Entry Suite", 4)                  \
  X(ZEKEntrySuite5, "ZEK Entry Suite", 5)                  \
  X(ZEKEntrySuite6, "ZEK Entry Suite", 6)                  \
  X(ZEKHierarchyListSuite1, "ZEK Hierarchy List Suite", 1) \
  X(ZEKHierarchyListSuite2, "ZEK Hierarchy List Suite", 2) \
  X(ZEKHierarchyListSuite3, "ZEK Hierarchy List Suite", 3) \
  X(ZEKHierarchyListSuite4, "ZEK Hierarchy List Suite", 4) \
  X(ZEKHierarchyListSuite5, "ZEK Hierarchy List Suite", 5) \
  X(ZEKHostSuite1, "ZEK Host Suite", 1)                    \
  X(ZEKHostSuite2, "ZEK Host Suite", 2)                    \
  X(ZEKHostSuite3, "ZEK Host Suite", 3)                    \
  X(ZEKHostSuite4, "ZEK Host Suite", 4)                    \
  X(ZEKHostSuite5, "ZEK Host Suite", 5)                    \
  X(ZEKHostSuite6, "ZEK Host Suite", 6)                    \
  X(ZEKIconSuite1, "ZEK Icon Suite", 1)                    \
  X(ZEKIconSuite2, "ZEK Icon Suite", 2)                    \
  X(ZEKImageSuite1, "ZEK Image Suite", 1)                  \
  X(ZEKImageSuite2, "ZEK Image Suite", 2)                  \
  X(ZEKItemSuite3, "ZEK Item Suite", 3)                    \
  X(ZEKItemSuite4, "ZEK Item Suite", 4)                    \
  X(ZEKItemSuite5, "ZEK Item Suite", 5)                    \
  X(ZEKItemSuite6, "ZEK Item Suite", 6)                    \
  X(ZEKItemSuite7, "ZEK Item Suite", 7)                    \
  X(ZEKItemSuite8, "ZEK Item Suite", 8)                    \
  X(ZEKItemSuite9, "ZEK Item Suite", 9)                    \
  X(ZEKItemSuite10, "ZEK Item Suite", 10)                  \
  X(ZEKListEntrySuite1, "ZEK List Entry Suite", 1)         \
  X(ZEKListEntrySuite2, "ZEK List Entry Suite", 2)         \
  X(ZEKListEntrySuite3, "ZEK List Entry Suite", 3)         \
  X(ZEKListEntrySuite4, "ZEK List Entry Suite", 4)         \
  X(ZEKListSuite1, "ZEK List Suite", 1)                    \
  X(ZEKListSuite2, "ZEK List Suite", 2)                    \
  X(ZEKListSuite3, "ZEK List Suite", 3)                    \
  X(ZEKListSuite4, "ZEK List Suite", 4)                    \
  X(ZEKNotifierSuite1, "ZEK Notifier Suite", 1)            \
  X(ZEKNotifierSuite2, "ZEK Notifier Suite", 2)            \
  X(ZEKTrackerSuite1, "ZEK Tracker Suite", 1)

namespace {
ZEK_PUBLISHED_SUITES(TESSEL_DEFINE_SUITE_PROVIDER)
}  // namespace
