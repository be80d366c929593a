/*
 * Turns a type name into a new control inside a dialog, and finds the handles of existing items by
 * id. One table maps names to creator functions, and the built-in creators share a template that
 * makes a control and registers its adapter as one step. CreateToolkitItem looks up the type,
 * settles the parent, shifts the bounds into the parent's coordinates and runs the creator. It
 * then enters the control in the window's focus chain and gives the adapter its id and user data.
 * Unknown types and unusable parents are refused before a control exists.
 */
#include "toolkit/backend/RYXItemFactory.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "handles/RefTargets.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXCheckBoxAdapters.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXItemGroupAdapter.h"
#include "toolkit/backend/RYXRectangles.h"
#include "toolkit/backend/RYXTextPushButtonAdapter.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_ItemTree.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

[[noreturn]] void Refuse() {
  throw Tessel::KXErrException(kErrParameter);
}

// The control made with its title, then its handle registered; a failure leaves neither.
template <typename Adapter, typename Control, typename... Title>
RYX::Item* CreateControl(const char* type, RYX::Item& parent, const ZEKRect& bounds,
                         const Title&... title) {
  auto* control = new Control(&parent, ToMacRect(bounds), title...);
  try {
    // The typed adapter keeps the type pointer without copying the text, so type must outlive the
    // adapter. CreateToolkitItem meets this by passing the table's own key instead of the caller's
    // string.
    RYXItemAdapterRegistry::Instance().Add(control, std::make_unique<Adapter>(control, type));
  } catch (...) {
    control->Destroy();
    throw;
  }
  return control;
}

// The options argument is unnamed because it has no use here; it is there so that each instance
// has the ToolkitItemCreator signature and can go into the table.
template <typename Adapter, typename Control>
RYX::Item* CreateUntitled(const char* type, RYX::Item& parent, const ZEKRect& bounds, uint32_t) {
  return CreateControl<Adapter, Control>(type, parent, bounds);
}

template <typename Adapter, typename Control>
RYX::Item* CreateTitled(const char* type, RYX::Item& parent, const ZEKRect& bounds, uint32_t) {
  return CreateControl<Adapter, Control>(type, parent, bounds, RYX::EmptyWideString());
}

RYX::Item* CreatePictureCheckBox(const char* type, RYX::Item& parent, const ZEKRect& bounds,
                                 uint32_t) {
  // The control class is the same as for the text check box; the adapter class and the starting
  // title make the difference.
  return CreateControl<PictureCheckBoxAdapter, RYX::CheckBox>(type, parent, bounds,
                                                              RYX::WideString(U"Picture Check"));
}

// The item types, by name; the back end's own are entered on first use, not when the map is
// built, since the module's teardown builds it again empty and nothing would free them.
class ItemTypeMap : public Tessel::NoCopy {
 public:
  static ItemTypeMap& Instance() {
    static Tessel::Lasting<ItemTypeMap> map(Tessel::TeardownRank::Tables);
    return *map;
  }

  void Register(const char* type, ToolkitItemCreator create) {
    if (type == nullptr || create == nullptr) Refuse();
    // The built-in types must go in before the caller's. Entered later, they would overwrite a
    // creator that the caller had registered under a built-in name.
    EnterBuiltInTypes();
    // Giving a known type another creator leaves its key in place, so the name pointers held by
    // existing adapters stay valid.
    creators_.insert_or_assign(type, create);
  }

  // The type's name as the map keeps it, and its creator; 'Parm' for an unknown type.
  const std::pair<const std::string, ToolkitItemCreator>& Find(const char* type) {
    if (type == nullptr) Refuse();
    EnterBuiltInTypes();
    const auto found = creators_.find(type);
    if (found == creators_.end()) Refuse();
    // The reference stays valid while further types are registered, because a std::map does not
    // move its entries.
    return *found;
  }

 private:
  friend class Tessel::NeverDestroyed<ItemTypeMap>;
  ItemTypeMap() = default;

