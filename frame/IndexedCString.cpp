/*
 * Fetches one string of a numbered list as a Pascal string and hands it on as a C string, holding
 * the resource file current only around the read.
 */
#include "frame/IndexedCString.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include <mac/Resources.h>

#include "frame/PluginResourceScope.h"
#include "frame/ZEKString.h"

namespace {

constexpr int32_t kMaxResourceID = std::numeric_limits<int16_t>::max();

}  // namespace

void GetIndexedCString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out) {
  out.Clear();
  // The lower bound shuts out -32768, whose absolute value would not fit the short passed below;
  // -32767 still becomes 32767.
  if (listID <= -kMaxResourceID - 1 || listID > kMaxResourceID || index <= 0 ||
      index > kMaxResourceID) {
    return;
  }
  // Reference 0 and negative lists name the dialog manager's own strings.
  if (listID < 0 || plugin == nullptr) plugin = OwnPluginRef();
  listID = std::abs(listID);
  Str255 text{};
  {
    PluginResourceScope scope(plugin);
    GetIndString(text, static_cast<short>(listID), static_cast<short>(index));
  }
  // text[0] holds the length, at most 255, so the 256 zeroed bytes keep a terminator after the
  // copy.
  char copy[sizeof text] = {};
  std::memcpy(copy, text + 1, text[0]);
  out = copy;
}
