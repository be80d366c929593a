/*
 * Copies the menu bar and the menu call logs out as plain values, and puts menus and pop-up
 * answers into the same menu state. PopUps is the exception among the list reads: it refers to the
 * live list, which can change under the caller.
 */
#include "sim/Menus.h"

#include <memory>

#include "core/Records.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"
#include "sim/Events.h"

namespace sim {

std::vector<MenuInfo> MenuBar() {
  std::vector<MenuInfo> bar;
  for (OpaqueMenuRef* menu : menus::State().bar) {
    MenuInfo info{menu, menu->id, menu->title, menu->titleEnabled, {}};
    for (const OpaqueMenuRef::Item& item : menu->items) {
      info.items.push_back({item.text, item.enabled, item.command, item.mark, item.icon});
    }
    bar.push_back(std::move(info));
  }
  return bar;
}

MenuRef InstallMenu(MenuID id, std::string title, const std::vector<MenuItemInfo>& items) {
  std::vector<OpaqueMenuRef::Item> records;
  for (const MenuItemInfo& item : items)
    records.push_back({item.text, item.enabled, item.command, item.mark, item.icon});
  // The record store owns the menu; the bar keeps only a raw pointer, in order of installation.
  OpaqueMenuRef* menu =
      core::AddRecord(std::make_unique<OpaqueMenuRef>(id, std::move(title), std::move(records)));
  menus::State().bar.push_back(menu);
  return menu;
}

std::vector<MenuID> HiliteMenuCalls() {
  return menus::State().hilites;
}

int InvalMenuBarCount() {
  return menus::State().invalidations;
}

std::vector<MenuCommandCall> MenuCommandCalls() {
  std::vector<MenuCommandCall> calls;
  for (const menus::MenuState::CommandCall& call : menus::State().commandCalls)
    calls.push_back({call.call, call.command, call.menu});
  return calls;
}

void AnswerPopUp(MenuID menuID, MenuItemIndex item) {
  menus::State().popUpAnswers.push_back({menuID, item});
}

void DismissPopUp() {
  // The pair 0, 0 joins the same queue as real answers, so choices and dismissals keep the order
  // of the calls.
  menus::State().popUpAnswers.push_back({0, 0});
}

const std::vector<PopUpRecord>& PopUps() {
  return menus::State().popUps;
}

bool IsMenuCommandEnabled(MenuCommand command) {
  // The first item with the command decides, in bar order, so a later enabled duplicate does not
  // count. A command found nowhere reads as disabled.
  for (const OpaqueMenuRef* menu : menus::State().bar) {
    for (const OpaqueMenuRef::Item& item : menu->items) {
      if (item.command == command) return item.enabled;
    }
  }
  return false;
}

}  // namespace sim
