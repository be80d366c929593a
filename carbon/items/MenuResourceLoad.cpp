/*
 * Opens a menu by id and reads its rows for filling a list. Resolve settles the id and whose
 * resource file to use, the scope member makes that file current, and only then is the menu looked
 * up. A menu read from the file belongs to the load; one found already installed is merely
 * borrowed.
 */
#include "carbon/items/MenuResourceLoad.h"

#include <limits>

#include <mac/Resources.h>

#include "frame/ZEKContext.h"

namespace {

constexpr ResType kMenuResourceType = FourCC("MENU");
// Item icon numbers above this name pictures: the number less this.
constexpr SInt16 kPictureIconBase = 256;

// Automatic resource loading off for a probe; back on however the probe ends.
class ResLoadOff : public Tessel::NoCopy {
 public:
  // With loading off, the probe finds a resource without reading its data into memory.
  ResLoadOff() { SetResLoad(false); }
  ~ResLoadOff() { SetResLoad(true); }
};

bool MenuResourceExists(SInt16 id) {
  Handle found = nullptr;
  {
    ResLoadOff off;
    found = Get1Resource(kMenuResourceType, id);
  }
  if (found == nullptr) return false;
  ReleaseResource(found);
  return true;
}

}  // namespace

MenuResourceLoad::Source MenuResourceLoad::Resolve(KXPluginRef plugin, int32_t id, int32_t lastID) {
  int64_t wide = id == 0 ? lastID : id;
  if (wide < 0) {
    const ZEKContext* context = ZEKContext::Get();
    plugin = context != nullptr ? context->GetPluginRef() : nullptr;
    // Negated in 64 bits, so even the lowest 32-bit id has a positive counterpart; the constructor
    // then rejects it as too large.
    wide = -wide;
  }
  return {plugin, wide};
}

MenuResourceLoad::MenuResourceLoad(KXPluginRef plugin, int32_t id, int32_t lastID)
    : MenuResourceLoad(Resolve(plugin, id, lastID)) {}

MenuResourceLoad::MenuResourceLoad(const Source& source) : scope_(source.plugin) {
  if (source.id <= 0 || source.id > std::numeric_limits<SInt16>::max()) return;
  id_ = static_cast<int16_t>(source.id);
  if (MenuResourceExists(id_)) {
    menu_ = ::GetMenu(id_);
    read_ = menu_ != nullptr;
  }
  // An installed menu is the fallback; read_ stays false, so the destructor leaves it alone.
  if (menu_ == nullptr) menu_ = GetMenuHandle(id_);
}

MenuResourceLoad::~MenuResourceLoad() {
  if (!read_) return;
  if (GetMenuHandle(id_) == menu_) DeleteMenu(id_);
  DisposeMenu(menu_);
}

int32_t MenuResourceLoad::CountRows() const {
  return CountMenuItems(menu_);
}

int32_t MenuResourceLoad::GetRowWidth() const {
  CalcMenuSize(menu_);
  return GetMenuWidth(menu_);
}

int32_t MenuResourceLoad::GetRowHeight() const {
  CalcMenuSize(menu_);
  const int32_t n = CountRows();
  return n > 0 ? GetMenuHeight(menu_) / n : GetMenuHeight(menu_);
}

MenuRow MenuResourceLoad::GetRow(int32_t index) const {
  MenuRow row;
  const auto item = static_cast<MenuItemIndex>(index);
  Str255 text{};
  GetMenuItemText(menu_, item, text);
  // The length byte is at most 255, so the text and its terminator fit the 256 characters.
  const uint8_t length = text[0];
  for (uint8_t i = 0; i < length; ++i)
    row.text[i] = static_cast<char>(text[i + 1]);
  row.text[length] = '\0';
  row.separator = length == 1 && row.text[0] == '-';
  if (row.separator) return row;
  SInt16 icon = 0;
  GetItemIcon(menu_, item, &icon);
  // Icon number 300 gives picture 44; 256 and below give none.
  if (icon > kPictureIconBase) row.pictureID = icon - kPictureIconBase;
  SInt16 mark = 0;
  GetItemMark(menu_, item, &mark);
  row.checked = mark != 0;
  row.enabled = IsMenuItemEnabled(menu_, item);
  return row;
}
