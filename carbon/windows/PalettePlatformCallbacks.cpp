// The palette callback block: the host's allocation, the palette layer's list entries and the
// window operations the palette layer reaches the platform through.
#include "carbon/windows/PalettePlatformCallbacks.h"

#include <cstring>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/OSStatusException.h"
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
// window's own structure-to-content offset.
void MovePaletteContent(WindowRef window, int16_t left, int16_t top) {
  RunPlatformCallback([&] {
    Rect structure{}, content{};
    GetWindowStructureBounds(window, structure);
    GetWindowContentBounds(window, content);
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
      .dropPaletteAfterDrag = nullptr,
      .repaintWindowFrame = &RepaintWindowFrame,
      .setPaletteTitleBar = nullptr,
      .activateDialogOfWindow = &ActivateDialogOfWindow,
  };
  return callbacks;
}
