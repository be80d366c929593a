// Counted icon references and their plots.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "events/EventParameters.h"
#include "icons/IconPlacement.h"
#include "icons/IconRecord.h"
#include "mac/Icons.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"

std::string OpaqueIconRef::Summary() const {
  return events::CodeText(creator) + " " + events::CodeText(iconType) + ", " +
         std::to_string(owners) + " owners";
}

OSErr AcquireIconRef(IconRef theIconRef) {
  OpaqueIconRef* icon = core::VerifyAs<OpaqueIconRef>(theIconRef, "AcquireIconRef");
  if (icon == nullptr) return invalidIconRefErr;
  ++icon->owners;
  return noErr;
}

OSErr ReleaseIconRef(IconRef theIconRef) {
  // Releasing an icon whose last owner let go is releasing it below zero.
  const sim::ObjectKind kinds[] = {OpaqueIconRef::kKind};
  // Passing kOverRelease makes a release of an icon that is already gone be described as one
  // release too many, not as use after disposal.
  auto* icon = static_cast<OpaqueIconRef*>(
      core::Verify(theIconRef, kinds, "ReleaseIconRef", core::kOverRelease));
  if (icon == nullptr) return invalidIconRefErr;
  // A record starts with one owner, so the count reaches 0 only when that first owner has been
  // given back as well. The icon must not be touched after DisposeRecord.
  if (--icon->owners == 0) core::DisposeRecord(*icon);
  return noErr;
}

// The count is capped, not cut to its low 16 bits: 70000 owners are reported as 65535. The output
// is left unwritten on every error.
OSErr GetIconRefOwners(IconRef theIconRef, UInt16* theRefCount) {
  constexpr const char* kApi = "GetIconRefOwners";
  if (!core::Given(theRefCount, kApi)) return paramErr;
  const OpaqueIconRef* icon = core::VerifyAs<OpaqueIconRef>(theIconRef, kApi);
  if (icon == nullptr) return invalidIconRefErr;
  *theRefCount =
      static_cast<UInt16>(std::min<uint32_t>(icon->owners, std::numeric_limits<UInt16>::max()));
  return noErr;
}

// Looks in the registry directly instead of through Verify, because asking about a dead reference
// is a legitimate question here. A record can be found after its disposal, so its state has to be
// checked too.
Boolean IsValidIconRef(IconRef theIconRef) {
  const core::Object* found = core::TheWorld().Objects(OpaqueIconRef::kKind).Find(theIconRef);
  return found != nullptr && found->header.state == core::State::kLive;
}

// Only describes the plot for the drawing log. Unlike PlotIconSuite it paints no pixels, and
// alignment, transform and usage flags have no effect beyond the logged text.
OSErr PlotIconRef(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                  IconServicesUsageFlags theIconServicesUsageFlags, IconRef theIconRef) {
  constexpr const char* kApi = "PlotIconRef";
  if (!core::Given(theRect, kApi)) return paramErr;
  const OpaqueIconRef* icon = core::VerifyAs<OpaqueIconRef>(theIconRef, kApi);
  if (icon == nullptr) return invalidIconRefErr;
  qd::LogDrawing(kApi, qd::CurrentPort(), [&] {
    return icons::DescribePlacement(*theRect, align, transform) + " usage " +
           std::to_string(theIconServicesUsageFlags) + " icon " +
           std::to_string(icon->header.serial);
  });
  return noErr;
}