  void EnterBuiltInTypes() {
    if (builtInsEntered_) return;
    builtInsEntered_ = true;
    creators_.insert_or_assign("ZEK Item Group Type", &CreateUntitled<ItemGroupAdapter, RYX::Pane>);
    creators_.insert_or_assign("ZEK Text Push Button Type",
                               &CreateTitled<TextPushButtonAdapter, RYX::PushButton>);
    creators_.insert_or_assign("ZEK Text Check Box Type",
                               &CreateTitled<TextCheckBoxAdapter, RYX::CheckBox>);
    creators_.insert_or_assign("ZEK Picture Check Box Button Type", &CreatePictureCheckBox);
  }

  bool builtInsEntered_ = false;
  // The transparent comparison lets Find search with a plain C string, without building a
  // std::string first.
  std::map<std::string, ToolkitItemCreator, std::less<>> creators_;
};

// Items are made in the dialog's content pane or in one of its item groups.
RYX::Item& ParentFor(RYX::Window& window, ItemRefTarget* group) {
  RYX::Item* parent = window.GetContentPane();
  if (group != nullptr) {
    auto* pane = dynamic_cast<ItemGroupAdapter*>(group);
    parent = pane != nullptr ? &pane->GetControl() : nullptr;
  }
  // This also refuses a group from another dialog, so an item cannot end up in a window other than
  // the one it was asked for.
  if (parent == nullptr || parent->GetWindow() != &window) Refuse();
  return *parent;
}

}  // namespace

void RegisterItemType(const char* type, ToolkitItemCreator create) {
  ItemTypeMap::Instance().Register(type, create);
}

ZEKItemRef CreateToolkitItem(RYXWindowAdapter& dialog, ItemRefTarget* group, const char* type,
                             const ZEKRect& bounds, int32_t itemID, uintptr_t userData,
                             uint32_t options) {
  const auto& [name, create] = ItemTypeMap::Instance().Find(type);
  RYX::Window& window = *dialog.GetRYXWindow();
  RYX::Item& parent = ParentFor(window, group);
  Rect origin{};
  // The parent's corner in window coordinates is subtracted from the bounds. For a parent at left
  // 20, top 40, an item asked for at left 30, top 50, right 130, bottom 70 is created at left 10,
  // top 10, right 110, bottom 30.
  parent.GetRect(RYX::Keys::RectItemBoundsInWindow(), origin);
  RYX::Item* control = create(name.c_str(), parent,
                              ToZEKRect(OffsetRect(bounds, -origin.left, -origin.top)), options);
  if (control == nullptr) return nullptr;
  if (RYX::Window* owner = control->GetWindow()) {
    // An automatic chain only needs invalidating, while a hand-edited one has to be given the new
    // control explicitly.
    if (owner->IsFocusChainAutomatic()) {
      owner->InvalidateFocusChain();
    } else {
      owner->GetFocusChain(false).AddItem(control);
    }
  }
  // A creator returns just the control, so the adapter is fetched from the registry, where
  // CreateControl put it.
  RYXItemAdapter* adapter = FindItemAdapter(control);
  if (adapter == nullptr) return nullptr;
  InitializeItemAdapter(*adapter, *control, itemID, userData);
  return HandleOf(adapter);
}

RYXItemAdapter* FindItemAdapterWithID(const RYX::Item& root, int32_t itemID) {
  // The id is read off the item first: most items do not match, and their handles stay untouched.
  const auto matches = [itemID](const RYX::Item* item) -> RYXItemAdapter* {
    // A matching item without a handle gives null, and the search goes on. A search for id 0
    // therefore ends at the first item without an id that does have a handle.
    return ItemIDOf(*item) == itemID ? FindItemAdapter(item) : nullptr;
  };
  if (RYXItemAdapter* found = matches(&root)) return found;
  for (RYX::Item* item : RYX::ItemTree(const_cast<RYX::Item*>(&root))) {
    if (RYXItemAdapter* found = matches(item)) return found;
  }
  return nullptr;
}

ZEKItemRef FindItemAdapterByID(const RYX::Item& root, int32_t itemID) {
  RYXItemAdapter* adapter = FindItemAdapterWithID(root, itemID);
  return adapter != nullptr ? HandleOf(adapter) : nullptr;
}

}  // namespace ZEKSpace
