// Resource data and key-event parameters as anything, each read by the system's own reader:
// windows, dialogs and their item lists, string lists (a plug-in's, the unit names and the
// shortcut keys), cursors, the keyboard layout, a key event's characters and key codes, and the
// number format the decimal separator comes from. Cut or lying data gives the reader's error or
// neutral answer.
//
// The first byte picks the reader; each reads a few header bytes of its own before the data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>

#include "FuzzWorld.h"
#include "carbon/dialogs/DialogResources.h"
#include "carbon/dialogs/DialogWindowHandlers.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/items/CursorShape.h"
#include "carbon/windows/CursorUtilities.h"
#include "carbon/windows/KeyboardLayout.h"
#include "carbon/windows/ShortcutKeys.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"

namespace {

constexpr ResType kWindowType = kx::FourCC("WIND");
constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kStringListType = kx::FourCC("STR#");
constexpr ResType kCursorType = kx::FourCC("CURS");
constexpr ResType kLayoutType = kx::FourCC("KCHR");
constexpr ResType kNumberFormatType = kx::FourCC("itl0");
constexpr int16_t kResourceID = 128;
// The dialog manager's own lists, stored under the positive IDs.
constexpr int16_t kShortcutList = 4100;
constexpr int16_t kUnitsLabelList = 4250;
constexpr int16_t kUnitNameList = 4300;
constexpr size_t kWindowFixedPart = 18;
constexpr size_t kDialogFixedPart = 21;
constexpr size_t kCursorSize = 68;
constexpr int16_t kMaxCursorID = 32767;
// Ids below -9 name the dialog manager's own 'CURS' 16000 - id.
constexpr int32_t kOwnCursorBase = 16000;
constexpr int16_t kFirstOwnCursorID = kOwnCursorBase + 10;
constexpr int16_t kWindowKinds[] = {kDocumentWindowKind, kFloatingWindowKind, kModalWindowKind,
                                    kUtilityWindowKind, kPlatformDialogKind};
constexpr UInt32 kKeyKinds[] = {kEventRawKeyDown, kEventRawKeyRepeat, kEventRawKeyUp,
                                kEventRawKeyModifiersChanged, 99};

std::vector<uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

const unsigned char* BytesIn(const std::unique_ptr<char[]>& block) {
  return reinterpret_cast<const unsigned char*>(block.get());
}

// The started dialog manager with its own resource lists in charge: the host answers none of
// the lists read here, so the dialog manager reads its 'STR#' resources.
class ResourceWorld {
 public:
  ResourceWorld()
      : world_([](kxhost::Host& host) {
          for (int32_t list : {-kShortcutList, -kUnitsLabelList, -kUnitNameList})
            host.Strings().RemoveList(list);
        }) {
    sim::RemoveKeyboardLayoutCache();
  }

  FuzzWorld& world() { return world_; }
  sim::ResourceFileBuilder ClientFile() { return world_.host().ResourceFile(world_.Client()); }
  sim::ResourceFileBuilder OwnFile() { return world_.host().ResourceFile(world_.Manager()); }

  // A fresh cursor ID of the plug-in's or the dialog manager's each time, as the platform keeps
  // every cursor it read; a world serves fewer inputs than there are IDs.
  int16_t NextCursorID(bool own) {
    return static_cast<int16_t>(own ? nextOwnCursorID_++ : nextCursorID_++);
  }

