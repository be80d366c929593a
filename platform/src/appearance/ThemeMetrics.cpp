// Theme metrics: the sizes of scroll bars and focus rings.
#include <algorithm>
#include <array>

#include "core/Arguments.h"
#include "mac/Appearance.h"
#include "mac/MacErrors.h"

namespace {

struct MetricEntry {
  ThemeMetric metric;
  SInt32 value;
};

constexpr std::array<MetricEntry, 3> kMetrics{{
    {kThemeMetricScrollBarWidth, 15},
    {kThemeMetricSmallScrollBarWidth, 11},
    {kThemeMetricFocusRectOutset, 3},
}};

}  // namespace

// Searches kMetrics by ID, so kThemeMetricSmallScrollBarWidth gives 11. A metric without a row
// gives paramErr, and *outMetric is then left as the caller had it.
OSStatus GetThemeMetric(ThemeMetric inMetric, SInt32* outMetric) {
  if (!core::Given(outMetric, "GetThemeMetric")) return paramErr;
  const auto entry =
      std::find_if(kMetrics.begin(), kMetrics.end(),
                   [inMetric](const MetricEntry& e) { return e.metric == inMetric; });
  if (entry == kMetrics.end()) return paramErr;
  *outMetric = entry->value;
  return noErr;
}
