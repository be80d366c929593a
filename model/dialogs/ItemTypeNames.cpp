/*
 * Tells whether a type name belongs to a fixed set of built-in item kinds, by searching a constant
 * table from front to back.
 */
#include "model/dialogs/ItemTypeNames.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ZEKItemType {
namespace {

// The count must match the names: with fewer names than stated, the remaining entries would be
// null and reach strcmp, while more would not compile.
constexpr std::array<const char*, 36> kBuiltInList = {
    "ZEK Dial Type",
    kFrame,
    kItemGroup,
    "ZEK Tabbed Menu Type",
    kListBox,
    kHierarchyListBox,
    "ZEK Picture Check Box Button Type",
    "ZEK Picture Radio Button Type",
    "ZEK Picture Static Type",
    "ZEK Popup Control Type",
    "ZEK Popup Control Button Type",
    "ZEK Popup Spin Edit Control Type",
    "ZEK Popup List Type",
    "ZEK Popup Menu Type",
    "ZEK Resize Type",
    "ZEK Scrollbar Type",
    "ZEK Scrolling Popup List Type",
    "ZEK Slider Type",
    "ZEK Spin Edit Type",
    "ZEK Spin Edit Popup Type",
    "ZEK Spin Edit Scrolling Popup Type",
    "ZEK Text Check Box Type",
    kTextEdit,
    kReadOnlyTextEdit,
    kTextEditMultiLine,
    "ZEK Text Edit Multi Line Read-only Type",
    "ZEK Text Edit Popup Type",
    "ZEK Text Edit Scrolling Popup Type",
    "ZEK Text Push Button Type",
    "ZEK Text Radio Button Type",
    kTextStatic,
    "ZEK Text Static Multi Line Type",
    "ZEK User Type",
    kPasswordTextEdit,
    "ZEK Progress Bar Type",
    "ZEK Chasing Arrows Type",
};

}  // namespace

bool IsInBuiltInList(const char* typeName) {
  if (typeName == nullptr) return false;
  // Compares the characters, not the pointers, since a caller's name may be a separate copy. The
  // whole name must match, case included.
  return std::any_of(kBuiltInList.begin(), kBuiltInList.end(),
                     [typeName](const char* name) { return std::strcmp(name, typeName) == 0; });
}

}  // namespace ZEKItemType
