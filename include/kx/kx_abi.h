/* The host boundary: message record, basic suite, plug-in references, error codes. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t KXErr;
typedef void (*KXProc)(void);

/* The host's reference to a loaded plug-in: the address of its plug-in record, never 0. */
typedef struct KXPlugin* KXPluginRef;

/* Four-character codes, first character in the most significant byte. */
#define KX_FOURCC(a, b, c, d)                                                               \
  ((uint32_t)(((uint32_t)(unsigned char)(a) << 24) | ((uint32_t)(unsigned char)(b) << 16) | \
              ((uint32_t)(unsigned char)(c) << 8) | (uint32_t)(unsigned char)(d)))

/* A compile-time check that reads the same in C11 and C++. */
#ifdef __cplusplus
#define KX_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define KX_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif
/* Checks at compile time that a table member sits at its slot index, and that a table holds
   count procedures. */
#define KX_SLOT(Table, Member, idx) \
  KX_STATIC_ASSERT(offsetof(Table, Member) == (idx) * sizeof(KXProc), #Table "." #Member)
#define KX_TABLE_SIZE(Table, count) \
  KX_STATIC_ASSERT(sizeof(Table) == (count) * sizeof(KXProc), #Table " size")

struct KXBasicSuite;

/* The third argument of every message. */
typedef struct KXMessageData {
  uint32_t check;                   /* 'KXCk' */
  KXPluginRef self;                 /* the receiver */
  uintptr_t globals;                /* receiver-owned word the host keeps between messages */
  const struct KXBasicSuite* basic; /* the receiver's basic suite */
} KXMessageData;

/* The seven entries of the host's basic suite. */
typedef struct KXBasicSuite {
  KXErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  KXErr (*ReleaseSuite)(const char* name, int32_t version);
  uint8_t (*IsEqual)(const char* a, const char* b);
  KXErr (*AllocateBlock)(uint32_t size, void** block);
  KXErr (*FreeBlock)(void* block);
  KXErr (*ReallocateBlock)(void* block, uint32_t size, void** newBlock);
  KXProc Undefined; /* its address fills the slots of withdrawn tables */
} KXBasicSuite;

KX_SLOT(KXBasicSuite, AcquireSuite, 0);
KX_SLOT(KXBasicSuite, ReleaseSuite, 1);
KX_SLOT(KXBasicSuite, IsEqual, 2);
KX_SLOT(KXBasicSuite, AllocateBlock, 3);
KX_SLOT(KXBasicSuite, FreeBlock, 4);
KX_SLOT(KXBasicSuite, ReallocateBlock, 5);
KX_SLOT(KXBasicSuite, Undefined, 6);

/* A plug-in's entry point. */
typedef KXErr (*KXPluginMainProc)(const char* caller, const char* selector, KXMessageData* message);

#define KX_MESSAGE_CHECK KX_FOURCC('K', 'X', 'C', 'k')

#ifdef __cplusplus
} /* extern "C" */

namespace kx {

// Four-character code from a four-character string literal, first character most significant.
constexpr uint32_t FourCC(const char (&s)[5]) {
  return (uint32_t{static_cast<unsigned char>(s[0])} << 24) |
         (uint32_t{static_cast<unsigned char>(s[1])} << 16) |
         (uint32_t{static_cast<unsigned char>(s[2])} << 8) |
         uint32_t{static_cast<unsigned char>(s[3])};
}

// The same code as a host error value.
constexpr KXErr FourCCErr(const char (&s)[5]) {
  return static_cast<KXErr>(FourCC(s));
}

}  // namespace kx
#endif
