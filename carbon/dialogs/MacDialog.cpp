// The platform dialog's construction, window creation, items, title and the palette answers.
#include "carbon/dialogs/MacDialog.h"
#include "frame/ZEKStringCF.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogItemBuilder.h"
#include "carbon/dialogs/DialogResources.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/DialogWindowHandlers.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/items/MacChasingArrows.h"
#include "carbon/items/MacPopupList.h"
#include "carbon/items/MacPopupMenu.h"
#include "carbon/items/MacProgressBar.h"
#include "carbon/items/MacResize.h"
#include "carbon/items/MacScrollbar.h"
#include "carbon/items/MacScrollingPopupList.h"
#include "carbon/items/MacTextCheckBox.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/MacTextEditMultiLine.h"
#include "carbon/items/MacTextPushButton.h"
#include "carbon/items/MacTextRadioButton.h"
#include "carbon/items/MacTextStatic.h"
#include "carbon/items/ZEKDial.h"
#include "carbon/items/ZEKFrame.h"
#include "carbon/items/ZEKHierarchyListBox.h"
#include "carbon/items/ZEKItemGroup.h"
#include "carbon/items/ZEKListBox.h"
#include "carbon/items/ZEKPictureCheckBox.h"
#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/items/ZEKPictureRadioButton.h"
#include "carbon/items/ZEKPictureStatic.h"
#include "carbon/items/ZEKPopupControl.h"
#include "carbon/items/ZEKSlider.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "carbon/windows/CursorUtilities.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/GestaltValue.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKHostSuites.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Takes a platform dialog from its constructor, which leaves it without a window, to a window
// filled with items, and takes it down again. InstallEventHandlers starts the work through
// CreateWindowAndItems, which stores bounds and title from the resources or the defaults, makes
// the window from those stored values and then builds the items. NewItem turns an item's type name
// into a Carbon class, or leaves it to the object model. Load failures are returned and also
// recorded in DialogContext, and some of them leave a usable window behind. Title changes reach
// the platform only while the window reference is set.
constexpr KXErr kItemNotMade = kx::FourCCErr("!itm");
constexpr int32_t kOwnStrings = -4100;
constexpr int32_t kDefaultTitleIndex = 6;
constexpr ZEKRect kDefaultBounds{10, 10, 110, 216};
constexpr int32_t kPaletteMenuItemID = -5;
constexpr int32_t kPaletteMenuSize = 17;
constexpr int32_t kResizeItemSize = 15;
// Option bit 0x100 of a style-9 dialog: a floating window from 10.0 on.
constexpr uint32_t kFloatingPopupOption = 0x100;
constexpr int32_t kThemedResizeAppearance = 0x101;
constexpr ThemeBrush kDialogBackgroundBrush = kThemeBrushModelessDialogBackgroundActive;
// Title-bar widgets show a rollover look from 10.1 on.
constexpr uint32_t kSystem10_1 = 0x1010;

// The Carbon item kinds by type name; a kind without a constructor is not made yet, and every
// name not listed goes to the object model's kinds.
struct CarbonItemKind {
  // Compared with strcmp in NewItem, so case and blanks count.
  const char* typeName;
  // With null here NewItem returns null for the name; it does not fall back to the object model.
  ZEKItemFactory::Constructor make;
};

// Gives each item class a plain function pointer for the table below. A class used with it needs
// this six-argument constructor.
template <typename Item>
ZEKItem* Make(const ZEKItemFactory::Arguments& a) {
  return new Item(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options);
}
// The read-only kinds are their editable classes with the read-only option.
template <typename Item>
ZEKItem* MakeReadOnly(const ZEKItemFactory::Arguments& a) {
  return new Item(&a.dialog, a.id, a.bounds, a.init, a.userData,
                  a.options | ZEKTextEdit::kReadOnlyOption);
}
// A password edit is a text edit whose style hides the text.
ZEKItem* MakePasswordTextEdit(const ZEKItemFactory::Arguments& a) {
  auto* item = new MacTextEdit(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options);
  // Added to the style the constructor left, so its other bits survive.
  item->SetItemStyle(item->GetItemStyle() | ZEKItem::kPasswordStyle);
  // Set after construction, so the item carries the password type in place of the one it got as a
  // MacTextEdit.
  item->SetItemType(ZEKItemType::kPasswordTextEdit);
  return item;
}
// The user item is a plain edge item: its procedures draw and track it.
ZEKItem* MakeUserItem(const ZEKItemFactory::Arguments& a) {
  return new ZEKEdgeItem(&a.dialog, a.id, ZEKItemType::kUser, a.bounds, a.init, a.userData,
                         a.options);
}

