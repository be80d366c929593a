#include "model/dialogs/MeasurementUnits.h"

#include "frame/ZEKContext.h"

namespace {

constexpr int32_t kFirstUnitsKind = 101;
constexpr int32_t kLastUnitsKind = 110;

}  // namespace

int32_t ResolveUnitsKind(int32_t units) {
  if (units < kFirstUnitsKind || units > kLastUnitsKind) return units;
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetDefaultUnitsOfKind(units) : 0;
}

bool IsLengthUnit(int32_t units) {
  switch (ResolveUnitsKind(units)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}
