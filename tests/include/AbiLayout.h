/* Layout facts of the public headers, reported by the C and the C++ compilations. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AbiLayout {
  size_t messageData, messageGlobals, messageBasic;
  size_t basicSuite, suitesSuite2, stringsSuite2, hostInitSuite, unicodeSuite1;
  size_t fontRecord, hostRecord, rect;
  size_t resourceMessage, resourceMessageTarget, resourceLocation, resourceLocationData;
  size_t formatRecord, dialogResourceProcs;
  size_t basicSuites[7]; /* versions 2 to 8 */
  size_t windowSuite1, fileFilter, fileFilterExtensions;
  uint32_t fourCC;
} AbiLayout;

AbiLayout AbiLayoutSeenByC(void);

#ifdef __cplusplus
}
#endif