// NewItem searches from the top and takes the first match, so a second row with the same name
// would never be reached.
constexpr CarbonItemKind kCarbonItemKinds[] = {
    {ZEKItemType::kFrame, &Make<ZEKFrame>},
    {ZEKItemType::kItemGroup, &Make<ZEKItemGroup>},
    {ZEKItemType::kListBox, &Make<ZEKListBox>},
    {ZEKItemType::kHierarchyListBox, &Make<ZEKHierarchyListBox>},
    {MacPopupList::kTypeName, &Make<MacPopupList>},
    {MacScrollingPopupList::kTypeName, &Make<MacScrollingPopupList>},
    {ZEKPopupMenu::kTypeName, &MacPopupMenu::Make},
    {ZEKItemType::kResize, &Make<MacResize>},
    {ZEKPopupControl::kButtonTypeName, &Make<ZEKPopupControl>},
    {"ZEK Scrollbar Type", &Make<MacScrollbar>},
    {ZEKDial::kTypeName, &Make<ZEKDial>},
    {ZEKSlider::kTypeName, &Make<ZEKSlider>},
    {MacTextCheckBox::kTypeName, &Make<MacTextCheckBox>},
    {MacTextEdit::kTypeName, &Make<MacTextEdit>},
    {ZEKItemType::kPasswordTextEdit, &MakePasswordTextEdit},
    {MacTextEdit::kReadOnlyTypeName, &MakeReadOnly<MacTextEdit>},
    {MacTextEditMultiLine::kTypeName, &Make<MacTextEditMultiLine>},
    {MacTextEditMultiLine::kReadOnlyTypeName, &MakeReadOnly<MacTextEditMultiLine>},
    {ZEKItemType::kTextPushButton, &Make<MacTextPushButton>},
    {ZEKItemType::kTextRadioButton, &Make<MacTextRadioButton>},
    {ZEKItemType::kTextStatic, &Make<MacTextStatic>},
    {MacTextStaticMultiLine::kTypeName, &Make<MacTextStaticMultiLine>},
    {MacProgressBar::kKindName, &Make<MacProgressBar>},
    {MacChasingArrows::kKindName, &Make<MacChasingArrows>},
    {ZEKItemType::kUser, &MakeUserItem},
    {ZEKPicturePushButton::kTypeName, &Make<ZEKPicturePushButton>},
    {ZEKPictureCheckBox::kTypeName, &Make<ZEKPictureCheckBox>},
    {ZEKPictureRadioButton::kTypeName, &Make<ZEKPictureRadioButton>},
    {ZEKPictureStatic::kTypeName, &Make<ZEKPictureStatic>},
    {ZEKSpinEditPopup::kTypeName, &Make<ZEKSpinEditPopup>},
    {ZEKSpinEdit::kTypeName, &Make<ZEKSpinEdit>},
    {ZEKSpinEditScrollingPopup::kTypeName, &Make<ZEKSpinEditScrollingPopup>},
    {ZEKPopupEditControl::kTypeName, &Make<ZEKPopupEditControl>},
    {ZEKPopupSpinEditControl::kTypeName, &Make<ZEKPopupSpinEditControl>},
    {ZEKTextEditPopup::kTypeName, &Make<ZEKTextEditPopup>},
    {ZEKTextEditScrollingPopup::kTypeName, &Make<ZEKTextEditScrollingPopup>},
};

