/* Every entry of the environment suite, once: X(Name, Result, (parameters), neutral result). No
   include guard: it is an X-macro list, expanded once per use. */

#define RYX_ENVIRON_E0(X) X(GetVersion, KXErr, (RYXVersionRef * version), 0)

#define RYX_ENVIRON_V1(X) RYX_ENVIRON_E0(X)
#define RYX_ENVIRON_ALL_ENTRIES(X) RYX_ENVIRON_V1(X)

/* Every version with its entry count: X(version, count). */
#define RYX_ENVIRON_VERSIONS(X) X(1, 1)
