/* The names a suite description gives, for the headers that make a suite's types, tables and
   entry functions from its master list. A description is two macros the includer of such a header
   defines first:
     ZEK_SUITE_LIST  the prefix of the master list's macros: <LIST>_ALL_ENTRIES, <LIST>_VERSIONS
                     (X(version, count)) and one <LIST>_V<version> per version
     ZEK_SUITE_NAME  the suite's name in its C names: procedure types ZEK<NAME>Entry_<entry>, table
                     types ZEK<NAME>Suite<version> and entry functions ZEK<NAME>Suite_<entry>
   and may define a third:
     ZEK_SUITE_PREFIX the family prefix of those C names in place of ZEK (RYX for the toolkit's)
   This header sets the prefix when the includer did not, so it has no include guard: its other
   macros are the same at every inclusion. */

#ifndef ZEK_SUITE_PREFIX
#define ZEK_SUITE_PREFIX ZEK
#endif

#define ZEK_SUITE_CAT(a, b, c) ZEK_SUITE_CAT_(a, b, c)
#define ZEK_SUITE_CAT_(a, b, c) a##b##c

#define ZEK_SUITE_ALL_ENTRIES ZEK_SUITE_CAT(ZEK_SUITE_LIST, _ALL_ENTRIES, )
#define ZEK_SUITE_VERSIONS ZEK_SUITE_CAT(ZEK_SUITE_LIST, _VERSIONS, )
#define ZEK_SUITE_VERSION(version) ZEK_SUITE_CAT(ZEK_SUITE_LIST, _V, version)

#define ZEK_SUITE_ENTRY_TYPE(Name) ZEK_SUITE_CAT(ZEK_SUITE_PREFIX, ZEK_SUITE_NAME, Entry_##Name)
#define ZEK_SUITE_TABLE(version) ZEK_SUITE_CAT(ZEK_SUITE_PREFIX, ZEK_SUITE_NAME, Suite##version)
#define ZEK_SUITE_ENTRY(Name) ZEK_SUITE_CAT(ZEK_SUITE_PREFIX, ZEK_SUITE_NAME, Suite_##Name)
