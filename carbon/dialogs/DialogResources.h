#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <mac/MacMemory.h>
#include <zek/zek_types.h>

#include "frame/NoCopy.h"

// What a dialog takes from its 'DLOG' record.
struct DialogTemplate {
  ZEKRect bounds;
  int16_t itemListID;
  std::string title;
};

// The classic item kinds of a 'DITL' record's type byte.
enum DialogItemKind : uint8_t {
  kUserItemKind = 0,
  kButtonItemKind = 4,
  kCheckBoxItemKind = 5,
  kRadioItemKind = 6,
  kControlItemKind = 7,
  kStaticTextItemKind = 8,
  kEditTextItemKind = 16,
  kIconItemKind = 32,
  kPictureItemKind = 64,
};

// One record of a 'DITL', copied out of the resource: building an item runs plug-in code.
struct DialogItemRecord {
  ZEKRect bounds;
  uint8_t kind;  // bits 0-6 of the type byte
  bool disabled;
  std::vector<uint8_t> data;
};

// The records of a 'DITL' in order, up to the first one that runs past the end, and the count the
// list claims.
struct DialogItemRecords {
  int32_t count = 0;
  std::vector<DialogItemRecord> records;
};

// What a control item takes from its 'CNTL' record.
struct ControlTemplate {
  int16_t value;
  int16_t minimum;
  int16_t maximum;
  int16_t procID;
  std::string title;
};

// Parses 'DLOG' bytes: nothing when the fixed part or the title's length byte is cut off; a title
// longer than the data keeps the bytes there are.
std::optional<DialogTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size);
// The item count of 'DITL' bytes; 0 when the count is cut off or negative.
int32_t CountDialogItems(const unsigned char* data, std::size_t size);
// The records of 'DITL' bytes; the final pad byte may be missing.
DialogItemRecords ParseDialogItems(const unsigned char* data, std::size_t size);

// Parses 'CNTL' bytes: nothing under 23 bytes; the title keeps the bytes there are.
std::optional<ControlTemplate> ParseControlTemplate(const unsigned char* data, std::size_t size);
// The 'CNTL' of the ID, searched down the chain; nothing when it is missing or cut. An empty handle
// throws 'Parm'.
std::optional<ControlTemplate> LoadControlTemplate(int16_t id);

// A dialog's 'DLOG' and 'DITL' resources of the current resource file, released when the holder
// ends. A resource ID outside 16 bits counts as missing.
class DialogResources : public Tessel::NoCopy {
 public:
  DialogResources() = default;
  ~DialogResources() { Release(); }

  // 0, or the type of the missing resource ('DLOG', 'DITL'), with its ID in missingID. An empty
  // handle throws 'Parm'.
  KXErr Load(int32_t dialogID, int32_t& missingID);
  void Release();

  const DialogTemplate& Template() const { return template_; }
  int32_t ItemCount() const { return items_.count; }
  const DialogItemRecords& Items() const { return items_; }

 private:
  Handle dialog_ = nullptr;
  Handle itemList_ = nullptr;
  DialogTemplate template_{};
  DialogItemRecords items_;
};
