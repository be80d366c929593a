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

/* The whole message handler of a client that holds suites and runs one thing when the demo host
   asks: at start-up it keeps its own reference and acquires the suites, at shutdown it gives them
   back, and "ZEK Demo" with the run selector calls run ('!Sui' while the suites are not held).
   Every other message is answered 0. */
static inline KXErr HandleRunClientMessage(const char* caller, const char* selector,
                                           KXMessageData* message, KXPluginRef* self,
                                           const ClientSuite* suites, size_t count,
                                           const char* runSelector, KXErr (*run)(void)) {
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  if (IsMessage(caller, selector, "KX Interface", "Startup")) {
    *self = message->self;
    return AcquireClientSuites(message->basic, suites, count);
  }
  if (IsMessage(caller, selector, "KX Interface", "Shutdown")) {
    ReleaseClientSuites(message->basic, suites, count);
    return 0;
  }
  if (IsMessage(caller, selector, "ZEK Demo", runSelector)) {
    if (*suites[0].table == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return run();
  }
  return 0;
}
