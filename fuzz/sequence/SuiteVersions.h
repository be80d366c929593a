/* The interpreter's description of one suite, made from its master list: every version in its
   list of versions, each slot in table order with its name and parameter list. The includer
   describes the suite as for zek/detail/ZEKSuiteTypes.h, and also names it:
     SEQUENCE_SUITE_TITLE  the suite's published name, "ZEK Dialog Suite"
   The result is kSequence<PREFIX><NAME>Suite (kSequenceZEKDialogSuite). This header forgets the
   description again, so it has no include guard. */

#include <zek/detail/ZEKSuiteNames.h>

#include "SuiteSequence.h"

#define SEQUENCE_SLOT(Name, Result, Params, neutral) SlotOf<Table, &Table::Name>(#Name, #Params),
#define SEQUENCE_VERSION(version, count)                                          \
  [] {                                                                            \
    using Table = ZEK_SUITE_TABLE(version);                                       \
    return SequenceVersion{version, {ZEK_SUITE_VERSION(version)(SEQUENCE_SLOT)}}; \
  }(),
inline const SequenceSuite ZEK_SUITE_CAT(kSequence, ZEK_SUITE_PREFIX,
                                         ZEK_SUITE_CAT(ZEK_SUITE_NAME, Suite, )){
    SEQUENCE_SUITE_TITLE, {ZEK_SUITE_VERSIONS(SEQUENCE_VERSION)}};
#undef SEQUENCE_VERSION
#undef SEQUENCE_SLOT

#undef SEQUENCE_SUITE_TITLE
#undef ZEK_SUITE_NAME
#undef ZEK_SUITE_LIST
#undef ZEK_SUITE_PREFIX
