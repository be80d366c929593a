// Where the tabs of a tab group sit in its tab row.
#include "carbon/windows/PaletteTabLayout.h"

#include <algorithm>
#include <cstdint>

#include <mac/Appearance.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteTabTitle.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/TextStateSaver.h"
#include "frame/Geometry.h"

namespace {

constexpr int32_t kFirstTabLeft = 5;
constexpr int32_t kTabTop = 2;
constexpr int32_t kTabBottom = 18;
// Each tab starts at least this far right of the previous one.
constexpr int32_t kTabStep = 6;
constexpr int32_t kMinFrontTabWidth = 24;
constexpr int32_t kTabTitlePadding = 22;
constexpr int32_t kCollapseBoxWidth = 7;
constexpr uint32_t kCollapseBoxOption = 0x1;

int16_t Short(int64_t value) {
  return ZEKGeometry::ClampToShort(value);
}

int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Even the front tab does not fit: the tabs start kTabStep apart and keep their widths; the front
// one shrinks to what is left, but not below kMinFrontTabWidth.
void Stagger(std::vector<TabSpan>& spans, const std::vector<int32_t>& widths, size_t front,
             int32_t rowWidth) {
  // Each tab's left depends only on its predecessor's left, never on widths, so three tabs start
  // at 5, 11 and 17.
  const int32_t n = static_cast<int32_t>(widths.size());
  for (int32_t i = 0; i < n; ++i) {
    int32_t width = widths[i];
    // With a row of 100 and three tabs the front one gets 100 - 12 = 88; with a row of 30 it would
    // get 18, so the minimum of 24 applies.
    if (static_cast<size_t>(i) == front)
      width = std::max(rowWidth - kTabStep * (n - 1), kMinFrontTabWidth);
    spans[i].left = i == 0 ? kFirstTabLeft : spans[i - 1].left + kTabStep;
    spans[i].right = spans[i].left + width;
  }
}

// The tabs overlap by half a tab height, squeezed toward the row's right end when they are too
// wide, and the ones beside the front tab stay kTabStep apart where there is room.
void Overlap(std::vector<TabSpan>& spans, const std::vector<int32_t>& widths, size_t front,
             int32_t rowWidth, int32_t half) {
  // First places the tabs at full width, then squeezes. Widths 60, 60, 60 in a row of 120 with
  // half 8 start as 5-65, 57-117, 109-169 and end as 5-65, 34-94, 60-120.
  const int32_t n = static_cast<int32_t>(widths.size());
  int64_t total = 0;
  for (int32_t i = 0; i < n; ++i) {
    spans[i].left = i == 0 ? kFirstTabLeft : spans[i - 1].right - half;
    spans[i].right = spans[i].left + widths[i];
    total += widths[i];
  }
  // Each of the n - 1 joints saves half a tab height: 180 - 16 - 120 leaves 44 too many. The sum
  // is 64-bit so that large widths cannot overflow it.
  const int64_t excess = total - int64_t{n - 1} * half - rowWidth;
  if (n <= 1 || excess <= 0) return;
  // The added 1 makes up for the remainder the division drops; 44 over two joints gives 23.
  const int64_t shift = excess / (n - 1) + 1;
  for (int32_t i = 1; i < n - 1; ++i) {
    spans[i].left = Clamp32(spans[i].left - i * shift);
    spans[i].right = Clamp32(spans[i].right - i * shift);
  }
  // The last tab is pinned to the row's right end instead of being shifted, so rounding in the
  // shift cannot leave it short of or past that end.
  spans[n - 1] = {rowWidth - widths[n - 1], rowWidth};
  if (n <= 2) return;
  const int32_t f = static_cast<int32_t>(front);
  // Up to the front tab, left edges must keep increasing. A narrow tab after a wide shift can land
  // at or left of its predecessor; it is then put one step to the right, its right edge capped at
  // the row's end.
  if ((spans[n - 1].left - spans[0].left) / (n - 1) > kTabStep) {
    for (int32_t i = 0; i < f; ++i) {
      if (spans[i + 1].left > spans[i].left) continue;
      spans[i + 1].left = spans[i].left + kTabStep;
      spans[i + 1].right = std::min(spans[i + 1].left + widths[i + 1], rowWidth);
    }
  }
  // From the front tab on, right edges are what counts: a tab ending no more than a step beyond
  // its predecessor is set to end exactly one step beyond it, within the row, and its left follows
  // from its width.
  if ((spans[n - 1].right - spans[n - 2].right) / (n - 1) > kTabStep) {
    for (int32_t i = f; i < n - 1; ++i) {
      if (spans[i].right + kTabStep < spans[i + 1].right) continue;
      spans[i + 1].right = std::min(spans[i].right + kTabStep, rowWidth);
      spans[i + 1].left = std::max(spans[i + 1].right - widths[i + 1], 0);
    }
  }
}

}  // namespace

