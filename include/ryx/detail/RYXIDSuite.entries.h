/* Every entry of the identifier suite, once: X(Name, Result, (parameters), neutral result). No
   include guard: it is an X-macro list, expanded once per use. */

#define RYX_ID_D0_1(X)                                                      \
  X(Create, KXErr, (const char* text, const RYXIdentifier** identifier), 0) \
  X(Dispose, KXErr, (const RYXIdentifier* identifier), 0)

#define RYX_ID_V1(X) RYX_ID_D0_1(X)
#define RYX_ID_ALL_ENTRIES(X) RYX_ID_V1(X)

/* Every version with its entry count: X(version, count). */
#define RYX_ID_VERSIONS(X) X(1, 2)
