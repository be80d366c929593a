// Unit names, default units and increments, and the frame rate.
#include <cmath>
#include <limits>

#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "frame/ZEKPlugin.h"

namespace {

constexpr int32_t kFirstUnitsKind = 101;
constexpr int32_t kLastUnitsKind = 110;
constexpr int32_t kUnitsIndexCount = 12;
constexpr float kDropFrameRate = 29.97f;

bool IsUnitsKind(int32_t kind) {
  return kind >= kFirstUnitsKind && kind <= kLastUnitsKind;
}

bool IsUnitsIndex(int32_t index) {
  return index >= 0 && index < kUnitsIndexCount;
}

}  // namespace

// The table is built on first use. While no basic suite is at hand the answer is null and a later
// call tries again, so callers must expect null.
const ZEKUnitName* ZEKContext::GetUnitNameTable() {
  if (unitNames_ == nullptr) {
    if (const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite()) {
      unitNames_ = BuildUnitNameTable(*this, *basic);
    }
  }
  return unitNames_;
}

// Kind 101 is slot 0 and kind 110 is slot 9; a kind outside that range answers 0.
int32_t ZEKContext::GetDefaultUnitsOfKind(int32_t kind) const {
  return IsUnitsKind(kind) ? defaultUnits_[kind - kFirstUnitsKind] : 0;
}

void ZEKContext::SetDefaultUnits(int32_t kind, int32_t units) {
  // Equal units return before the listeners are told, so a listener that sets the same units again
  // does not start another round.
  if (!IsUnitsKind(kind) || defaultUnits_[kind - kFirstUnitsKind] == units) return;
  defaultUnits_[kind - kFirstUnitsKind] = units;
  ZEKContextListener::ForEach(
      [&](ZEKContextListener& listener) { listener.OnDefaultUnitsChanged(*this, kind); });
}

float ZEKContext::GetDefaultSmallIncrement(int32_t unitsIndex) const {
  return IsUnitsIndex(unitsIndex) ? smallIncrements_[unitsIndex] : 0.0f;
}

float ZEKContext::GetDefaultLargeIncrement(int32_t unitsIndex) const {
  return IsUnitsIndex(unitsIndex) ? largeIncrements_[unitsIndex] : 0.0f;
}

void ZEKContext::SetDefaultIncrements(int32_t unitsIndex, float small, float large) {
  if (!IsUnitsIndex(unitsIndex)) return;
  smallIncrements_[unitsIndex] = small;
  largeIncrements_[unitsIndex] = large;
}

void ZEKContext::SetFrameRate(double rate) {
  // The range is tested before the cast below because converting an out-of-range double to an
  // integer is undefined. A refused rate leaves the old one in place.
  if (!std::isfinite(rate) || rate < std::numeric_limits<int32_t>::min() ||
      rate > std::numeric_limits<int32_t>::max()) {
    return;
  }
  // The comparison is made in float, so a double 29.97 matches the constant and is kept. Other
  // rates lose their fraction: 23.976 becomes 23.
  frameRate_ = static_cast<float>(rate) == kDropFrameRate
                   ? kDropFrameRate
                   : static_cast<float>(static_cast<int32_t>(rate));
}