// Chooses between the two layouts by whether the front tab's full width plus one step for each
// other tab fits. With three tabs in a row of 100, a front width of 88 still overlaps and 89
// staggers.
std::vector<TabSpan> ComputeTabLayout(const std::vector<int32_t>& widths, size_t front,
                                      int32_t rowWidth, int32_t tabHeight) {
  std::vector<TabSpan> spans(widths.size());
  // Must come before the size() - 1 below, which would wrap around for an empty list.
  if (widths.empty()) return spans;
  std::vector<int32_t> natural(widths.size());
  std::transform(widths.begin(), widths.end(), natural.begin(),
                 [](int32_t w) { return std::max(w, 0); });
  front = std::min(front, natural.size() - 1);
  const int64_t steps = int64_t{kTabStep} * static_cast<int64_t>(natural.size() - 1);
  if (natural[front] + steps > rowWidth) {
    Stagger(spans, natural, front, rowWidth);
  } else {
    Overlap(spans, natural, front, rowWidth, tabHeight / 2);
  }
  // Capping a right edge at the row's end can put it left of the tab's own left edge; such a tab
  // becomes empty rather than negative in width.
  for (TabSpan& span : spans)
    span.right = std::max(span.right, span.left);
  return spans;
}

// A window without a title, or a system lacking the measuring call, still yields 1, since size
// stays zero; only a null window yields 0.
int32_t MeasurePaletteTabTitle(WindowRef window) {
  if (window == nullptr) return 0;
  const PaletteTabTitle title(window);
  Point size{0, 0};
  if (title.Get() != nullptr && GetThemeTextDimensions != nullptr) {
    // The savers are destroyed in reverse order, so the text state is restored before the port.
    const PortSaver port(GetWindowPort(window));
    const TextStateSaver text;
    PaletteTabTitle::UseFont(true);
    SInt16 baseline = 0;
    GetThemeTextDimensions(title.Get(), kThemeCurrentPortFont, kThemeStateActive, false, &size,
                           &baseline);
  }
  return size.h + 1;
}

// A measured title of 41 gives 41 + 22 = 63 and a right edge of 68, or 75 with the collapse box.
Rect GetNaturalPaletteTab(WindowRef window, int32_t rowWidth) {
  int32_t width = MeasurePaletteTabTitle(window) + kTabTitlePadding;
  const ZEKDialog* dialog = FindDialogByWindow(window);
  if (dialog != nullptr && (dialog->GetOptions() & kCollapseBoxOption) != 0 && IsFrontTab(window)) {
    width += kCollapseBoxWidth;
  }
  // The inner max keeps the upper bound from going negative in a very narrow row, as std::clamp
  // requires low <= high.
  width = std::clamp(width, 0, std::max(rowWidth - kFirstTabLeft, 0));
  return Rect{kTabTop, kFirstTabLeft, kTabBottom, Short(int64_t{kFirstTabLeft} + width)};
}

// Works in two passes: the first gathers natural widths and the front index, the second writes the
// final spans back. Front flags must be settled beforehand, because they affect both.
void LayoutTabs(WindowRef window) {
  if (!IsPaletteGrouped(window)) return;
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr) return;
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  const int32_t rowWidth = int32_t{row.right} - row.left - kPaletteMenuButtonWidth;
  std::vector<PaletteWindowData*> members;
  std::vector<int32_t> widths;
  // Stays 0, the first tab, when no member is flagged as front.
  size_t front = 0;
  WalkPaletteList(record->tabHead, [&](PaletteGroupLink* link) {
    PaletteWindowData* member = GetPaletteData(link->window);
    if (member == nullptr) return false;
    member->tabRect = GetNaturalPaletteTab(link->window, rowWidth);
    if (member->isFrontTab != 0) front = members.size();
    members.push_back(member);
    widths.push_back(member->tabRect.right - member->tabRect.left);
    return false;
  });
  if (members.empty()) return;
  const int32_t height = members.front()->tabRect.bottom - members.front()->tabRect.top;
  const std::vector<TabSpan> spans = ComputeTabLayout(widths, front, rowWidth, height);
  for (size_t i = 0; i < members.size(); ++i) {
    members[i]->tabRect.left = Short(spans[i].left);
    members[i]->tabRect.right = Short(spans[i].right);
    // Holds where the previous tab ends, which differs from tabRect.left once tabs overlap: spans
    // 5-65, 34-94, 60-120 give starts 5, 65 and 94.
    members[i]->tabStart = i == 0 ? kFirstTabLeft : spans[i - 1].right;
  }
}
