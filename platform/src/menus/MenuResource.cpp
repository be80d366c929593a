// Menus read from 'MENU' resources and what belongs to a menu of the caller's: its sizes (in the
// low-memory system font) and its disposal. The reader is bounds-checked: a resource that is cut
// short, lies about a length or lacks its closing byte gives no menu.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "core/BigEndianReader.h"
#include "core/FaultList.h"
#include "core/MisuseLog.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "font/FontModel.h"
#include "mac/Fonts.h"
#include "mac/Resources.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"
#include "qd/ResourceBytes.h"

namespace menus {

namespace {

// Items past the enable flags' 31 bits are always enabled.
constexpr MenuItemIndex kLastFlaggedItem = 31;
constexpr SInt16 kItemHeight = 18;
constexpr int kWidthPadding = 40;

struct MenuTemplate {
  MenuID id = 0;
  SInt16 width = 0;
  SInt16 height = 0;
  std::string title;
  bool titleEnabled = false;
  std::vector<OpaqueMenuRef::Item> items;
};

SInt16 ClampedSize(int pixels) {
  return static_cast<SInt16>(std::min(pixels, 32767));
}

std::string TextOf(std::span<const uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// The ID, width, height, definition ID and a filler word, the enable flags (bit 0 the title, bit
// i item i), the title, then per item its text, icon, key, mark and style bytes, up to an empty
// text.
std::optional<MenuTemplate> ReadMenuTemplate(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  MenuTemplate menu;
  const auto id = reader.S16();
  const auto width = reader.S16();
  const auto height = reader.S16();
  const auto header = reader.Bytes(4);  // the definition ID and the filler, unused here
  const auto flags = reader.U32();
  const auto title = reader.PascalString();
  if (!id || !width || !height || !header || !flags || !title) return std::nullopt;
  menu.id = *id;
  menu.width = *width;
  menu.height = *height;
  menu.title = TextOf(*title);
  menu.titleEnabled = (*flags & 1) != 0;
  for (;;) {
    const auto text = reader.PascalString();
    if (!text) return std::nullopt;
    if (text->empty()) return menu;
    const auto icon = reader.U8();
    const auto key = reader.U8();
    const auto mark = reader.U8();
    const auto style = reader.U8();
    if (!icon || !key || !mark || !style || menu.items.size() == kMaxItems) return std::nullopt;
    const std::size_t index = menu.items.size() + 1;
    const bool enabled = index > kLastFlaggedItem || (*flags >> index & 1) != 0;
    menu.items.push_back({TextOf(*text), enabled, 0, *mark, *icon});
  }
}

}  // namespace

}  // namespace menus

MenuRef GetMenu(SInt16 resourceID) {
  if (core::InjectedFailure(sim::Api::GetMenu)) return nullptr;
  const Handle resource = GetResource(FourCC("MENU"), resourceID);
  if (resource == nullptr) return nullptr;
  std::optional<menus::MenuTemplate> menu = menus::ReadMenuTemplate(qd::BytesOf(resource));
  if (!menu) return nullptr;
  auto record = std::make_unique<OpaqueMenuRef>(
      menu->id, std::move(menu->title), std::move(menu->items), OpaqueMenuRef::Owner::kCaller);
  record->titleEnabled = menu->titleEnabled;
  record->width = menu->width;
  record->height = menu->height;
  return core::AddRecord(std::move(record));
}

// The menu bar's menus are the test host's: disposing one is misuse and keeps it. A caller's
// menu that is installed is taken out first.
void DisposeMenu(MenuRef theMenu) {
  constexpr const char* kApi = "DisposeMenu";
  const sim::ObjectKind kinds[] = {OpaqueMenuRef::kKind};
  auto* menu =
      static_cast<OpaqueMenuRef*>(core::Verify(theMenu, kinds, kApi, core::kDoubleDispose));
  if (menu == nullptr) return;
  if (menu->owner == OpaqueMenuRef::Owner::kHost) {
    core::ReportAbout(kApi, core::kBadArgument, *menu, "the menu bar's menu");
    return;
  }
  menus::Uninstall(*menu);
  core::DisposeRecord(*menu);
}

void CalcMenuSize(MenuRef theMenu) {
  OpaqueMenuRef* menu = menus::VerifyMenu(theMenu, "CalcMenuSize");
  if (menu == nullptr) return;
  // Measured in the low-memory system font, which callers switch to show a menu in another font.
  const font::FontSpec systemFont{LMGetSysFontFam(), LMGetSysFontSize()};
  int64_t widest = 0;
  for (const OpaqueMenuRef::Item& item : menu->items) {
    const std::u16string units = menus::UnitsOf(item);
    widest = std::max(
        widest, font::TextAdvance(std::span<const UniChar>(
                                      reinterpret_cast<const UniChar*>(units.data()), units.size()),
                                  systemFont));
  }
  menu->width =
      menus::ClampedSize(static_cast<int>(std::min<int64_t>(widest, 32767)) + menus::kWidthPadding);
  menu->height = menus::ClampedSize(menus::kItemHeight * static_cast<int>(menu->items.size()));
}

SInt16 GetMenuWidth(MenuRef menu) {
  const OpaqueMenuRef* record = menus::VerifyMenu(menu, "GetMenuWidth");
  return record == nullptr ? 0 : record->width;
}

SInt16 GetMenuHeight(MenuRef menu) {
  const OpaqueMenuRef* record = menus::VerifyMenu(menu, "GetMenuHeight");
  return record == nullptr ? 0 : record->height;
}
