// Pop-up menus: each request takes the next scripted answer, records what the menu showed and the
// low-memory system font it was measured in, and answers the choice as given, even one naming
// another menu. A request without an answer starves.
#include <set>

#include "core/Arguments.h"
#include "encodings/Encodings.h"
#include "events/Waits.h"
#include "mac/Fonts.h"
#include "mac/MacErrors.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"

namespace menus {

namespace {

sim::PopUpMenu Snapshot(const OpaqueMenuRef& menu, std::set<const OpaqueMenuRef*>& shown) {
  shown.insert(&menu);
  sim::PopUpMenu snapshot{menu.id, IsInstalled(menu), {}, {}};
  for (const OpaqueMenuRef::Item& item : menu.items) {
    const OpaqueMenuRef* submenu = IsLive(item.submenu) ? item.submenu : nullptr;
    snapshot.items.push_back({item.text,
                              encodings::Encode(UnitsOf(item), kCFStringEncodingUTF8).bytes,
                              item.enabled, item.iconEnabled, item.mark, item.icon, item.command,
                              submenu == nullptr ? MenuID{0} : submenu->id});
    if (submenu != nullptr && !shown.contains(submenu))
      snapshot.submenus.push_back(Snapshot(*submenu, shown));
  }
  return snapshot;
}

// Takes the next answer and logs the request; (menuID << 16) | item, 0 for a dismissal.
SInt32 Answer(const OpaqueMenuRef& menu, Point topLeft, SInt16 popUpItem, const char* api) {
  events::ThrowIfPoisoned();
  MenuState& state = State();
  if (state.popUpAnswers.empty()) events::StarveForAnswer(api, "pop-up answer");
  const MenuState::PopUpAnswer answer = state.popUpAnswers.front();
  state.popUpAnswers.pop_front();
  const SInt32 result = static_cast<SInt32>(
      static_cast<UInt32>(static_cast<UInt16>(answer.menu)) << 16 | answer.item);
  std::set<const OpaqueMenuRef*> shown;
  state.popUps.push_back({api, Snapshot(menu, shown), topLeft, popUpItem, LMGetSysFontFam(),
                          LMGetSysFontSize(), LMGetLastSPExtra(), result});
  return result;
}

}  // namespace

}  // namespace menus

SInt32 PopUpMenuSelect(MenuRef menu, short top, short left, short popUpItem) {
  constexpr const char* kApi = "PopUpMenuSelect";
  const OpaqueMenuRef* record = menus::VerifyMenu(menu, kApi);
  if (record == nullptr) return 0;
  return menus::Answer(*record, Point{top, left}, popUpItem, kApi);
}

OSStatus ContextualMenuSelect(MenuRef inMenu, Point inGlobalLocation, Boolean /*inReserved*/,
                              UInt32 /*inHelpType*/, ConstStr255Param /*inHelpItemString*/,
                              const AEDesc* /*inSelection*/, UInt32* outUserSelectionType,
                              MenuID* outMenuID, MenuItemIndex* outMenuItem) {
  constexpr const char* kApi = "ContextualMenuSelect";
  const OpaqueMenuRef* record = menus::VerifyMenu(inMenu, kApi);
  if (record == nullptr) return paramErr;
  if (!core::Given(outUserSelectionType, kApi) || !core::Given(outMenuID, kApi) ||
      !core::Given(outMenuItem, kApi))
    return paramErr;
  const SInt32 result = menus::Answer(*record, inGlobalLocation, 0, kApi);
  if (result == 0) {
    *outUserSelectionType = kCMNothingSelected;
    return userCanceledErr;
  }
  *outUserSelectionType = kCMMenuItemSelected;
  *outMenuID = static_cast<MenuID>(result >> 16);
  *outMenuItem = static_cast<MenuItemIndex>(result & 0xFFFF);
  return noErr;
}
