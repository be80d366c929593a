#include "tests/toolkit/core/OtherUnitIDs.h"

#include "toolkit/core/ryx_Keys.h"

namespace {

// Made during static initialisation, before the test's own identifiers: one from its text, one
// through the system's keys.
const RYX::ID gModalWindow("Style_ModalWindow");
const RYX::ID gTitleKey = RYX::Keys::TextVisualObjectTitle();

}  // namespace

RYX::ID OtherUnitModalWindowKey() {
  return gModalWindow;
}

RYX::ID OtherUnitTitleKey() {
  return gTitleKey;
}
