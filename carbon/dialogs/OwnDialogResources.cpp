#include "carbon/dialogs/OwnDialogResources.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <kx/kx_abi.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>

#include "carbon/dialogs/DialogResources.h"
#include "carbon/drawing/OwnResourceFile.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "model/lists/ZEKList.h"

namespace {

constexpr int16_t kAboutID = 1003;
constexpr int16_t kCautionAlertID = 1005;
constexpr int16_t kToolTipID = 1010;
constexpr int16_t kChangeLanguageID = 1020;
constexpr int16_t kCautionIconID = 2;
// The popup list's control definition.
constexpr int16_t kPopupListProcID = 1008;
constexpr uint8_t kItemDisabled = 0x80;

// Big-endian resource bytes in the classic layouts.
class ResourceBytes {
 public:
  ResourceBytes& Word(int32_t value) {
    bytes_.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    return *this;
  }
  ResourceBytes& Byte(uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  ResourceBytes& Rect(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return Word(top).Word(left).Word(bottom).Word(right);
  }
  ResourceBytes& Text(std::string_view text) {
    Byte(static_cast<uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// 'DLOG': bounds, movable-modal window, invisible, no close box, refCon 0, the item list and an
// empty title.
std::vector<uint8_t> DialogTemplateBytes(int16_t bottom, int16_t right, int16_t itemListID) {
  constexpr int16_t kMovableModalProc = 5;
  return ResourceBytes()
      .Rect(0, 0, bottom, right)
      .Word(kMovableModalProc)
      .Byte(0)
      .Byte(0)
      .Byte(0)
      .Byte(0)
      .Word(0)
      .Word(0)
      .Word(itemListID)
      .Text("")
      .Take();
}

// 'ALRT': bounds, the item list, every stage drawing its OK button as default.
std::vector<uint8_t> AlertTemplateBytes(int16_t bottom, int16_t right, int16_t itemListID) {
  constexpr int32_t kStages = 0x5555;
  return ResourceBytes().Rect(0, 0, bottom, right).Word(itemListID).Word(kStages).Take();
}

// 'CNTL': bounds, value 0, visible, the maximum 0, the minimum, the procID, refCon 0 and an empty
// title.
std::vector<uint8_t> ControlTemplateBytes(int16_t bottom, int16_t right, int16_t procID,
                                          int16_t minimum) {
  return ResourceBytes()
      .Rect(0, 0, bottom, right)
      .Word(0)
      .Byte(1)
      .Byte(0)
      .Word(0)
      .Word(minimum)
      .Word(procID)
      .Word(0)
      .Word(0)
      .Text("")
      .Take();
}

struct ItemSpec {
  int16_t top, left, bottom, right;
  uint8_t kind;
  std::string_view text;  // texts of buttons and statics
  int16_t resourceID;     // icons and controls
};

// 'DITL': the count minus one, then each record: a reserved long, bounds, kind, data length,
// data and a pad byte after odd data.
std::vector<uint8_t> ItemListBytes(const std::vector<ItemSpec>& items) {
  ResourceBytes bytes;
  bytes.Word(static_cast<int32_t>(items.size()) - 1);
  for (const ItemSpec& item : items) {
    bytes.Word(0).Word(0).Rect(item.top, item.left, item.bottom, item.right).Byte(item.kind);
    const uint8_t kind = item.kind & static_cast<uint8_t>(~kItemDisabled);
    if (kind == kIconItemKind || kind == kControlItemKind) {
      bytes.Byte(2).Word(item.resourceID);
      continue;
    }
    bytes.Text(item.text);
    if (item.text.size() % 2 != 0) bytes.Byte(0);
  }
  return bytes.Take();
}

// The change-language dialog: OK, Cancel, the label, twelve empty statics and the popup list of
// the interface languages (list -16100).
std::vector<ItemSpec> ChangeLanguageItems() {
  constexpr int32_t kUnusedStatics = 12;
  std::vector<ItemSpec> items = {
      {72, 196, 92, 266, kButtonItemKind, "OK", 0},
      {72, 112, 92, 182, kButtonItemKind, "Cancel", 0},
      {14, 14, 30, 266, kStaticTextItemKind | kItemDisabled, "Language:", 0}};
  items.insert(items.end(), kUnusedStatics,
               ItemSpec{0, 0, 0, 0, kStaticTextItemKind | kItemDisabled, "", 0});
  items.push_back({36, 14, 56, 266, kControlItemKind, "", kChangeLanguageID});
  return items;
}

struct OwnResource {
  ResType type;
  int16_t id;
  std::vector<uint8_t> bytes;
};

std::vector<OwnResource> OwnResources() {
  const ResType dlog = kx::FourCC("DLOG");
  const ResType ditl = kx::FourCC("DITL");
  return {
      {dlog, kAboutID, DialogTemplateBytes(160, 340, kAboutID)},
      // Item 3, one line high along the bottom edge, becomes the text box's button: moved with
      // that edge, it sits in the line the box keeps below its text.
      {ditl, kAboutID,
       ItemListBytes({{118, 250, 138, 330, kButtonItemKind, "OK", 0},
                      {12, 12, 60, 328, kStaticTextItemKind | kItemDisabled, "", 0},
                      {147, 12, 160, 240, kStaticTextItemKind | kItemDisabled, "", 0},
                      {68, 12, 112, 328, kStaticTextItemKind | kItemDisabled, "", 0}})},
      {dlog, kToolTipID, DialogTemplateBytes(20, 100, kToolTipID)},
      {ditl, kToolTipID, ResourceBytes().Word(-1).Take()},
      {dlog, kChangeLanguageID, DialogTemplateBytes(104, 280, kChangeLanguageID)},
      {ditl, kChangeLanguageID, ItemListBytes(ChangeLanguageItems())},
      {kx::FourCC("CNTL"), kChangeLanguageID,
       ControlTemplateBytes(20, 252, kPopupListProcID, ZEKList::kLanguageListID)},
      {kx::FourCC("ALRT"), kCautionAlertID, AlertTemplateBytes(110, 360, kCautionAlertID)},
      {ditl, kCautionAlertID,
       ItemListBytes({{78, 280, 98, 350, kButtonItemKind, "OK", 0},
                      {10, 20, 42, 52, kIconItemKind | kItemDisabled, "", kCautionIconID},
                      {10, 70, 70, 350, kStaticTextItemKind | kItemDisabled, "^0", 0}})},
  };
}

// The platform's part of the context's start-up: the own resources are in place before any
// dialog needs them.
class OwnDialogResourcesListener final : public ZEKContextListener {
 public:
  OwnDialogResourcesListener() : ZEKContextListener(Rank::Platform) {}

  KXErr OnContextStart(ZEKContext& context) override {
    const PluginResourceScope ownResources(context.GetPluginRef());
    AddMissingOwnDialogResources();
    return 0;
  }
};

OwnDialogResourcesListener gOwnDialogResourcesListener;

}  // namespace

void AddMissingOwnDialogResources() {
  for (const OwnResource& resource : OwnResources()) {
    if (!IsInCurrentFile(resource.type, resource.id))
      AddResourceBytes(resource.type, resource.id, resource.bytes);
  }
}
