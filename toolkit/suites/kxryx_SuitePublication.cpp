// Every toolkit suite version the dialog manager publishes, one row each, in publication order:
//   X(table type, suite name, version)
// This layer's objects are linked after every other layer's, so these rows follow the dialog
// manager's own; start-up publishes in this order and shutdown withdraws in reverse. Each row's
// table is k<table type>, made in the suite's header (kxryx_SuiteTables.h).
#include "frame/SuiteProviderCore.h"
#include "toolkit/suites/kxryx_CheckBoxSuite.h"
#include "toolkit/suites/kxryx_EnvironSuite.h"
#include "toolkit/suites/kxryx_IDSuite.h"
#include "toolkit/suites/kxryx_ImageSuite.h"
#include "toolkit/suites/kxryx_ItemSuite.h"
#include "toolkit/suites/kxryx_PaneSuite.h"
#include "toolkit/suites/kxryx_PushButtonSuite.h"
#include "toolkit/suites/kxryx_VersionSuite.h"
#include "toolkit/suites/kxryx_VisualObjectSuite.h"
#include "toolkit/suites/kxryx_WindowSuite.h"

#define RYX_PUBLISHED_SUITES(X)                        \
  X(RYXCheckBoxSuite2, RYX_CHECK_BOX_SUITE, 2)         \
  X(RYXCheckBoxSuite3, RYX_CHECK_BOX_SUITE, 3)         \
  X(RYXEnvironSuite1, RYX_ENVIRON_SUITE, 1)            \
  X(RYXIDSuite1, RYX_ID_SUITE, 1)                      \
  X(RYXImageSuite2, RYX_IMAGE_SUITE, 2)                \
  X(RYXItemSuite2, RYX_ITEM_SUITE, 2)                  \
  X(RYXItemSuite3, RYX_ITEM_SUITE, 3)                  \
  X(RYXPaneSuite2, RYX_PANE_SUITE, 2)                  \
  X(RYXPushButtonSuite2, RYX_PUSH_BUTTON_SUITE, 2)     \
  X(RYXVersionSuite2, RYX_VERSION_SUITE, 2)            \
  X(RYXVisualObjectSuite1, RYX_VISUAL_OBJECT_SUITE, 1) \
  X(RYXWindowSuite3, RYX_WINDOW_SUITE, 3)              \
  X(RYXWindowSuite2, RYX_WINDOW_SUITE, 2)

namespace {
RYX_PUBLISHED_SUITES(TESSEL_DEFINE_SUITE_PROVIDER)
}  // namespace