 private:
  FuzzWorld world_;
  int32_t nextCursorID_ = 1;
  int32_t nextOwnCursorID_ = kFirstOwnCursorID;
};

static_assert(RenewedWorld<ResourceWorld>::kInputsPerWorld <= kMaxCursorID - kFirstOwnCursorID + 1);

// 'WIND': kind, refCon (0 takes the resource's), then the resource.
void ReadWindow(ResourceWorld& w, FuzzBytes& in) {
  const int16_t kind = kWindowKinds[in.Byte() % std::size(kWindowKinds)];
  const uintptr_t refCon = in.Byte();
  const std::string bytes = in.Rest();
  w.ClientFile().Add(kWindowType, kResourceID, BytesOf(bytes));
  const WindowRef window =
      NewPlatformWindowFromResource(w.world().Client(), kind, kResourceID, refCon);
  if (bytes.size() < kWindowFixedPart) Require(window == nullptr);
  if (window != nullptr) DisposePlatformWindow(window);
}

// 'DLOG' and 'DITL': the length of the dialog's record, the record, the item list.
void ReadDialog(ResourceWorld& w, FuzzBytes& in) {
  const std::string dialog = in.Take(in.Byte());
  const std::string items = in.Rest();
  const std::unique_ptr<char[]> dialogBlock = ExactBlock(dialog.data(), dialog.size());
  const std::unique_ptr<char[]> itemsBlock = ExactBlock(items.data(), items.size());
  const std::optional<DialogTemplate> parsed =
      ParseDialogTemplate(BytesIn(dialogBlock), dialog.size());
  Require(parsed.has_value() == (dialog.size() >= kDialogFixedPart));
  if (parsed) Require(parsed->title.size() <= dialog.size() - kDialogFixedPart);
  const int32_t count = CountDialogItems(BytesIn(itemsBlock), items.size());
  Require(count >= 0 && (items.size() >= 2 || count == 0));

  w.ClientFile().Add(kDialogType, kResourceID, BytesOf(dialog));
  if (parsed) w.ClientFile().Add(kItemListType, parsed->itemListID, BytesOf(items));
  {
    PluginResourceScope scope(w.world().Client());
    DialogResources resources;
    int32_t missingID = 0;
    try {
      const KXErr result = resources.Load(kResourceID, missingID);
      Require(result == (parsed ? kErrNone : kx::FourCCErr("DLOG")));
      if (result == kErrNone) {
        Require(resources.ItemCount() == count);
        Require(resources.Template().title == parsed->title);
        Require(resources.Template().itemListID == parsed->itemListID);
      }
    } catch (const Tessel::KXErrException& e) {
      // Only an empty resource throws.
      Require(e.Code() == kErrParameter && (dialog.empty() || items.empty()));
    }
  }
  if (parsed) w.ClientFile().Remove(kItemListType, parsed->itemListID);
}

// A plug-in's 'STR#': the index as a big-endian signed 16-bit number, then the list.
void ReadStringList(ResourceWorld& w, FuzzBytes& in) {
  const auto index = static_cast<int16_t>(in.U16());
  w.ClientFile().Add(kStringListType, kResourceID, BytesOf(in.Rest()));
  ZEKString text;
  w.world().Context().GetIndexString(w.world().Client(), kResourceID, index, text);
  Require(text.IsNarrow() && text.Length() <= 255);
  if (index <= 0) Require(text.IsEmpty());
}

// The unit names: the length of list -4250, that list, then list -4300.
void ReadUnitNames(ResourceWorld& w, FuzzBytes& in) {
  const std::string label = in.Take(in.Byte());
  w.OwnFile().Add(kStringListType, kUnitsLabelList, BytesOf(label));
  w.OwnFile().Add(kStringListType, kUnitNameList, BytesOf(in.Rest()));
  RequireUnitNameTable(w.world().Context());
}

// The shortcut keys: a string index, a default character, a typed character, then list -4100.
void ReadShortcutKeys(ResourceWorld& w, FuzzBytes& in) {
  const int32_t index = in.Byte();
  const auto defaultCharacter = static_cast<char>(in.Byte());
  const auto typed = static_cast<char>(in.Byte());
  w.OwnFile().Add(kStringListType, kShortcutList, BytesOf(in.Rest()));
  w.world().Context().IsLanguageDialogKey(typed);
  constexpr uint16_t kDefaultKey = 200;
  const uint16_t key = GetLocalizedShortcutKey(index, defaultCharacter, kDefaultKey);
  Require(key < KeyboardLayout::kKeyCount || key == kDefaultKey);
}

// 'CURS': the dialog manager's own cursor when bit 0 is set, else the plug-in's, then the
// resource.
void ReadCursor(ResourceWorld& w, FuzzBytes& in) {
  const bool own = (in.Byte() & 1) != 0;
  const std::string bytes = in.Rest();
  const int16_t id = w.NextCursorID(own);
  if (own) {
    w.OwnFile().Add(kCursorType, id, BytesOf(bytes));
    SetCursorByID(w.world().Client(), kOwnCursorBase - id);
    return;
  }
  w.ClientFile().Add(kCursorType, id, BytesOf(bytes));
  const CursHandle cursor = FindCursorShape(w.world().Client(), id);
  Require((cursor != nullptr) == (bytes.size() >= kCursorSize));
  if (cursor != nullptr) {
    const CursorExtent extent = MeasureCursor(cursor);
    Require(extent.top <= extent.bottom);
  }
  SetCursorByID(w.world().Client(), id);
}

// 'KCHR': a string index and default character for the shortcut key, then the layout.
void ReadKeyboardLayout(FuzzBytes& in) {
  const int32_t index = in.Byte();
  const auto defaultCharacter = static_cast<char>(in.Byte());
  const std::string bytes = in.Rest();
  sim::SystemResourceFile().Add(kLayoutType, 0, BytesOf(bytes));
  {
    const KeyboardLayout layout;
    for (uint16_t key = 0; key <= KeyboardLayout::kKeyCount; ++key) {
      const uint8_t character = layout.CharacterOf(key);
      if (!layout.IsPresent() || key == KeyboardLayout::kKeyCount) Require(character == 0);
    }
  }
  constexpr uint16_t kDefaultKey = 300;
  const uint16_t key = GetLocalizedShortcutKey(index, defaultCharacter, kDefaultKey);
  Require(key < KeyboardLayout::kKeyCount || key == kDefaultKey);
}

// An event released when the block ends.
class Event {
 public:
  Event(UInt32 eventClass, UInt32 kind) {
    Require(CreateEvent(nullptr, eventClass, kind, GetCurrentEventTime(), kEventAttributeNone,
                        &event_) == noErr);
  }
  ~Event() { ReleaseEvent(event_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  EventRef get() const { return event_; }
  void Set(EventParamName name, EventParamType type, const std::string& bytes) {
    Require(SetEventParameter(event_, name, type, static_cast<UInt32>(bytes.size()),
                              bytes.data()) == noErr);
  }

 private:
  EventRef event_ = nullptr;
};

// 'kchr' and 'kcod' of a key event: its kind, the types of the two parameters (characters in
// bits 0-1, key codes in bits 2-3; 3 leaves the parameter out), the number of characters, the
// characters, the key codes.
void ReadKeyEvent(ResourceWorld& w, FuzzBytes& in) {
  constexpr EventParamType kTypes[] = {typeChar, typeUInt32, typeSInt16, 0};
  const UInt32 kind = kKeyKinds[in.Byte() % std::size(kKeyKinds)];
  const uint8_t parameters = in.Byte();
  const std::string characters = in.Take(in.Byte());
  const std::string codes = in.Rest();
  Event key(kEventClassKeyboard, kind);
  if (const EventParamType type = kTypes[parameters & 3]) {
    key.Set(kEventParamKeyMacCharCodes, type, characters);
  }
  if (const EventParamType type = kTypes[(parameters >> 2) & 3]) {
    key.Set(kEventParamKeyCode, type, codes);
  }
  Event text(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
  const EventRef keyRef = key.get();
  Require(SetEventParameter(text.get(), kEventParamTextInputSendKeyboardEvent, typeEventRef,
                            sizeof keyRef, &keyRef) == noErr);
  // The client's dialog, inactive, so that the characters reach no item.
  ZEKDialog* dialog = ZEKDialog::Create(w.world().Client(), "Keys", 0, 0, {}, 0, 0);
  ZEKDialog::SetActiveDialog(nullptr);
  DialogWindowEventHandler(nullptr, text.get(), static_cast<MacDialog*>(dialog));
  dialog->Destroy();
}

// 'itl0', read when the dialog manager starts: removed when the header's bit 0 is set, else the
// resource.
void ReadNumberFormat(ResourceWorld& w, FuzzBytes& in) {
  const bool removed = (in.Byte() & 1) != 0;
  const std::string bytes = in.Rest();
  if (removed) {
    sim::RemoveIntlResource();
  } else {
    sim::SystemResourceFile().Add(kNumberFormatType, 0, BytesOf(bytes));
  }
  if (removed || !bytes.empty()) {
    Require(w.world().RestartManager() == kErrNone);
    Require(w.world().Context().GetDecimalSeparator() == (removed ? '.' : bytes[0]));
    return;
  }
  // Without a byte the start-up fails; the readers after this one need a started dialog manager.
  Require(w.world().RestartManager() == kErrParameter);
  sim::SystemResourceFile().Add(kNumberFormatType, 0, sim::Itl0('.', ','));
  Require(w.world().RestartManager() == kErrNone);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<ResourceWorld> worlds;
  ResourceWorld& w = worlds.Next();
  if (size == 0 || size > 4096) return 0;
  FuzzBytes in(data, size);
  switch (in.Byte() % 9) {
    case 0:
      ReadWindow(w, in);
      break;
    case 1:
      ReadDialog(w, in);
      break;
    case 2:
      ReadStringList(w, in);
      break;
    case 3:
      ReadUnitNames(w, in);
      break;
    case 4:
      ReadShortcutKeys(w, in);
      break;
    case 5:
      ReadCursor(w, in);
      break;
    case 6:
      ReadKeyboardLayout(in);
      break;
    case 7:
      ReadKeyEvent(w, in);
      break;
    default:
      ReadNumberFormat(w, in);
      break;
  }
  w.world().CheckHost();
  return 0;
}
