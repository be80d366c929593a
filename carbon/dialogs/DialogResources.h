#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// Parses 'DLOG' bytes: nothing when the fixed part or the title's length byte is cut off; a title
// longer than the data keeps the bytes there are.
std::optional<DialogTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size);
// The item count of 'DITL' bytes; 0 when the count is cut off or negative.
int32_t CountDialogItems(const unsigned char* data, std::size_t size);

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
  int32_t ItemCount() const { return itemCount_; }

 private:
  Handle dialog_ = nullptr;
  Handle items_ = nullptr;
  DialogTemplate template_{};
  int32_t itemCount_ = 0;
};