// A CFString released when the block ends.
class CFStringHolder : public Tessel::NoCopy {
 public:
  // Takes over one reference. Pass strings from a Create or Copy call; a borrowed one would be
  // released once too often.
  explicit CFStringHolder(CFStringRef string) : string_(string) {}
  ~CFStringHolder() { Release(); }
  CFStringRef Get() const { return string_; }
  void Release() {
    // CFRelease must not be given null, which a failed creation can leave here.
    if (string_ != nullptr) CFRelease(string_);
    // Cleared so that the destructor's call after an explicit Release does nothing.
    string_ = nullptr;
  }

 private:
  CFStringRef string_;
};

// Inverted rectangles have no size.
Rect WindowBounds(const ZEKRect& rect) {
  // Only the right and bottom edges are moved, so the top-left corner stays: left 50 and right 20
  // become 50 and 50, a width of 0.
  Rect bounds = ToMacRect(rect);
  if (bounds.right < bounds.left) bounds.right = bounds.left;
  if (bounds.bottom < bounds.top) bounds.bottom = bounds.top;
  return bounds;
}

// The floating test comes first and wins over the popup styles. A kPopupModalStyle dialog with
// option 0x100 floats on system 10, while the same dialog without the option, or on an older
// system, gets a utility window.
int16_t WindowKind(const MacDialog& dialog) {
  const int32_t style = dialog.GetDialogStyle();
  const bool floatingPopup = style == ZEKDialog::kPopupModalStyle &&
                             DialogContext::SystemVersion() >= DialogContext::kSystem10 &&
                             (dialog.GetOptions() & kFloatingPopupOption) != 0;
  if (dialog.GetStyleGroupFlag2() || floatingPopup) return kFloatingWindowKind;
  if (style == ZEKDialog::kPopupStyle || style == ZEKDialog::kPopupModalStyle) {
    return kUtilityWindowKind;
  }
  return kDocumentWindowKind;
}

// kPopupModalStyle is tested by style as well as by kind, because such a dialog can have the
// floating kind and would otherwise gain a close box.
bool HasCloseBox(int32_t style, int16_t kind) {
  return style != 7 && style != ZEKDialog::kPopupModalStyle && style != 12 &&
         kind != kUtilityWindowKind;
}

// Window and system items both take their traits from here, so the frame that CreateDialogWindow
// asks for and the items that CreateSystemItems adds follow the same rules.
DialogStyleTraits TraitsOf(int32_t style) {
  const bool platformFloating =
      (DialogContext::Options() & DialogContext::kPlatformFloatingOption) != 0;
  return GetDialogStyleTraits(style, platformFloating,
                              GetGestaltValue(kx::FourCC("apvr")) >= kThemedResizeAppearance);
}

// The host may put a window of its own in place of the one made for its window style.
WindowRef OfferToHost(KXPluginRef plugin, WindowRef window, int32_t style) {
  const ZEKHostWindowSuite1* host = ZEKHostSuites::hostWindow;
  if (style != ZEKDialog::kHostWindowStyle || host == nullptr ||
      host->CreateHostWindow == nullptr) {
    return window;
  }
  // The host gets the address of a copy, so the window made here is still known after the call and
  // can be compared with the answer.
  WindowRef offered = window;
  host->CreateHostWindow(plugin, &offered, style);
  // Ours is disposed of only when the host has put something else in its place. If the host writes
  // null, ours goes too and CreateDialogWindow reports that no window was made.
  if (offered != window && window != nullptr) DisposePlatformWindow(window);
  return offered;
}

}  // namespace

ZEKDialog* CreateMacDialog(KXPluginRef plugin, int32_t id, int32_t style, ZEKDialog::InitProc init,
                           uintptr_t userData, uint32_t options) {
  // The style-group flags follow the style in the model's constructor.
  return new (std::nothrow) MacDialog(plugin, id, style, init, userData, options);
}

