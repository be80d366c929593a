#include "carbon/items/OwnContextMenuResource.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include <kx/kx_abi.h>

#include "carbon/drawing/OwnResourceFile.h"
#include "carbon/items/MacTextEdit.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"

namespace {

constexpr ResType kMenuType = kx::FourCC("MENU");
constexpr auto kMenuID = static_cast<int16_t>(-MacTextEdit::kContextMenuID);
// The English texts; the shown ones come from the edit string list when the menu opens.
constexpr std::string_view kItemTexts[] = {"Cut", "Copy", "Paste", "Clear"};

void PutWord(std::vector<uint8_t>& bytes, int32_t value) {
  bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  bytes.push_back(static_cast<uint8_t>(value & 0xFF));
}

void PutText(std::vector<uint8_t>& bytes, std::string_view text) {
  bytes.push_back(static_cast<uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// 'MENU': id, width and height (worked out when shown), the standard definition, a filler, every
// item and the title enabled, an empty title; each item's text, then no icon, key, mark or
// style; an empty text closes the list.
std::vector<uint8_t> ContextMenuBytes() {
  std::vector<uint8_t> bytes;
  for (const int32_t word : {int32_t{kMenuID}, 0, 0, 0, 0, 0xFFFF, 0xFFFF})
    PutWord(bytes, word);
  PutText(bytes, "");
  for (const std::string_view text : kItemTexts) {
    PutText(bytes, text);
    bytes.insert(bytes.end(), 4, 0);
  }
  bytes.push_back(0);
  return bytes;
}

class OwnContextMenuListener final : public ZEKContextListener {
 public:
  OwnContextMenuListener() : ZEKContextListener(Rank::Platform) {}

  KXErr OnContextStart(ZEKContext& context) override {
    const PluginResourceScope ownResources(context.GetPluginRef());
    AddMissingContextMenuResource();
    return 0;
  }
};

OwnContextMenuListener gOwnContextMenuListener;

}  // namespace

void AddMissingContextMenuResource() {
  if (!IsInCurrentFile(kMenuType, kMenuID))
    AddResourceBytes(kMenuType, kMenuID, ContextMenuBytes());
}
