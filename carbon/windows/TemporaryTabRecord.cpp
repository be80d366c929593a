#include "carbon/windows/TemporaryTabRecord.h"

#include <algorithm>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteTabLayout.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "frame/Geometry.h"

namespace {

constexpr int32_t kTemporaryTabTop = 2;
constexpr int32_t kTemporaryTabLeft = 5;
constexpr int32_t kTemporaryTabBottom = 17;
constexpr int32_t kFirstTabStart = 5;

// The own tab's right edge: from the title's width, but within the row.
int16_t TemporaryTabRight(WindowRef window) {
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  const int32_t fromTitle = row.bottom - row.top - 2 + MeasurePaletteTabTitle(window) + 14;
  const int32_t withinRow = row.right - row.left - 7;
  return ZEKGeometry::ClampToShort(17 + std::min(fromTitle, withinRow));
}

}  // namespace

TemporaryTabRecord::TemporaryTabRecord(WindowRef window) {
  PaletteDefinitionData* block = GetPaletteDefinitionBlock(window);
  if (block == nullptr) return;
  if (block->record != nullptr) {
    record_ = block->record;
    return;
  }
  block_ = block;
  temporary_ = std::make_unique<PaletteWindowData>();
  PaletteWindowData& own = *temporary_;
  own.tabLink = {nullptr, window};
  own.dockLink = {nullptr, window};
  own.tabHead = &own.tabLink;
  own.dockHead = &own.dockLink;
  own.tabRect = {kTemporaryTabTop, kTemporaryTabLeft, kTemporaryTabBottom,
                 TemporaryTabRight(window)};
  own.tabStart = kFirstTabStart;
  own.isFrontTab = 1;
  own.titleBarShown = 1;
  own.previousTitleBarState = 1;
  block->record = &own;
  record_ = &own;
}

TemporaryTabRecord::~TemporaryTabRecord() {
  if (block_ != nullptr && block_->record == temporary_.get()) block_->record = nullptr;
}