MacDialog::MacDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                     uintptr_t userData, uint32_t options)
    : ZEKDialog(plugin, id, style, init, userData, options) {
  // No window yet: the title methods test for null and leave the platform alone until
  // CreateDialogWindow sets one.
  SetWindowRef(nullptr);
}

MacDialog::~MacDialog() {
  try {
    // Deactivation comes first, while the items and the window still exist.
    Activate(false);
  } catch (...) {
    // A plug-in's failure while it is told must not stop the destruction.
  }
  BeginDestroy();
  // Also when the dialog goes without Destroy (the dialog list's end at shutdown).
  ForgetSizedDialog(this);
  ZEKItemList& items = GetItemList();
  // Items go before the window, so their destructors run while the dialog still has it. Each is
  // taken off the list before it is deleted, so the list never holds an item that is being
  // destroyed.
  while (items.Count() > 0)
    delete items.RemoveFirst();
  // Pointed at an item the loop has just deleted.
  resizeItem_ = nullptr;
  if (WindowRef window = GetWindowRef()) {
    // Both handlers were installed with the window as their user data, so they are removed before
    // it is disposed of.
    for (EventHandlerRef* handler : {&boundsChangingHandler_, &titleWidgetHandler_}) {
      if (*handler != nullptr) RemoveEventHandler(*handler);
      *handler = nullptr;
    }
    // The shared rollover state must not keep a reference to a window about to go. It is touched
    // only while a context exists.
    if (ZEKContext::Get() != nullptr) {
      WindowRef& hot = MacPlatformState::Current().rolloverWindow;
      if (hot == window) hot = nullptr;
    }
    // The record belongs to the window, so it has to be freed while the window reference is still
    // valid.
    FreePaletteRecordOfWindow();
    DisposePlatformWindow(window);
    SetWindowRef(nullptr);
  }
  // Outside the window branch, as the region is the dialog's own; it is null when nothing was ever
  // invalidated through it.
  if (pendingInvalid_ != nullptr) DisposeRgn(pendingInvalid_);
  pendingInvalid_ = nullptr;
}

KXErr MacDialog::InstallEventHandlers() {
  // An ID of 0 stands for a dialog without resources, which gets the default bounds and title and
  // no resource items.
  const KXErr result =
      CreateWindowAndItems(WindowCreation::kWithWindow,
                           GetID() != 0 ? ResourceUse::kDialogResources : ResourceUse::kDefaults);
  WindowRef window = GetWindowRef();
  // The window decides here, not the result. When only an item could not be made, the window
  // exists, so the handlers are still installed and the error is returned at the end.
  if (window == nullptr) return result;
  const bool hostWindow = GetDialogStyle() == kHostWindowStyle;
  // The null test keeps a handler reference already stored from being overwritten; the destructor
  // could not remove the lost one.
  if (GetStyleGroupFlag2() && !hostWindow && boundsChangingHandler_ == nullptr) {
    static constexpr EventTypeSpec kBoundsChanging{kEventClassWindow, kEventWindowBoundsChanging};
    if (EventHandlerUPP proc = SnappingHandlerProc()) {
      InstallEventHandler(GetWindowEventTarget(window), proc, 1, &kBoundsChanging, window,
                          &boundsChangingHandler_);
    }
  }
  WindowAttributes attributes = 0;
  ThrowIfOSStatus(GetWindowAttributes(window, &attributes));
  constexpr WindowAttributes kTitleWidgets = kWindowCloseBoxAttribute | kWindowFullZoomAttribute;
  // Either widget is enough: a window with a close box but no zoom box passes the mask test.
  // Windows of the host's style are left out, as they are for snapping.
  if (DialogContext::SystemVersion() >= kSystem10_1 && (attributes & kTitleWidgets) != 0 &&
      !hostWindow && titleWidgetHandler_ == nullptr) {
    static constexpr EventTypeSpec kMouseMoved{kEventClassMouse, kEventMouseMoved};
    InstallEventHandler(GetWindowEventTarget(window), RolloverHandlerProc(), 1, &kMouseMoved,
                        window, &titleWidgetHandler_);
  }
  return result;
}

