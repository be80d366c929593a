// Standalone menu lists: a plug-in makes one, fills it through the list suite, pops it up at a
// point of a dialog and destroys it. Lists it never destroyed go at shutdown.
#include <memory>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/lists/ZEKMenuList.h"
#include "suites/BasicSuite.h"
#include "suites/PluginMadeObjects.h"

using namespace ZEKSpace;

namespace {

using PluginMenuLists = PluginMadeObjects<ZEKMenuList>;
PluginMenuLists gPluginMenuLists;

}  // namespace

extern "C" {

KXErr ZEKBasicSuite_CreateMenuList(ZEKListRef* list) {
  return EntryError([&] {
    RequirePointer(list);
    *list = nullptr;
    std::unique_ptr<ZEKMenuList> made(ZEKMenuList::Create(nullptr));
    if (made == nullptr) throw Tessel::KXErrException(kErrParameter);
    *list = PluginMenuLists::HandOver(std::move(made))->GetListRef();
  });
}

// The dialog's answer is not passed on.
KXErr ZEKBasicSuite_PopupMenuList(ZEKListRef list, ZEKDialogRef dialog, ZEKPoint where) {
  return EntryError([&] {
    ListRefTarget& target = *VerifyListRef(list);
    VerifyDialogRef(dialog)->PopupMenuList(target, where);
  });
}

// Only the lists CreateMenuList made; their handles retire with them.
KXErr ZEKBasicSuite_DestroyMenuList(ZEKListRef list) {
  return EntryError([&] {
    auto* menu = dynamic_cast<ZEKMenuList*>(VerifyListRef(list)->GetModelList());
    if (menu == nullptr || !PluginMenuLists::Forget(menu)) {
      throw Tessel::KXErrException(kErrParameter);
    }
    delete menu;
  });
}

}  // extern "C"
