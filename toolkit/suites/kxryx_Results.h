#pragma once

#include <cstdint>

#include "frame/ErrorCodes.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"

namespace KXRYX {

// The codes for results 1 and 2 of a toolkit state change.
struct RefusalCodes {
  KXErr one;
  KXErr two;
};

inline constexpr RefusalCodes kFocusRefusals{kErrItemFocusA, kErrItemFocusB};
inline constexpr RefusalCodes kActiveRefusals{kErrItemEnableA, kErrItemEnableB};
// Visibility names its codes the other way round.
inline constexpr RefusalCodes kVisibleRefusals{kErrItemShowB, kErrItemShowA};

// 0 passes; 1 and 2 refuse with their codes; anything above is no result the toolkit gives.
inline void RequireDone(uint8_t result, RefusalCodes codes) {
  switch (result) {
    case 0:
      return;
    case 1:
      Refuse(codes.one);
    case 2:
      Refuse(codes.two);
    default:
      Refuse(kErrToolkitException);
  }
}

}  // namespace KXRYX
