// Radio groups through the dialog, group and item handles: every entry verifies its handles and
// answers 0 or the error it met, leaving its outputs alone on an error.
#include "suites/RadioGroupSuite.h"

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"

using namespace ZEKSpace;

extern "C" {

KXErr ZEKRadioGroupSuite_Create(ZEKDialogRef dialog, ZEKRadioGroupRef* group) {
  return EntryError([&] {
    RequirePointer(group);
    *group = VerifyDialogRef(dialog)->CreateRadioGroup();
  });
}

KXErr ZEKRadioGroupSuite_Destroy(ZEKDialogRef dialog, ZEKRadioGroupRef group) {
  return EntryError(
      [&] { VerifyDialogRef(dialog)->DestroyRadioGroup(*VerifyRadioGroupRef(group)); });
}

KXErr ZEKRadioGroupSuite_AddItem(ZEKRadioGroupRef group, ZEKItemRef item) {
  return EntryError([&] { VerifyRadioGroupRef(group)->AddItem(VerifyItemRefOrNull(item)); });
}

KXErr ZEKRadioGroupSuite_RemoveItem(ZEKRadioGroupRef group, ZEKItemRef item) {
  return EntryError([&] { VerifyRadioGroupRef(group)->RemoveItem(VerifyItemRefOrNull(item)); });
}

KXErr ZEKRadioGroupSuite_GetItemRadioGroup(ZEKItemRef item, ZEKRadioGroupRef* group) {
  return EntryError([&] {
    RequirePointer(group);
    *group = VerifyItemRef(item)->GetRadioGroup();
  });
}

}  // extern "C"
