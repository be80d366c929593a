// Standalone menu lists are not offered yet: their entries hold their slots in every table and
// answer that they are not implemented.
#include "frame/ErrorCodes.h"
#include "suites/BasicSuite.h"

extern "C" {

KXErr ZEKBasicSuite_CreateMenuList(ZEKListRef*) {
  return kErrUnimplemented;
}

KXErr ZEKBasicSuite_PopupMenuList(ZEKListRef, ZEKDialogRef, ZEKPoint) {
  return kErrUnimplemented;
}

KXErr ZEKBasicSuite_DestroyMenuList(ZEKListRef) {
  return kErrUnimplemented;
}

}  // extern "C"
