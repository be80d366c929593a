#include "tests/toolkit/core/OtherUnitIDs.h"

namespace {

// Made during static initialisation, before the test's own identifiers.
const RYX::ID gModalWindow("Style_ModalWindow");

}  // namespace

RYX::ID OtherUnitModalWindowKey() {
  return gModalWindow;
}
