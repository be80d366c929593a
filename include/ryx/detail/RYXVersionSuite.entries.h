/* Every entry of the version suite, once: X(Name, Result, (parameters), neutral result). No
   include guard: it is an X-macro list, expanded once per use. */

#define RYX_VERSION_R0_25(X)                                                                       \
  X(Create, KXErr, (RYXVersionRef * version), 0)                                                   \
  X(CreateFromNumbers, KXErr,                                                                      \
    (uint32_t major, uint32_t minor, uint32_t patch, const char16_t* stageText, uint32_t stage,    \
     RYXVersionRef* version),                                                                      \
    0)                                                                                             \
  X(CreateFromStrings, KXErr,                                                                      \
    (const char16_t* major, const char16_t* minorAndPatch, const char16_t* stageText,              \
     const char16_t* stage, const char16_t* qualifier, const char16_t* owner,                      \
     const char16_t* build, const char16_t* build2, const char16_t* note, RYXVersionRef* version), \
    0)                                                                                             \
  X(SetMajor, KXErr, (RYXVersionRef version, uint32_t major), 0)                                   \
  X(SetMinor, KXErr, (RYXVersionRef version, uint32_t minor), 0)                                   \
  X(SetPatch, KXErr, (RYXVersionRef version, uint32_t patch), 0)                                   \
  X(SetStageText, KXErr, (RYXVersionRef version, const char16_t* text), 0)                         \
  X(SetStage, KXErr, (RYXVersionRef version, uint32_t stage), 0)                                   \
  X(SetQualifier, KXErr, (RYXVersionRef version, const char16_t* text), 0)                         \
  X(SetOwnerText, KXErr, (RYXVersionRef version, const char16_t* text), 0)                         \
  X(SetBuild, KXErr, (RYXVersionRef version, uint32_t build), 0)                                   \
  X(SetBuild2, KXErr, (RYXVersionRef version, uint32_t build2), 0)                                 \
  X(SetNote, KXErr, (RYXVersionRef version, const char16_t* text), 0)                              \
  X(GetMajor, KXErr, (RYXVersionRef version, uint32_t * major), 0)                                 \
  X(GetMinor, KXErr, (RYXVersionRef version, uint32_t * minor), 0)                                 \
  X(GetPatch, KXErr, (RYXVersionRef version, uint32_t * patch), 0)                                 \
  X(GetStageText, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)          \
  X(GetStage, KXErr, (RYXVersionRef version, uint32_t * stage), 0)                                 \
  X(GetQualifier, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)          \
  X(GetOwnerText, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)          \
  X(GetBuild, KXErr, (RYXVersionRef version, uint32_t * build), 0)                                 \
  X(GetBuild2, KXErr, (RYXVersionRef version, uint32_t * build2), 0)                               \
  X(GetNote, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)               \
  X(GetPackedVersion, KXErr, (RYXVersionRef version, uint32_t * packed), 0)                        \
  X(GetVersionString, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)      \
  X(GetLongVersionString, KXErr, (RYXVersionRef version, uint32_t capacity, char16_t* buffer), 0)

/* The version 2 table as one run, expanded in the order listed: Create comes out first, at index
   0, SetMajor at 3, GetMajor at 13 and GetLongVersionString last, at 25. That makes 26 entries,
   the count paired with version 2 in RYX_VERSION_VERSIONS, so an entry added to or removed from
   the run must change that count too. An X that turns entries into table members takes their slots
   from this order, so inserting or swapping entries in the middle would shift the slot of those
   after them. */
#define RYX_VERSION_V2(X) RYX_VERSION_R0_25(X)
/* The union over the versions, each name once, for expansions that need one item per entry and not
   one per table. With a single version it equals that version's list. A later version that only
   appends a run can take its place here, as version 3 does in the item suite; one that replaces an
   entry needs the dropped entry added, as the window suite does with CreateDefault, giving 15
   names for two tables of 14. Joining two whole version lists instead would repeat the shared
   names, and an X that defines something per name would then define it twice. */
#define RYX_VERSION_ALL_ENTRIES(X) RYX_VERSION_V2(X)

/* Every version with its entry count: X(version, count). */
#define RYX_VERSION_VERSIONS(X) X(2, 26)
