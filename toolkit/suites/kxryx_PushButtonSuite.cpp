// "RYX PushButton Suite": push buttons.
#include "toolkit/suites/kxryx_PushButtonSuite.h"

#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/suites/kxryx_ControlEntries.h"
#include "toolkit/suites/kxryx_Text.h"

using namespace KXRYX;

namespace {

using PushButtonEntries = ControlEntries<RYX::PushButton, RYXPushButtonRef>;

}  // namespace

extern "C" {

KXErr RYXPushButtonSuite_ToItem(RYXPushButtonRef button, RYXItemRef* item) {
  return PushButtonEntries::ToItem(button, item);
}

KXErr RYXPushButtonSuite_FromItem(RYXItemRef item, RYXPushButtonRef* button) {
  return PushButtonEntries::FromItem(item, button);
}

KXErr RYXPushButtonSuite_Create(RYXItemRef parent, const ZEKRect* bounds, const char16_t* title,
                                RYXPushButtonRef* button) {
  return Entry([&] {
    const RYX::WideString text = TextIn(title);
    CreateControl<RYX::PushButton>(parent, bounds, button, text);
  });
}

KXErr RYXPushButtonSuite_Destroy(RYXPushButtonRef button) {
  return PushButtonEntries::Destroy(button);
}

}  // extern "C"
