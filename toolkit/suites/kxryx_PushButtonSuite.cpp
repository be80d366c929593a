// "RYX PushButton Suite": push buttons.
#include "toolkit/suites/kxryx_PushButtonSuite.h"

#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/suites/kxryx_ControlEntries.h"

using namespace KXRYX;

extern "C" {

KXRYX_DEFINE_ITEM_CONVERSIONS(PushButton, RYX::PushButton, RYXPushButtonRef)

KXErr RYXPushButtonSuite_Create(RYXItemRef parent, const ZEKRect* bounds, const char16_t* title,
                                RYXPushButtonRef* button) {
  // The argument checks come before the constructor, so a refused one makes no button and leaves
  // the output unwritten.
  return EntryOn(parent, [&] { CreateTitled<RYX::PushButton>(parent, bounds, title, button); });
}

// Calls the button's own Destroy; no client list is involved, since the parent owns it.
KXRYX_DEFINE_DESTROY(PushButton, RYX::PushButton, RYXPushButtonRef)

}  // extern "C"
