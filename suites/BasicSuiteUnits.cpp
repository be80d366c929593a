// Default units, increments, the pica flag, the frame rate and the last load error: the global
// context's settings. Before start-up and after shutdown there is no context, and the entries
// do nothing and answer 0.
#include <algorithm>
#include <cmath>

#include "frame/HostSuiteContext.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"
#include "suites/BasicSuite.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

constexpr float kMinFrameRate = 1.0f;
constexpr float kMaxFrameRate = 99.0f;

// Only real units codes become a kind's default: none (0) and the kinds themselves do not.
bool IsDefaultUnits(int32_t units) {
  return units >= kPointUnits && units <= kTimeUnits;
}

// Runs body on the context inside the entry boundary.
template <typename Body>
void OnContext(Body body) noexcept {
  EntryVoid([&] { body(HostSuiteContext()); });
}
template <typename Result, typename Body>
Result FromContext(Result neutral, Body body) noexcept {
  return EntryResult(neutral, [&] { return static_cast<Result>(body(HostSuiteContext())); });
}

}  // namespace

extern "C" {

void ZEKBasicSuite_SetDefaultUnits(int32_t kind, int32_t units) {
  OnContext([&](ZEKContext& c) {
    if (IsDefaultUnits(units)) c.SetDefaultUnits(kind, units);
  });
}

int32_t ZEKBasicSuite_GetDefaultUnits(int32_t kind) {
  return FromContext(BasicNeutral::GetDefaultUnits,
                     [&](ZEKContext& c) { return c.GetDefaultUnitsOfKind(kind); });
}

void ZEKBasicSuite_SetPicaPointsFlag(ZEKBool flag) {
  OnContext([&](ZEKContext& c) { c.SetPicaPointsFlag(IsTrue(flag)); });
}

ZEKBool ZEKBasicSuite_GetPicaPointsFlag(void) {
  return FromContext(BasicNeutral::GetPicaPointsFlag,
                     [](ZEKContext& c) { return ToBool(c.GetPicaPointsFlag()); });
}

void ZEKBasicSuite_SetDefaultIncrements(int32_t units, float small, float large) {
  OnContext([&](ZEKContext& c) { c.SetDefaultIncrements(units, small, large); });
}

void ZEKBasicSuite_GetDefaultIncrements(int32_t units, float* small, float* large) {
  OnContext([&](ZEKContext& c) {
    if (small != nullptr) *small = c.GetDefaultSmallIncrement(units);
    if (large != nullptr) *large = c.GetDefaultLargeIncrement(units);
  });
}

// NaN is no rate at all; the clamp would otherwise pass it on.
void ZEKBasicSuite_SetFrameRate(float rate) {
  OnContext([&](ZEKContext& c) {
    if (!std::isnan(rate)) c.SetFrameRate(std::clamp(rate, kMinFrameRate, kMaxFrameRate));
  });
}

float ZEKBasicSuite_GetFrameRate(void) {
  return FromContext(BasicNeutral::GetFrameRate, [](ZEKContext&) { return WholeFrameRate(); });
}

void ZEKBasicSuite_GetLastLoadError(uint32_t* code, int32_t* detail) {
  OnContext([&](ZEKContext& c) {
    int32_t lastCode = 0;
    int32_t lastDetail = 0;
    c.GetLastLoadError(lastCode, lastDetail);
    if (code != nullptr) *code = static_cast<uint32_t>(lastCode);
    if (detail != nullptr) *detail = lastDetail;
  });
}

}  // extern "C"
