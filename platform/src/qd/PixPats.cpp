// Pixel patterns: records counted live, the ports' pen and back patterns, and 'ppat' resources.
// NewPixPat can be made to fail.
#include <algorithm>
#include <memory>
#include <optional>

#include "core/FaultList.h"
#include "core/Records.h"
#include "mac/Resources.h"
#include "qd/PixPat.h"
#include "qd/Port.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/ResourceBytes.h"
#include "resources/ResourceFormats.h"

namespace {

// disposedWhat chooses how a handle to an already disposed record is reported: DisposePixPat
// passes kDoubleDispose, and the other callers here keep the default.
qd::PixPatRecord* VerifyPixPat(PixPatHandle pp, const char* api,
                               const char* disposedWhat = core::kUseAfterDispose) {
  return qd::VerifyRecord<qd::PixPatRecord>(pp, api, disposedWhat);
}

// Copies the pattern into a record handed over to core's records; the handle answered is the
// address of the master pointer inside that record, not a separate allocation.
PixPatHandle NewPattern(const PixPat& pattern) {
  return core::AddRecord(std::make_unique<qd::PixPatRecord>(pattern))->AsHandle();
}

// Copies a port's pattern into a pattern record; answers the record's handle.
PixPatHandle GetPortPattern(CGrafPtr port, PixPatHandle pattern, PixPat qd::PortState::*field,
                            const char* api) {
  // Both handles are verified before either result is tested, so a bad port does not keep a bad
  // pattern handle from being checked. With either one bad nothing is copied, yet the caller still
  // gets its own handle back.
  const OpaqueGrafPtr* record = qd::VerifyPort(port, api);
  qd::PixPatRecord* target = VerifyPixPat(pattern, api);
  if (record != nullptr && target != nullptr) target->value = (*record->state).*field;
  return pattern;
}

// The port takes a copy of the value, so changing or disposing the pattern afterwards leaves the
// port's drawing as it was; a changed pattern has to be set again.
void SetPortPattern(CGrafPtr port, PixPatHandle pattern, PixPat qd::PortState::*field,
                    const char* api) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, api);
  const qd::PixPatRecord* source = VerifyPixPat(pattern, api);
  if (record != nullptr && source != nullptr) (*record->state).*field = source->value;
}

}  // namespace

PixPatHandle NewPixPat() {
  // Asked before a record exists, so an injected failure leaves nothing to dispose.
  if (core::InjectedFailure(sim::Api::NewPixPat)) return nullptr;
  return NewPattern(qd::PatternOf(qd::kFullColorPattern, 0xFF, {}));
}

void DisposePixPat(PixPatHandle pp) {
  if (qd::PixPatRecord* pattern = VerifyPixPat(pp, "DisposePixPat", core::kDoubleDispose)) {
    core::DisposeRecord(*pattern);
  }
}

void CopyPixPat(PixPatHandle srcPP, PixPatHandle dstPP) {
  const qd::PixPatRecord* source = VerifyPixPat(srcPP, "CopyPixPat");
  qd::PixPatRecord* target = VerifyPixPat(dstPP, "CopyPixPat");
  if (source != nullptr && target != nullptr) target->value = source->value;
}

PixPatHandle GetPixPat(short patID) {
  // Null comes back both for a missing resource and for one whose bytes do not parse. A successful
  // call makes a new record, so loading the same id twice gives two handles to dispose.
  Handle resource = GetResource(FourCC("ppat"), patID);
  if (resource == nullptr) return nullptr;
  const std::optional<resources::PixPatImage> image = resources::ReadPixPat(qd::BytesOf(resource));
  if (!image) return nullptr;
  PixPat pattern{qd::kFullColorPattern, {}, {image->red, image->green, image->blue}};
  std::copy(image->pattern.begin(), image->pattern.end(), pattern.pat1Data.pat);
  return NewPattern(pattern);
}

PixPatHandle GetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern) {
  return GetPortPattern(port, penPattern, &qd::PortState::penPattern, "GetPortPenPixPat");
}

void SetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern) {
  SetPortPattern(port, penPattern, &qd::PortState::penPattern, "SetPortPenPixPat");
}

PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern) {
  return GetPortPattern(port, backPattern, &qd::PortState::backPattern, "GetPortBackPixPat");
}

void SetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern) {
  SetPortPattern(port, backPattern, &qd::PortState::backPattern, "SetPortBackPixPat");
}
