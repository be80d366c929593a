/* What every demo client plug-in does alike: it tells its messages apart by caller and selector,
   and holds suites, each acquired into its table pointer at start-up, all of them or none, and
   given back at shutdown. */
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <kx/kx_abi.h>

/* Whether a message's record and names are there to be read. */
static inline int IsReadableMessage(const char* caller, const char* selector,
                                    const KXMessageData* message) {
  return caller != NULL && selector != NULL && message != NULL && message->basic != NULL;
}

/* Whether the message is the selector of that caller. */
static inline int IsMessage(const char* caller, const char* selector, const char* wantedCaller,
                            const char* wantedSelector) {
  return strcmp(caller, wantedCaller) == 0 && strcmp(selector, wantedSelector) == 0;
}

typedef struct ClientSuite {
  const char* name;
  int32_t version;
  const void** table;
} ClientSuite;

/* Gives back the first count suites, last first, and forgets their tables. */
static inline void ReleaseClientSuites(const KXBasicSuite* basic, const ClientSuite* suites,
                                       size_t count) {
  while (count > 0) {
    const ClientSuite* suite = &suites[--count];
    if (*suite->table != NULL) basic->ReleaseSuite(suite->name, suite->version);
    *suite->table = NULL;
  }
}

/* On a failure the ones already acquired go back, and the host's code is the answer. */
static inline KXErr AcquireClientSuites(const KXBasicSuite* basic, const ClientSuite* suites,
                                        size_t count) {
  size_t i;
  for (i = 0; i < count; ++i) {
    const KXErr error = basic->AcquireSuite(suites[i].name, suites[i].version, suites[i].table);
    if (error != 0) {
      *suites[i].table = NULL;
      ReleaseClientSuites(basic, suites, i);
      return error;
    }
  }
  return 0;
}
