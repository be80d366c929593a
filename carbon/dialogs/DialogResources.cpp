#include "carbon/dialogs/DialogResources.h"

#include <mac/Resources.h>

#include "carbon/windows/BigEndianCursor.h"
#include "carbon/windows/MacRect.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace {

constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
// Bounds, procID, visible, close box, their fill bytes and the refCon come before the list ID.
constexpr std::size_t kBeforeItemListID = 18 - 8;

bool FitsResourceID(int32_t id) {
  return id >= INT16_MIN && id <= INT16_MAX;
}

// The handle's bytes; an empty handle throws 'Parm'.
template <typename Use>
auto WithBytes(Handle handle, Use use) {
  if (*handle == nullptr) throw Tessel::KXErrException(kErrParameter);
  const Size size = GetHandleSize(handle);
  const SInt8 state = HGetState(handle);
  HLock(handle);
  auto result = use(reinterpret_cast<const unsigned char*>(*handle),
                    static_cast<std::size_t>(size > 0 ? size : 0));
  HSetState(handle, state);
  return result;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size) {
  BigEndianCursor cursor(data, size);
  Rect bounds;
  int16_t itemListID = 0;
  unsigned char title[256];
  if (!cursor.ReadRect(bounds) || !cursor.Skip(kBeforeItemListID) || !cursor.ReadI16(itemListID) ||
      !cursor.ReadPascalString(title)) {
    return std::nullopt;
  }
  return DialogTemplate{ToZEKRect(bounds), itemListID,
                        std::string(reinterpret_cast<const char*>(title + 1), title[0])};
}

int32_t CountDialogItems(const unsigned char* data, std::size_t size) {
  BigEndianCursor cursor(data, size);
  int16_t countMinusOne = -1;
  return cursor.ReadI16(countMinusOne) && countMinusOne >= 0 ? countMinusOne + 1 : 0;
}

KXErr DialogResources::Load(int32_t dialogID, int32_t& missingID) {
  Release();
  missingID = dialogID;
  if (!FitsResourceID(dialogID)) return kx::FourCCErr("DLOG");
  dialog_ = Get1Resource(kDialogType, static_cast<ResID>(dialogID));
  if (dialog_ == nullptr) return kx::FourCCErr("DLOG");
  std::optional<DialogTemplate> parsed = WithBytes(dialog_, ParseDialogTemplate);
  if (!parsed) {
    Release();
    return kx::FourCCErr("DLOG");
  }
  template_ = std::move(*parsed);
  missingID = template_.itemListID;
  items_ = Get1Resource(kItemListType, template_.itemListID);
  if (items_ == nullptr) {
    Release();
    return kx::FourCCErr("DITL");
  }
  itemCount_ = WithBytes(items_, CountDialogItems);
  return kErrNone;
}

void DialogResources::Release() {
  if (items_ != nullptr) ReleaseResource(items_);
  if (dialog_ != nullptr) ReleaseResource(dialog_);
  items_ = nullptr;
  dialog_ = nullptr;
  itemCount_ = 0;
}