KXErr MacDialog::CreateWindowAndItems(WindowCreation window, ResourceUse resourceUse) {
  const bool createWindow = window == WindowCreation::kWithWindow;
  const bool loadResources = resourceUse == ResourceUse::kDialogResources;
  const PluginResourceScope pluginResources(GetPluginRef());
  DialogResources resources;
  // Without a window the resources are loaded whatever resourceUse says. With kDefaults that fills
  // in bounds and title only, since the item step below asks for loadResources.
  if (!createWindow || loadResources) {
    int32_t missingID = 0;
    if (const KXErr missing = resources.Load(GetID(), missingID); missing != kErrNone) {
      DialogContext::RecordLoadError(missing, missingID);
      return missing;
    }
    // The base versions only store the values. CreateDialogWindow reads the bounds from there and
    // the title string is made from the stored text, so both must be set before the window is
    // made.
    ZEKBase::SetBoundsRect(resources.Template().bounds);
    ZEKBase::SetText(ZEKString(resources.Template().title.c_str()));
  } else {
    ZEKBase::SetBoundsRect(kDefaultBounds);
    ZEKString title;
    // Without a context the title stays empty.
    if (ZEKContext* context = ZEKContext::Get()) {
      context->GetIndexString(nullptr, kOwnStrings, kDefaultTitleIndex, title);
    }
    ZEKBase::SetText(title);
  }

  // Optional so that saving starts only once a window was made, yet lasts to the end of the
  // function, past the building of the items.
  std::optional<PortSaver> port;
  if (createWindow) {
    CFStringHolder title(ZEKStringCF::Create(GetText()));
    const bool made = CreateDialogWindow(title.Get());
    if (!made) {
      resources.Release();
      DialogContext::RecordLoadError(kErrListOutOfMemory, 0);
      return kErrListOutOfMemory;
    }
    port.emplace();
    SetPortWindowPort(GetWindowRef());
    // Modal dialogs skip this and are placed on the screen at the end instead. The palette record
    // is attached to the window, so the window must exist by now.
    if (!IsModal()) {
      UseZEKFontDefaultScript(GetFont(), IsRomanInputForced());
      BringToFront(GetWindowRef());
      CreatePaletteRecordOfWindow();
    }
    SetThemeWindowBackground(GetWindowRef(), kDialogBackgroundBrush, false);
    InstallDialogWindowHandlers(*this);
  }
  KXErr result = kErrNone;
  if (loadResources && resources.ItemCount() > 0) {
    const auto records = static_cast<int32_t>(resources.Items().records.size());
    // Room for every record is reserved before the first item is made, so a shortage shows up with
    // no items half added. The window already made stays with the dialog, whose destructor
    // disposes of it.
    if (GetItemList().Reserve(records) != kErrNone) {
      resources.Release();
      DialogContext::RecordLoadError(kErrListOutOfMemory, 0);
      return kErrListOutOfMemory;
    }
    // With a base of 0 the items' IDs are their plain positions. They join no group, so the
    // callback has nothing to do.
    if (const std::optional<int32_t> failed =
            BuildDialogItems(*this, resources.Items(), 0, [](ZEKItem&) {})) {
      DialogContext::RecordLoadError(kItemNotMade, *failed);
      // Not a return: the items made so far stay, and the system items are still added below.
      result = kItemNotMade;
    }
  }
  resources.Release();
  if (!createWindow) return result;

  const KXErr items = CreateSystemItems();
  // The earlier error is kept: a failed resource item is reported even when the system items
  // succeed.
  if (result == kErrNone) result = items;
  // Tests the system items' result alone, so a modal dialog that lacks one of its resource items
  // is still placed.
  if (items == kErrNone && IsModal()) {
    Rect placed;
    PlaceWindowOnScreen(GetWindowRef(), placed);
  }
  return result;
}

