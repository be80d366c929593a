/* The host's KX suites that the dialog manager calls. */
#pragma once

#include "kx/kx_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Lays out the host tables for publishing and finding suites, interning strings, messaging
   plug-ins and reaching their resources, names and files. Calls chain through opaque references: a
   KXPluginRef leads to an access reference and then to its resource chains, or to an adapter and
   then to its name. Results come back through pointer parameters beside a KXErr, except in
   GetChangeCount, which returns its count directly. */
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
  /* Takes the same pair of version numbers that AddSuite registers, and yields a reference, not
     the table itself; GetSuiteProcs takes that second step. */
  KXErr (*FindSuite)(void* list, const char* name, int32_t apiVersion, int32_t internalVersion,
                     KXSuiteRef* suite);
  KXProc reserved6;
  KXProc reserved7;
  KXProc reserved8;
  KXProc reserved9;
  KXProc reserved10;
  KXProc reserved11;
  KXProc reserved12;
  /* The table arrives as an untyped pointer, so the caller must cast it to the layout of the
     version it looked up. */
  KXErr (*GetSuiteProcs)(KXSuiteRef suite, void** procs);
} KXSuitesSuite2;

KX_SLOT(KXSuitesSuite2, AddSuite, 2);
KX_SLOT(KXSuitesSuite2, FindSuite, 5);
KX_SLOT(KXSuitesSuite2, GetSuiteProcs, 13);
/* The check at index 13 fixes what comes before the last entry; this one proves that nothing
   follows it. */
KX_TABLE_SIZE(KXSuitesSuite2, 14);

/* "KX Strings Suite" version 2: interned strings (3 slots). */
typedef struct KXStringsSuite2 {
  KXProc reserved0;
  KXProc reserved1;
  KXErr (*InternString)(void* pool, const char* text, const char** interned);
} KXStringsSuite2;

KX_SLOT(KXStringsSuite2, InternString, 2);

typedef struct KXAccessOpaque* KXAccessRef;
typedef struct KXAdapterOpaque* KXAdapterRef;
struct FSSpec; /* the platform's file specification */

/* "KX Access Suite" version 3 (7 slots): keep-loaded holds and a plug-in's resource chains. */
typedef struct KXAccessSuite3 {
  /* GetAccess has the same signature, so the compiler would accept the two swapped in this struct;
     the slot checks below would not. */
  KXErr (*AcquireAccess)(KXPluginRef plugin, KXAccessRef* access);
  KXErr (*ReleaseAccess)(KXAccessRef access);
  KXErr (*GetAccess)(KXPluginRef plugin, KXAccessRef* access);
  KXProc reserved3;
  KXProc reserved4;
  KXProc reserved5;
  /* Takes an access reference, not a plug-in, so AcquireAccess or GetAccess has to come first. */
  KXErr (*GetAccessInfo)(KXAccessRef access, KXAccessInfo* info);
} KXAccessSuite3;

KX_SLOT(KXAccessSuite3, AcquireAccess, 0);
KX_SLOT(KXAccessSuite3, ReleaseAccess, 1);
KX_SLOT(KXAccessSuite3, GetAccess, 2);
KX_SLOT(KXAccessSuite3, GetAccessInfo, 6);

/* "KX Interface Suite" version 2 (3 slots): messages to other plug-ins. */
typedef struct KXInterfaceSuite2 {
  /* There are two outcomes to look at: the returned KXErr and the separate value written to
     result. */
  KXErr (*SendMessage)(KXPluginRef target, const char* caller, const char* selector,
                       KXMessageData* message, int32_t* result);
  KXErr (*PrepareMessage)(KXPluginRef target, KXMessageData* message);
  KXErr (*FinishMessage)(KXPluginRef target, KXMessageData* message);
} KXInterfaceSuite2;

KX_SLOT(KXInterfaceSuite2, SendMessage, 0);
KX_SLOT(KXInterfaceSuite2, PrepareMessage, 1);
KX_SLOT(KXInterfaceSuite2, FinishMessage, 2);

/* "KX Plug-ins Suite" version 4 (19 slots) and version 5 (23 slots: version 4 plus 19-22). */
#define KX_PLUGINS_SUITE4_MEMBERS                                                                \
  KXProc reserved0, reserved1, reserved2, reserved3, reserved4, reserved5, reserved6, reserved7; \
  KXErr (*GetPluginFileSpec)(KXPluginRef plugin, struct FSSpec * file);                          \
  KXProc reserved9, reserved10, reserved11, reserved12, reserved13, reserved14, reserved15,      \
      reserved16, reserved17;                                                                    \
  KXErr (*GetPluginAdapter)(KXPluginRef plugin, KXAdapterRef * adapter);

/* Both versions expand one macro, so version 5 starts with exactly the slots of version 4, and an
   edit to the macro changes both tables. */
