#pragma once

// Names of item kinds, given at creation; each begins "ZEK " and ends " Type".
namespace ZEKItemType {
inline constexpr const char* kFrame = "ZEK Frame Type";
inline constexpr const char* kItemGroup = "ZEK Item Group Type";
inline constexpr const char* kListBox = "ZEK List Box Type";
inline constexpr const char* kHierarchyListBox = "ZEK Hierarchy List Box Type";
inline constexpr const char* kTextEdit = "ZEK Text Edit Type";
inline constexpr const char* kReadOnlyTextEdit = "ZEK Text Edit Read-only Type";
inline constexpr const char* kPasswordTextEdit = "ZEK Password Text Edit Type";
inline constexpr const char* kTextStatic = "ZEK Text Static Type";
inline constexpr const char* kTextEditMultiLine = "ZEK Text Edit Multi Line Type";
inline constexpr const char* kTextPushButton = "ZEK Text Push Button Type";
inline constexpr const char* kTextRadioButton = "ZEK Text Radio Button Type";
inline constexpr const char* kPictureRadioButton = "ZEK Picture Radio Button Type";
inline constexpr const char* kResize = "ZEK Resize Type";
// A plain item that the plug-in's procedures draw and track.
inline constexpr const char* kUser = "ZEK User Type";

// The built-in kinds whose edit flag is never stored (custom kinds, and the few built-in kinds
// outside this list, store it).
bool IsInBuiltInList(const char* typeName);
}  // namespace ZEKItemType
