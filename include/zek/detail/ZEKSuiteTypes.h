/* The C types of one suite, made from its master list: one procedure type per entry and one table
   type per version, each an ordered run of the entries, checked to hold its count of procedures.
   The includer describes the suite (see ZEKSuiteNames.h), and this header forgets the description
   again, so it has no include guard. */

#include <zek/detail/ZEKSuiteNames.h>

#define ZEK_SUITE_ENTRY_TYPEDEF(Name, Result, Params, neutral) \
  typedef Result(*ZEK_SUITE_ENTRY_TYPE(Name)) Params;
ZEK_SUITE_ALL_ENTRIES(ZEK_SUITE_ENTRY_TYPEDEF)
#undef ZEK_SUITE_ENTRY_TYPEDEF

#define ZEK_SUITE_MEMBER(Name, Result, Params, neutral) ZEK_SUITE_ENTRY_TYPE(Name) Name;
#define ZEK_SUITE_STRUCT(version, count)         \
  typedef struct ZEK_SUITE_TABLE(version) {      \
    ZEK_SUITE_VERSION(version)(ZEK_SUITE_MEMBER) \
  } ZEK_SUITE_TABLE(version);
ZEK_SUITE_VERSIONS(ZEK_SUITE_STRUCT)
#undef ZEK_SUITE_STRUCT
#undef ZEK_SUITE_MEMBER

/* Through one more macro, so that the check names the table. */
#define ZEK_SUITE_CHECK_SIZE(Table, count) KX_TABLE_SIZE(Table, count);
#define ZEK_SUITE_SIZE(version, count) ZEK_SUITE_CHECK_SIZE(ZEK_SUITE_TABLE(version), count)
ZEK_SUITE_VERSIONS(ZEK_SUITE_SIZE)
#undef ZEK_SUITE_SIZE
#undef ZEK_SUITE_CHECK_SIZE

#undef ZEK_SUITE_NAME
#undef ZEK_SUITE_LIST
#undef ZEK_SUITE_PREFIX