typedef struct KXPluginsSuite4 {
  KX_PLUGINS_SUITE4_MEMBERS
} KXPluginsSuite4;

typedef struct KXPluginsSuite5 {
  KX_PLUGINS_SUITE4_MEMBERS
  KXProc reserved19, reserved20, reserved21;
  /* The macro fills slots 0 to 18 and the three placeholders 19 to 21, which puts this entry at
     22. A version 4 table ends before it, so it must not be read through this struct. */
  KXErr (*GetPluginName)(KXPluginRef plugin, const char** name);
} KXPluginsSuite5;

KX_SLOT(KXPluginsSuite4, GetPluginFileSpec, 8);
KX_SLOT(KXPluginsSuite4, GetPluginAdapter, 18);
KX_SLOT(KXPluginsSuite5, GetPluginName, 22);

/* "KX Adapters Suite" version 3 (9 slots). */
typedef struct KXAdaptersSuite3 {
  KXProc reserved0, reserved1, reserved2, reserved3, reserved4, reserved5, reserved6, reserved7;
  KXErr (*GetAdapterName)(KXAdapterRef adapter, const char** name);
} KXAdaptersSuite3;

KX_SLOT(KXAdaptersSuite3, GetAdapterName, 8);

/* "KX Mac Resource Chain Suite" version 1 (4 slots). */
typedef struct KXMacResourceChainSuite1 {
  KXProc reserved0;
  KXProc reserved1;
  /* Writes a KXResChain of the type SetChain takes, so a caller can save a chain, set another and
     later pass the saved one back. */
  KXErr (*SaveChain)(KXResChain* chain);
  KXErr (*SetChain)(KXResChain chain);
} KXMacResourceChainSuite1;

KX_SLOT(KXMacResourceChainSuite1, SaveChain, 2);
KX_SLOT(KXMacResourceChainSuite1, SetChain, 3);

/* "KX Files Suite" version 3 (7 slots) and version 4 (13 slots: version 3 plus 7-12): the files
   next to the plug-ins. */
typedef struct KXFileListOpaque* KXFileList;
/* NextFile yields one of these from a list made by NewFileList, and GetFileSpec turns it into a
   file specification. DisposeFileList takes the list, not the single files. */
typedef struct KXFileOpaque* KXFileRef;

/* The lines are joined before comments are removed, so a // comment inside this macro would
   swallow the members after it. */
#define KX_FILES_SUITE3_MEMBERS                           \
  KXProc reserved0, reserved1, reserved2;                 \
  KXErr (*NewFileList)(void* reserved, KXFileList* list); \
  KXErr (*NextFile)(KXFileList list, KXFileRef * file);   \
  KXErr (*DisposeFileList)(KXFileList list);              \
  KXErr (*GetFileSpec)(KXFileRef file, struct FSSpec * spec);

typedef struct KXFilesSuite3 {
  KX_FILES_SUITE3_MEMBERS
} KXFilesSuite3;

typedef struct KXFilesSuite4 {
  KX_FILES_SUITE3_MEMBERS
  KXProc reserved7, reserved8, reserved9, reserved10, reserved11;
  /* Changes whenever the file list does. */
  uint32_t (*GetChangeCount)(int32_t reserved);
} KXFilesSuite4;

KX_SLOT(KXFilesSuite3, NewFileList, 3);
KX_SLOT(KXFilesSuite3, NextFile, 4);
KX_SLOT(KXFilesSuite3, DisposeFileList, 5);
KX_SLOT(KXFilesSuite3, GetFileSpec, 6);
KX_TABLE_SIZE(KXFilesSuite3, 7);
/* Seven shared slots and five placeholders come first, hence index 12; this also confirms the
   macro's length within version 4. */
KX_SLOT(KXFilesSuite4, GetChangeCount, 12);
KX_TABLE_SIZE(KXFilesSuite4, 13);

/* These names go to AcquireSuite together with a version. Versions of one suite share a name, so
   the number alone selects the layout and must match the struct used. */
#define KX_ACCESS_SUITE "KX Access Suite"
#define KX_ADAPTERS_SUITE "KX Adapters Suite"
#define KX_FILES_SUITE "KX Files Suite"
#define KX_INTERFACE_SUITE "KX Interface Suite"
#define KX_PLUGINS_SUITE "KX Plug-ins Suite"
#define KX_MAC_RESOURCE_CHAIN_SUITE "KX Mac Resource Chain Suite"
#define KX_SUITES_SUITE "KX Suites Suite"
#define KX_SUITES_SUITE_VERSION 2
#define KX_STRINGS_SUITE "KX Strings Suite"
#define KX_STRINGS_SUITE_VERSION 2

#ifdef __cplusplus
} /* extern "C" */
#endif
