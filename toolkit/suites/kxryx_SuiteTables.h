// The toolkit suites' tables and slot tables, made from a master list as the dialog manager's
// are (handles/SuiteTables.h): tables kRYX<NAME>Suite<version>, slots KXRYX::k<NAME>SuiteSlots.
// The includer names the suite with ZEK_SUITE_LIST and ZEK_SUITE_NAME; no include guard.

#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_NAMESPACE KXRYX
#include "handles/SuiteTables.h"
