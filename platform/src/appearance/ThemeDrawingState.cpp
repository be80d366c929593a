// Theme drawing states: snapshots of the current port's pen, back colour, patterns and text mode.
// The calls are presence switches, so system code can find them missing.
#include <memory>
#include <optional>

#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/Appearance.h"
#include "mac/MacErrors.h"
#include "qd/Ports.h"

// Holds copies of port fields and no link to the port they came from, so later drawing does not
// alter the snapshot.
struct OpaqueThemeDrawingState final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::ThemeDrawingState;

  struct Saved {
    Point penLoc;
    Point penSize;
    SInt16 penMode;
    PixPat penPattern;
    PixPat backPattern;
    RGBColor backColor;
    SInt16 textMode;
  };

  explicit OpaqueThemeDrawingState(const Saved& saved) : Object(kKind), saved(saved) {}
  void DropPayload() override { saved.reset(); }

  // Filled from construction until DropPayload resets it.
  std::optional<Saved> saved;
};

namespace appearance {

namespace {

// Reads the port without changing it. Each successful call adds a new record to the record store,
// and SetDrawingState disposes of it only when asked to.
OSStatus GetDrawingState(ThemeDrawingState* outState) {
  if (!core::Given(outState, "GetThemeDrawingState")) return paramErr;
  const qd::PortState& port = qd::Current();
  *outState = core::AddRecord(std::make_unique<OpaqueThemeDrawingState>(
      OpaqueThemeDrawingState::Saved{port.penLoc, port.penSize, port.penMode, port.penPattern,
                                     port.backPattern, port.backColor, port.textMode}));
  return noErr;
}

OSStatus SetDrawingState(ThemeDrawingState inState, Boolean inDisposeNow) {
  OpaqueThemeDrawingState* state =
      core::VerifyAs<OpaqueThemeDrawingState>(inState, "SetThemeDrawingState");
  if (state == nullptr) return paramErr;
  // The values go to the port that is current now, which need not be the one they were taken from.
  qd::PortState& port = qd::Current();
  // The dereference needs a filled optional, so a record whose payload was dropped must not get
  // past VerifyAs.
  const OpaqueThemeDrawingState::Saved& saved = *state->saved;
  port.penLoc = saved.penLoc;
  port.penSize = saved.penSize;
  port.penMode = saved.penMode;
  port.penPattern = saved.penPattern;
  port.backPattern = saved.backPattern;
  port.backColor = saved.backColor;
  port.textMode = saved.textMode;
  // Disposal comes last because saved refers into the record. When inDisposeNow is false the same
  // state can be applied again.
  if (inDisposeNow) core::DisposeRecord(*state);
  return noErr;
}

// The pen of PenNormal, a white background and text mode srcOr; the pen's place stays.
OSStatus NormalizeDrawingState() {
  // The old values are overwritten and not kept, so a caller who wants them back must take a
  // snapshot with GetDrawingState first.
  qd::PortState& port = qd::Current();
  port.penSize = {1, 1};
  port.penMode = patCopy;
  port.penPattern = qd::SolidPenPixPat();
  port.backPattern = qd::SolidBackPixPat();
  port.backColor = {0xFFFF, 0xFFFF, 0xFFFF};
  port.textMode = srcOr;
  return noErr;
}

}  // namespace

}  // namespace appearance

// These are variables that callers invoke through, so a caller has to test for null before the
// call when a function may be missing.
OSStatus (*GetThemeDrawingState)(ThemeDrawingState* outState) = appearance::GetDrawingState;
OSStatus (*SetThemeDrawingState)(ThemeDrawingState inState,
                                 Boolean inDisposeNow) = appearance::SetDrawingState;
OSStatus (*NormalizeThemeDrawingState)() = appearance::NormalizeDrawingState;
