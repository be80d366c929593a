#pragma once

#include <cstdint>

// What a 'CNTL' control definition becomes: the item type and the set-up after creation. Every
// row with a type name takes the control title as its text.
struct ControlDefinition {
  // The set-up steps beside the text and the style.
  enum Setup : uint8_t {
    kJustification = 1 << 0,
    kPictures = 1 << 1,
    kValues = 1 << 2,
    kDefaultButton = 1 << 3,
  };
  // The variations that are set as the item style.
  enum class StyleWhen : uint8_t { kNever, kUpTo4, kAbove0, k0Or1, k0Or2, k0Or4 };

  int16_t definitionID;
  int8_t variation;      // -1: any
  const char* typeName;  // null: the control title names a registered item type
  uint8_t setup;
  StyleWhen style;
  uint32_t options;

  bool TakesStyle(int32_t variation) const;
};

// The row of a procID (definition ID = procID / 16, variation = procID & 7); null for a negative
// procID and for every definition not listed.
const ControlDefinition* FindControlDefinition(int32_t procID);
