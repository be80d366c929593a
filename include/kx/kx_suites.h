/* The host's KX suites that the dialog manager calls. */
#pragma once

#include "kx/kx_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KXSuite* KXSuiteRef;
typedef struct KXResChainOpaque* KXResChain;
typedef struct KXHostTokenOpaque* KXHostToken;

/* A plug-in's resource chains; the dialog manager uses chain2, else chain1. */
typedef struct KXAccessInfo {
  KXResChain chain1;
  KXResChain chain2;
} KXAccessInfo;

/* "KX Suites Suite" version 2: registration and lookup of published suites (14 slots). */
typedef struct KXSuitesSuite2 {
  KXProc reserved0;
  KXProc reserved1;
  KXErr (*AddSuite)(void* list, KXPluginRef owner, const char* name, int32_t apiVersion,
                    int32_t internalVersion, void* procs, KXSuiteRef* suite);
  KXProc reserved3;
  KXProc reserved4;
  KXErr (*FindSuite)(void* list, const char* name, int32_t apiVersion, int32_t internalVersion,
                     KXSuiteRef* suite);
  KXProc reserved6;
  KXProc reserved7;
  KXProc reserved8;
  KXProc reserved9;
  KXProc reserved10;
  KXProc reserved11;
  KXProc reserved12;
  KXErr (*GetSuiteProcs)(KXSuiteRef suite, void** procs);
} KXSuitesSuite2;

KX_SLOT(KXSuitesSuite2, AddSuite, 2);
KX_SLOT(KXSuitesSuite2, FindSuite, 5);
KX_SLOT(KXSuitesSuite2, GetSuiteProcs, 13);
#ifdef __cplusplus
static_assert(sizeof(KXSuitesSuite2) == 14 * sizeof(KXProc), "KXSuitesSuite2 size");
#else
_Static_assert(sizeof(KXSuitesSuite2) == 14 * sizeof(KXProc), "KXSuitesSuite2 size");
#endif

/* "KX Strings Suite" version 2: interned strings (3 slots). */
typedef struct KXStringsSuite2 {
  KXProc reserved0;
  KXProc reserved1;
  KXErr (*InternString)(void* pool, const char* text, const char** interned);
} KXStringsSuite2;

KX_SLOT(KXStringsSuite2, InternString, 2);

#define KX_SUITES_SUITE "KX Suites Suite"
#define KX_SUITES_SUITE_VERSION 2
#define KX_STRINGS_SUITE "KX Strings Suite"
#define KX_STRINGS_SUITE_VERSION 2

#ifdef __cplusplus
} /* extern "C" */
#endif