void MacDialog::PositionWindowOnScreen() {
  if (WindowRef window = GetWindowRef()) {
    Rect placed;
    PlaceWindowOnMainScreen(window, placed);
  }
}

bool MacDialog::CreateDialogWindow(CFStringRef title) {
  const DialogStyleTraits traits = TraitsOf(GetDialogStyle());
  const Rect bounds = WindowBounds(ZEKBase::GetBoundsRect());
  WindowRef window = nullptr;
  if (!IsModal()) {
    // Replaces, for this block only, the plug-in's resource scope that CreateWindowAndItems set
    // up, so the window is made with our own resources in force.
    const PluginResourceScope ownResources(OwnPluginRef());
    const int16_t kind = WindowKind(*this);
    window = NewPlatformWindow(kind, bounds, title, false, traits.procID,
                               HasCloseBox(GetDialogStyle(), kind), 0);
    // Set before the host is asked, so the dialog already has its window while the host's code
    // runs. It is set again below because the host may have exchanged it.
    SetWindowRef(window);
    window = OfferToHost(GetPluginRef(), window, GetDialogStyle());
  } else {
    // The modal window carries the dialog's address as its last argument, where the other branch
    // passes 0.
    window = NewPlatformWindow(kModalWindowKind, bounds, title, false, traits.procID, false,
                               reinterpret_cast<uintptr_t>(this));
  }
  SetWindowRef(window);
  return window != nullptr;
}

KXErr MacDialog::CreateSystemItems() {
  const int32_t style = GetDialogStyle();
  const DialogStyleTraits traits = TraitsOf(style);
  const ZEKRect local = GetLocalRect();
  KXErr result = kErrNone;
  if (traits.paletteMenuItem) {
    // Lies above the content, flush with its right edge: with a local rectangle from 0, 0 to 200,
    // 100 it spans 183 to 200 across and -17 to 0 down.
    const ZEKRect bounds =
        ZEKGeometry::MakeRect(int32_t{local.right} - kPaletteMenuSize,
                              int32_t{local.top} - kPaletteMenuSize, local.right, local.top);
    const uint32_t options = style == 14 || style == 15 ? 1 : 0;
    if (ZEKItem* menu =
            CreateItem(kPaletteMenuItemID, "ZEK Popup Menu Type", bounds, {}, 0, options)) {
      if (style == 3 || style == 5) menu->SetItemStyle(2);
      menu->Hide();
      menu->Disable();
    } else {
      DialogContext::RecordLoadError(kItemNotMade, kPaletteMenuItemID);
      // No return here, so the resize item is still tried. If both fail, the result is the same
      // and the resize item's ID is the one recorded last.
      result = kItemNotMade;
    }
  }
  if (traits.resizeItem) {
    // Sits inside the bottom right corner: in the same 200 by 100 content it spans 185 to 200
    // across and 85 to 100 down.
    const ZEKRect bounds =
        ZEKGeometry::MakeRect(int32_t{local.right} - kResizeItemSize,
                              int32_t{local.bottom} - kResizeItemSize, local.right, local.bottom);
    resizeItem_ = CreateItem(kSizeBoxID, ZEKItemType::kResize, bounds, {}, 0, 0);
    if (resizeItem_ != nullptr) {
      resizeItem_->Show(true);
    } else {
      DialogContext::RecordLoadError(kItemNotMade, kSizeBoxID);
      result = kItemNotMade;
    }
  }
  return result;
}

