// The palette callback block: the host's allocation, the palette layer's list entries and the
// window operations the palette layer reaches the platform through.
#include "carbon/windows/PalettePlatformCallbacks.h"

#include <cstring>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDrop.h"
#include "carbon/windows/PaletteListEntries.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/ZEKPlugin.h"
#include "handles/PlatformCallbackBoundary.h"

namespace {

void* AllocateClearedBlock(uint32_t size) {
  const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite();
  void* block = nullptr;
  if (basic == nullptr || basic->AllocateBlock(size, &block) != kErrNone || block == nullptr) {
    return nullptr;
  }
  std::memset(block, 0, size);
  return block;
}

void FreeHostBlock(void* block) {
  if (const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite()) basic->FreeBlock(block);
}

void DisposePaletteRecordBlock(PaletteWindowData* record) {
  RunPlatformCallback([record] { DisposePaletteRecord(record); });
}

void SetDialogOfWindowVisible(WindowRef window, bool visible) {
  RunPlatformCallback([&] {
    if (ZEKDialog* dialog = FindDialogByWindow(window)) dialog->SetVisible(visible);
  });
}

// Puts the structure's top-left at (left, top) whatever the frame: the content moves by the
// window's own structure-to-content offset. The port's bounds keep the content's place in a
// collapsed window, whose content region is empty.
void MovePaletteContent(WindowRef window, int16_t left, int16_t top) {
  RunPlatformCallback([&] {
    Rect structure{}, content{};
    GetWindowStructureBounds(window, structure);
    ThrowIfOSStatus(GetWindowBounds(window, kWindowGlobalPortRgn, &content));
    MoveWindow(window, ZEKGeometry::ClampToShort(int32_t{left} + content.left - structure.left),
               ZEKGeometry::ClampToShort(int32_t{top} + content.top - structure.top), false);
  });
}

void GetWindowStructureOrigin(WindowRef window, int16_t* left, int16_t* top) {
  RunPlatformCallback([&] {
    Rect structure{};
    GetWindowStructureBounds(window, structure);
    if (left != nullptr) *left = structure.left;
    if (top != nullptr) *top = structure.top;
  });
}

void GetPaletteStructureBounds(WindowRef window, Rect* bounds) {
  RunPlatformCallback([&] {
    if (bounds != nullptr) GetWindowStructureBounds(window, *bounds);
  });
}

void RepaintWindowFrame(WindowRef window) {
  RunPlatformCallback([window] {
    const RegionHolder structure;
    ThrowIfOSStatus(GetWindowRegion(window, kWindowStructureRgn, structure.Get()));
    PaintOne(window, structure.Get());
  });
}

constexpr uint32_t kSystem10 = 0x1000;
constexpr int32_t kTitleBarHeight = 12;
constexpr int32_t kTabRowHeight = 17;

// The bar's 12 pixels come off the content when it goes, except while a palette drop that
// already hid it once is running; the first hiding outside a drop marks the drop side as a tab.
int32_t TitleBarShrink(PaletteWindowData& record, bool shown) {
  if (LayerSystemVersion() < kSystem10) return shown ? 0 : kTitleBarHeight;
  int32_t shrink = 0;
  if (!shown) {
    const bool dropping = IsPaletteDragActive();
    if (record.previousTitleBarState == 1 && GetDropSide() != DropSide::kNone && dropping) {
      shrink = kTitleBarHeight;
    } else if (record.previousTitleBarState != 0 && !dropping) {
      shrink = kTitleBarHeight;
      SetDropSide(DropSide::kTab);
    }
  }
  record.previousTitleBarState = shown;
  return shrink;
}

// Resizes only when the flag changes: a bar shown again must not grow the content.
void SetPaletteTitleBar(WindowRef window, bool shown) {
  RunPlatformCallback([&] {
    PaletteWindowData* record = GetPaletteData(window);
    if (record == nullptr) return;
    Rect structure{};
    GetWindowStructureBounds(window, structure);
    const Rect r{static_cast<short>(structure.top + 1), static_cast<short>(structure.left + 1),
                 static_cast<short>(structure.bottom - 1), static_cast<short>(structure.right - 1)};
    const bool changed = (record->titleBarShown != 0) != shown;
    record->titleBarShown = shown;
    const int32_t shrink = TitleBarShrink(*record, shown);
    if (!changed) return;
    Rect port{};
    GetPortBounds(GetWindowPort(window), &port);
    const int32_t height =
        (int32_t{r.bottom} - r.top) - kTabRowHeight - shrink + (port.bottom == port.top ? 1 : 0);
    SizeWindow(window, ZEKGeometry::ClampToShort(int32_t{r.right} - r.left),
               ZEKGeometry::ClampToShort(height), true);
    if (LayerSystemVersion() >= kSystem10) ReshapeCustomWindow(window);
    if (!shown) MovePaletteContent(window, r.left, r.top);
  });
}

void ActivateDialogOfWindow(WindowRef window) {
  RunPlatformCallback([window] {
    if (auto* dialog = dynamic_cast<MacDialog*>(FindDialogByWindow(window))) {
      dialog->SelectAndActivate(true);
    }
  });
}

}  // namespace

PalettePlatformCallbacks* MakePaletteCallbacks() {
  auto* callbacks = static_cast<PalettePlatformCallbacks*>(
      AllocateClearedBlock(sizeof(PalettePlatformCallbacks)));
  if (callbacks == nullptr) return nullptr;
  *callbacks = PalettePlatformCallbacks{
      .allocateClearedBlock = &AllocateClearedBlock,
      .freeHostBlock = &FreeHostBlock,
      .disposePaletteRecordBlock = &DisposePaletteRecordBlock,
      .next = &PaletteListNext,
      .setNext = &PaletteListSetNext,
      .find = &PaletteListFind,
      .nth = &PaletteListNth,
      .remove = &PaletteListRemove,
      .insert = &PaletteListInsert,
      .setDialogOfWindowVisible = &SetDialogOfWindowVisible,
      .movePaletteContent = &MovePaletteContent,
      .getWindowStructureOrigin = &GetWindowStructureOrigin,
      .getWindowStructureBounds = &GetPaletteStructureBounds,
      .dropPaletteAfterDrag = &DropPaletteAfterDragAt,
      .repaintWindowFrame = &RepaintWindowFrame,
      .setPaletteTitleBar = &SetPaletteTitleBar,
      .activateDialogOfWindow = &ActivateDialogOfWindow,
  };
  return callbacks;
}
