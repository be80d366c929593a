/*
 * Keeps a palette window's variation and the Handle of its definition data as properties of the
 * window itself, through one typed reader and one typed writer on which the accessors and queries
 * build.
 */
#include "carbon/windows/PaletteDefinitionData.h"

#include "carbon/windows/OSStatusException.h"

namespace {

// Value fixes the expected size, so a tag must be read with the type it was written with.
template <typename Value>
Value ReadProperty(WindowRef window, PropertyTag tag) {
  Value value{};
  if (window == nullptr) return value;
  UInt32 size = 0;
  const OSStatus status =
      GetWindowProperty(window, kPaletteCreator, tag, sizeof(value), &size, &value);
  if (status == errWindowPropertyNotFound) return Value{};
  ThrowIfOSStatus(status);
  // A property of another size is not this layer's.
  return size == sizeof(value) ? value : Value{};
}

template <typename Value>
void WriteProperty(WindowRef window, PropertyTag tag, Value value) {
  ThrowIfOSStatus(SetWindowProperty(window, kPaletteCreator, tag, sizeof(value), &value));
}

}  // namespace

void SetWindowVariationCode(WindowRef window, uint16_t variation) {
  WriteProperty(window, kVariationTag, variation);
}

uint16_t GetWindowVariationCode(WindowRef window) {
  return ReadProperty<uint16_t>(window, kVariationTag);
}

void SetPaletteDefinitionHandle(WindowRef window, Handle data) {
  WriteProperty(window, kDefinitionDataTag, data);
}

Handle GetPaletteDefinitionHandle(WindowRef window) {
  return ReadProperty<Handle>(window, kDefinitionDataTag);
}

PaletteDefinitionData* GetPaletteDefinitionBlock(WindowRef window) {
  const Handle data = GetPaletteDefinitionHandle(window);
  // An emptied handle has a null master pointer. The result points straight into the block, so it
  // goes stale if an unlocked handle's block moves.
  if (data == nullptr || *data == nullptr) return nullptr;
  return reinterpret_cast<PaletteDefinitionData*>(*data);
}

bool IsPaletteGrouped(WindowRef window) {
  // Both bits are needed: 7 counts as tabbed, 2 does not.
  return (GetWindowVariationCode(window) & kTabbedVariation) == kTabbedVariation;
}