ZEKItem* MacDialog::CreateItemGroupFromResource(int32_t id, uintptr_t userData, uint32_t options) {
  const PluginResourceScope pluginResources(GetPluginRef());
  ZEKItem* group = CreateItem(id, ZEKItemType::kItemGroup, {}, {}, userData, options);
  if (group == nullptr) {
    DialogContext::RecordLoadError(kErrListOutOfMemory, 0);
    return nullptr;
  }
  // Hidden before the resources are read, so the group is also hidden when a missing resource ends
  // the method early.
  group->Show(false);
  DialogResources resources;
  int32_t missingID = 0;
  if (const KXErr missing = resources.Load(id, missingID); missing != kErrNone) {
    DialogContext::RecordLoadError(missing, missingID);
    // The caller gets an empty group, not null, and learns of the missing resource only from the
    // recorded load error.
    return group;
  }
  group->SetBoundsRect(resources.Template().bounds);
  // The group's ID is the base of its members' IDs: in group 500 the item at position 3 gets 503.
  // Each item is added to the group as it is made, so a failure leaves the earlier ones in place.
  if (const std::optional<int32_t> failed =
          BuildDialogItems(*this, resources.Items(), group->GetID(),
                           [group](ZEKItem& item) { group->AddItem(&item); })) {
    DialogContext::RecordLoadError(kItemNotMade, *failed);
  }
  group->Show(false);
  return group;
}

ZEKItem* MacDialog::NewItem(const ZEKItemFactory::Arguments& arguments) {
  // strcmp must not see a null name; such arguments go straight to the object model.
  if (arguments.typeName != nullptr) {
    for (const CarbonItemKind& kind : kCarbonItemKinds) {
      if (std::strcmp(kind.typeName, arguments.typeName) == 0) {
        return kind.make != nullptr ? kind.make(arguments) : nullptr;
      }
    }
  }
  return ZEKDialog::NewItem(arguments);
}

void MacDialog::SetText(const ZEKString& text) {
  if (!(text != GetText())) return;
  ZEKDialog::SetText(text);
  // The new text is stored by now, and a window made later takes its title from it.
  if (GetWindowRef() == nullptr) return;
  ZEKString title;
  // The window may already show this text, so its title is read back and set only when it differs.
  // Both calls are virtual, so a subclass that redefines the window title is asked too.
  GetWindowTitle(title);
  if (title != GetText()) SetWindowTitle(GetText());
}

void MacDialog::SetWindowTitle(const ZEKString& title) {
  if (GetWindowRef() == nullptr) return;
  const CFStringHolder string(ZEKStringCF::Create(title));
  SetWindowTitleWithCFString(GetWindowRef(), string.Get());
}

// When there is no window or the copy fails, the caller's string is left as it was, not emptied.
void MacDialog::GetWindowTitle(ZEKString& title) {
  CFStringRef copied = nullptr;
  if (GetWindowRef() == nullptr || CopyWindowTitleAsCFString(GetWindowRef(), &copied) != noErr) {
    return;
  }
  // The platform's copy call hands over a reference that the caller must release; the holder does
  // that.
  const CFStringHolder string(copied);
  ZEKStringCF::Assign(title, string.Get());
}

std::function<void()> MacDialog::RefresherOfWindowBehind() {
  WindowRef window = GetWindowRef();
  // Looked up now, because it depends on this dialog's window still being in the window list when
  // the method is called.
  WindowRef behind = window != nullptr ? GetNextWindow(window) : nullptr;
  // An empty function is returned when there is nothing to refresh, so the caller must test it
  // before calling it.
  if (behind == nullptr || GetWindowKind(behind) != kPlatformDialogKind) return {};
  // The window behind may be gone when this runs, so the captured reference is only compared with
  // the windows now in the list. The platform is asked about a window only once it has been found
  // there.
  return [behind] {
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w)) {
      if (w != behind) continue;
      if (IsWindowVisible(w)) {
        Rect bounds;
        GetWindowPortBounds(w, &bounds);
        InvalWindowRect(w, &bounds);
      }
      return;
    }
  };
}

void MacDialog::ApplyCursor(uintptr_t plugin, int32_t id) {
  SetCursorByID(reinterpret_cast<KXPluginRef>(plugin), id);
}

// The pointer serves as a key to look up among the live handles, so one to a destroyed dialog may
// be passed.
bool MacDialog::IsAlive(const ZEKSpace::CallbackTarget* handle) {
  return ZEKSpace::LiveHandles::Contains(handle);
}
