// Starting and stopping the engine, once per process, and packing text encodings.
#include <algorithm>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mlte/MLTEState.h"

namespace mlte {

MLTEState& State() {
  return core::TheWorld().mlte;
}

}  // namespace mlte

TextEncoding CreateTextEncoding(UInt32 encodingBase, UInt32 encodingVariant,
                                UInt32 encodingFormat) {
  // Base takes bits 0 to 15, variant 16 to 25 and format 26 to 31. The masks keep a large value
  // out of its neighbour: base 0x100 with format 2 gives 0x08000100.
  return (encodingBase & 0xFFFFu) | (encodingVariant & 0x3FFu) << 16 |
         (encodingFormat & 0x3Fu) << 26;
}

OSStatus TXNInitTextension(const TXNMacOSPreferredFontDescription* iDefaultFonts,
                           ItemCount iCountDefaultFonts, TXNInitOptions /*iUsageFlags*/) {
  if (const auto failure = core::InjectedFailure(sim::Api::TXNInitTextension, memFullErr)) {
    return *failure;
  }
  mlte::MLTEState& state = mlte::State();
  if (state.initialized) return kTXNAlreadyInitializedErr;
  // A refused argument returns before the flag is set, so the client can call again.
  if (iCountDefaultFonts > 0 && !core::Given(iDefaultFonts, "TXNInitTextension")) return paramErr;
  state.initialized = true;
  state.defaultFonts.assign(iDefaultFonts,
                            iDefaultFonts + std::min(iCountDefaultFonts, mlte::kMaxFontDefaults));
  return noErr;
}

void TXNTerminateTextension() {
  // Resets the flag and the default fonts together, after which TXNInitTextension can succeed
  // again.
  mlte::State() = {};
}
