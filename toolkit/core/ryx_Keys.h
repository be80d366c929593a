/*
 * Holds the key list as one macro and declares an accessor function for each row. RYX_KEYS takes
 * the name of another macro and applies it to every row, so the declarations here and the
 * definitions in ryx_Keys.cpp come from the same rows and cannot drift apart. Adding a key
 * therefore takes one new row and nothing else. Each row but the last must end in a backslash,
 * since a row without one cuts the list short there. RYX_KEYS stays defined after this header, so
 * an including file can expand the list again for its own use.
 */
#pragma once

#include "toolkit/core/ryx_ID.h"

// Every key the system defines, each made from exactly its text on its first use, so the keys
// may be used from other static initialisers. Each is one static value, so its address is stable.
#define RYX_KEYS(KEY)                                                                \
  KEY(RectItemBoundsInParent, "Rect_ItemBoundsInParent")                             \
  KEY(RectItemBoundsInWindow, "Rect_ItemBoundsInWindow")                             \
  KEY(RectWindowContentBounds, "Rect_WindowContentBounds")                           \
  KEY(RectWindowFrameBounds, "Rect_WindowFrameBounds")                               \
  KEY(RectScrollingViewViewBounds, "Rect_ScrollingViewViewBounds")                   \
  KEY(TextVisualObjectTitle, "Text_VisualObjectTitle")                               \
  KEY(StyleDocumentWindow, "Style_DocumentWindow")                                   \
  KEY(StyleFloatingWindow, "Style_FloatingWindow")                                   \
  KEY(StyleModalWindow, "Style_ModalWindow")                                         \
  KEY(StyleLargeFont, "Style_LargeFont")                                             \
  KEY(StyleSmallFont, "Style_SmallFont")                                             \
  KEY(StyleBoldFont, "Style_BoldFont")                                               \
  KEY(StyleItalicFont, "Style_ItalicFont")                                           \
  KEY(StyleUnderlineFont, "Style_UnderlineFont")                                     \
  KEY(StyleMonospaceFont, "Style_MonospaceFont")                                     \
  KEY(ScriptRoman, "Script_Roman")                                                   \
  KEY(ScriptJapanese, "Script_Japanese")                                             \
  KEY(ScriptTraditionalChinese, "Script_TraditionalChinese")                         \
  KEY(ScriptSimplifiedChinese, "Script_SimplifiedChinese")                           \
  KEY(ScriptKorean, "Script_Korean")                                                 \
  KEY(ScriptArabic, "Script_Arabic")                                                 \
  KEY(ScriptHebrew, "Script_Hebrew")                                                 \
  KEY(ScriptGreek, "Script_Greek")                                                   \
  KEY(ScriptCyrillic, "Script_Cyrillic")                                             \
  KEY(ScriptEastEurope, "Script_EastEurope")                                         \
  KEY(StyleTextControlReadOnly, "Style_TextControlReadOnly")                         \
  KEY(StyleTextControlSelectable, "Style_TextControlSelectable")                     \
  KEY(StyleTextControlPassword, "Style_TextControlPassword")                         \
  KEY(StyleTextControlMultiLine, "Style_TextControlMultiLine")                       \
  KEY(StyleTextControlHorizontalScrollbar, "Style_TextControlHorizontalScrollbar")   \
  KEY(StyleTextControlVerticalScrollbar, "Style_TextControlVerticalScrollbar")       \
  KEY(StyleTextControlLeftJustify, "Style_TextControlLeftJustify")                   \
  KEY(StyleTextControlCenterJustify, "Style_TextControlCenterJustify")               \
  KEY(StyleTextControlRightJustify, "Style_TextControlRightJustify")                 \
  KEY(StyleHierarchyListBoxShowSelection, "Style_HierarchyListBoxShowSelection")     \
  KEY(StyleHierarchyListBoxSingleSelection, "Style_HierarchyListBoxSingleSelection") \
  KEY(StyleHierarchyListBoxEditLabels, "Style_HierarchyListBoxEditLabels")           \
  KEY(StyleHierarchyListBoxSingleLevelList, "Style_HierarchyListBoxSingleLevelList") \
  KEY(StyleHierarchyListBoxTextImage, "Style_HierarchyListBoxTextImage")             \
  KEY(UnitsNone, "Units_None")                                                       \
  KEY(UnitsPoint, "Units_Point")                                                     \
  KEY(UnitsInch, "Units_Inch")                                                       \
  KEY(UnitsMillimeter, "Units_Millimeter")                                           \
  KEY(UnitsCentimeter, "Units_Centimeter")                                           \
  KEY(UnitsPica, "Units_Pica")                                                       \
  KEY(UnitsPercent, "Units_Percent")                                                 \
  KEY(UnitsDegree, "Units_Degree")                                                   \
  KEY(UnitsQ, "Units_Q")                                                             \
  KEY(UnitsBase16, "Units_Base16")                                                   \
  KEY(UnitsPixel, "Units_Pixel")                                                     \
  KEY(UnitsTime, "Units_Time")                                                       \
  KEY(UnitsDummy, "Units_Dummy")                                                     \
  KEY(EditCut, "Edit_Cut")                                                           \
  KEY(EditCopy, "Edit_Copy")                                                         \
  KEY(EditPaste, "Edit_Paste")                                                       \
  KEY(EditClear, "Edit_Clear")                                                       \
  KEY(ItemUserData, "ZEKItem/UserData")                                              \
  KEY(ItemNotifierData, "ZEKItem/NotifierData")                                      \
  KEY(ItemItemID, "ZEKItem/ItemID")                                                  \
  KEY(DialogUserData, "ZEKDialog/UserData")                                          \
  KEY(DialogNotifierData, "ZEKDialog/NotifierData")                                  \
  KEY(DialogPluginRef, "ZEKDialog/PluginRef")                                        \
  KEY(ListUserData, "ZEKList/UserData")                                              \
  KEY(ListNotifierData, "ZEKList/NotifierData")                                      \
  KEY(ListItemID, "ZEKList/ItemID")                                                  \
  KEY(EntryUserData, "ZEKEntry/UserData")                                            \
  KEY(EntryNotifierData, "ZEKEntry/NotifierData")                                    \
  KEY(EntryItemID, "ZEKEntry/ItemID")                                                \
  KEY(HierarchyListUserData, "ZEKHierarchyList/UserData")                            \
  KEY(HierarchyListNotifierData, "ZEKHierarchyList/NotifierData")                    \
  KEY(HierarchyListItemID, "ZEKHierarchyList/ItemID")                                \
  KEY(ListEntryUserData, "ZEKListEntry/UserData")                                    \
  KEY(ListEntryNotifierData, "ZEKListEntry/NotifierData")                            \
  KEY(ListEntryItemID, "ZEKListEntry/ItemID")

// RYX::Keys::RectItemBoundsInParent() and so on.
namespace RYX::Keys {
// Turns a row into a prototype: the row for UnitsInch becomes const ID& UnitsInch(); and its text
// is dropped. The semicolon belongs to this macro because the rows carry no separators. The first
// argument has to be a valid identifier, while the text is free to hold characters such as the
// slash in "ZEKItem/UserData". Changing only a text leaves callers compiling as before, although
// the key they receive is then made from different text.
#define RYX_DECLARE_KEY(name, text) const ID& name();
// Expanded inside the namespace so that ID is found in the enclosing RYX and the prototypes match
// the definitions. Two rows with the same name would pass here, as a prototype may be repeated,
// but fail in ryx_Keys.cpp as a redefinition. Two rows with the same text compile in both places
// and give two separate static objects, so nothing reports the duplicate.
RYX_KEYS(RYX_DECLARE_KEY)
#undef RYX_DECLARE_KEY
}  // namespace RYX::Keys
