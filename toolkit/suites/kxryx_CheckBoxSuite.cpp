// "RYX CheckBox Suite": check boxes and their three values.
#include "toolkit/suites/kxryx_CheckBoxSuite.h"

#include "toolkit/controls/ryx_CheckBox.h"
#include "toolkit/suites/kxryx_ControlEntries.h"

using namespace KXRYX;

namespace {

// EntryOn has already turned away dead handles, so what this adds is the class check: a live
// object that is no check box gives 'cast'.
RYX::CheckBox& BoxOf(RYXCheckBoxRef box) {
  return Require<RYX::CheckBox>(box);
}

}  // namespace

extern "C" {

KXRYX_DEFINE_ITEM_CONVERSIONS(CheckBox, RYX::CheckBox, RYXCheckBoxRef)

KXErr RYXCheckBoxSuite_Create(RYXItemRef parent, const ZEKRect* bounds, const char16_t* title,
                              RYXCheckBoxRef* box) {
  return EntryOn(parent, [&] { CreateTitled<RYX::CheckBox>(parent, bounds, title, box); });
}

KXRYX_DEFINE_DESTROY(CheckBox, RYX::CheckBox, RYXCheckBoxRef)

KXErr RYXCheckBoxSuite_SetMode(RYXCheckBoxRef box, uint32_t mode) {
  return EntryOn(box, [&] {
    RYX::CheckBox& target = BoxOf(box);
    // Tested after the handle's class, so another kind of object gives 'cast' even when the mode
    // is bad too.
    if (mode > 1) Refuse(kErrToolkitParameter);
    target.SetMode(mode == 1);
  });
}

// Narrowing alone would turn 65537 into 1, a valid state; mapping everything above 2 to -1 first
// keeps such values from passing.
KXErr RYXCheckBoxSuite_SetValue(RYXCheckBoxRef box, uint32_t value) {
  return EntryOn(box, [&] {
    RYX::CheckBox& target = BoxOf(box);
    // Values past 16 bits are no state either; the box refuses every one but 0, 1 and 2.
    target.SetValue(value > 2 ? int16_t{-1} : static_cast<int16_t>(value));
  });
}

KXErr RYXCheckBoxSuite_GetValue(RYXCheckBoxRef box, uint32_t* value) {
  return EntryOn(box, [&] {
    RYX::CheckBox& target = BoxOf(box);
    // Bound before the box is read, so a null pointer ends the call here.
    uint32_t& out = Require(value);
    int16_t state = 0;
    target.GetValue(state);
    out = static_cast<uint32_t>(state);
  });
}

}  // extern "C"
