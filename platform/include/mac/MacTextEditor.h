// MLTE: Unicode text objects in a window frame, with object controls, attribute runs, one undo
// and one redo step, a change count and the public scrap. While an object has the focus its own
// handler for 'text' 1 and 2 sits on the window's target, below the clients' handlers.
#pragma once

#include "mac/CarbonEvents.h"
#include "mac/Events.h"
#include "mac/Files.h"
#include "mac/MacTypes.h"
#include "mac/MacWindows.h"
#include "mac/QDOffscreen.h"
#include "mac/QuickDraw.h"

typedef struct OpaqueTXNObject* TXNObject;
typedef UInt32 TXNFrameID;
typedef UInt32 TXNFrameOptions;
typedef UInt32 TXNFrameType;
typedef OSType TXNFileType;
typedef UInt32 TXNPermanentTextEncodingType;
typedef void* TXNObjectRefcon;
typedef OSType TXNDataType;
typedef FourCharCode TXNControlTag;
typedef FourCharCode TXNTypeRunAttributes;
typedef UInt32 TXNTypeRunAttributeSizes;
typedef UInt32 TXNInitOptions;
typedef UInt32 TXNScrollUnit;
typedef UInt32 TXNScrollBarState;
typedef UInt32 TXNBackgroundType;
typedef UInt32 TXNActionKey;
typedef UInt32 TextEncoding;
// 0x7FFFFFFF stands for the end of the text; offsets of 0x80000000 and up read as 0.
typedef UInt32 TXNOffset;

inline constexpr TXNOffset kTXNEndOffset = 0x7FFFFFFF;

// Pointer-sized, so tables of control data line up with the host's.
union TXNControlData {
  UInt32 uValue;
  SInt32 sValue;
  void* pValue;
};
static_assert(sizeof(TXNControlData) == sizeof(void*));

union TXNAttributeData {
  void* dataPtr;
  UInt32 dataValue;
};

struct TXNTypeAttributes {
  TXNTypeRunAttributes tag;
  ByteCount size;
  TXNAttributeData data;
};

struct TXNBackground {
  TXNBackgroundType bgType;
  union {
    RGBColor color;
  } bg;
};

struct TXNMacOSPreferredFontDescription {
  UInt32 fontID;
  Fixed pointSize;
  TextEncoding encoding;
  Style fontStyle;
};

inline constexpr OSStatus kTXNAlreadyInitializedErr = -22012;

// Frame options.
inline constexpr TXNFrameOptions kTXNShowWindowMask = 1u << 0;
inline constexpr TXNFrameOptions kTXNWantVScrollBarMask = 1u << 3;
inline constexpr TXNFrameOptions kTXNReadOnlyMask = 1u << 5;
inline constexpr TXNFrameOptions kTXNNoSelectionMask = 1u << 7;
inline constexpr TXNFrameOptions kTXNSaveStylesAsSTYLResourceMask = 1u << 8;
inline constexpr TXNFrameOptions kOutputTextInUnicodeEncodingMask = 1u << 9;
inline constexpr TXNFrameOptions kTXNAlwaysWrapAtViewEdgeMask = 1u << 11;
inline constexpr TXNFrameOptions kTXNSingleLineOnlyMask = 1u << 14;

inline constexpr TXNFrameType kTXNTextEditStyleFrameType = 1;
inline constexpr TXNFileType kTXNTextensionFile = FourCC("txtn");
inline constexpr TXNPermanentTextEncodingType kTXNUnicodeEncoding = 2;
inline constexpr TXNDataType kTXNUnicodeTextData = FourCC("utxt");
inline constexpr TXNDataType kTXNTextData = FourCC("TEXT");
inline constexpr TXNBackgroundType kTXNBackgroundTypeRGB = 1;
inline constexpr TXNScrollUnit kTXNScrollUnitsInViewRects = 2;
inline constexpr TXNScrollBarState kScrollBarsAlwaysActive = 1;
inline constexpr TXNScrollBarState kScrollBarsSyncWithFocus = 0;

// Object control tags.
inline constexpr TXNControlTag kTXNIOPrivilegesTag = FourCC("iopv");   // 1: read only
inline constexpr TXNControlTag kTXNNoUserIOTag = FourCC("nuio");       // 1: no user input
inline constexpr TXNControlTag kTXNWordWrapStateTag = FourCC("wwrs");  // 1: no automatic wrap
inline constexpr TXNControlTag kTXNJustificationTag = FourCC("just");  // 1 left, 4 centre, 2 right
inline constexpr TXNControlTag kTXNSelectionStateTag = FourCC("slst");
inline constexpr TXNControlTag kTXNInlineStateTag = FourCC("inst");
inline constexpr TXNControlTag kTXNKeyboardSyncStateTag = FourCC("kbsy");
inline constexpr TXNControlTag kTXNUseFontFallBackTag = FourCC("fSub");
inline constexpr TXNControlTag kTXNDrawCaretWhenInactiveTag = FourCC("dcrt");
inline constexpr TXNControlTag kTXNDrawSelectionWhenInactiveTag = FourCC("dsln");

// Attribute run tags.
inline constexpr TXNTypeRunAttributes kTXNQDFontColorAttribute = FourCC("klor");  // 6 bytes
inline constexpr TXNTypeRunAttributes kTXNQDFontNameAttribute = FourCC("fntn");   // Str255
inline constexpr TXNTypeRunAttributes kTXNQDFontSizeAttribute = FourCC("size");   // Fixed
inline constexpr TXNTypeRunAttributes kTXNQDFontStyleAttribute = FourCC("face");  // 1 byte

// Undo action keys: 0 typing, 1 cut, 2 paste, 3 clear; 4 and up are style changes.
inline constexpr TXNActionKey kTXNTypingAction = 0;
inline constexpr TXNActionKey kTXNCutAction = 1;
inline constexpr TXNActionKey kTXNPasteAction = 2;
inline constexpr TXNActionKey kTXNClearAction = 3;
inline constexpr TXNActionKey kTXNChangeFontAction = 4;

TextEncoding CreateTextEncoding(UInt32 encodingBase, UInt32 encodingVariant, UInt32 encodingFormat);

// Process-wide; a second call gives kTXNAlreadyInitializedErr. Can be made to fail.
OSStatus TXNInitTextension(const TXNMacOSPreferredFontDescription* iDefaultFonts,
                           ItemCount iCountDefaultFonts, TXNInitOptions iUsageFlags);
void TXNTerminateTextension();
// Can be made to fail.
OSStatus TXNNewObject(const FSSpec* iFileSpec, WindowRef iWindow, const Rect* iFrame,
                      TXNFrameOptions iFrameOptions, TXNFrameType iFrameType, TXNFileType iFileType,
                      TXNPermanentTextEncodingType iPermanentEncoding, TXNObject* oTXNObject,
                      TXNFrameID* oTXNFrameID, TXNObjectRefcon iRefCon);
void TXNDeleteObject(TXNObject iTXNObject);

// Can be made to fail.
OSStatus TXNSetTXNObjectControls(TXNObject iTXNObject, Boolean iClearAll, ItemCount iControlCount,
                                 const TXNControlTag iControlTags[],
                                 const TXNControlData iControlData[]);
OSStatus TXNGetTXNObjectControls(TXNObject iTXNObject, ItemCount iControlCount,
                                 const TXNControlTag iControlTags[], TXNControlData oControlData[]);
OSStatus TXNSetBackground(TXNObject iTXNObject, const TXNBackground* iBackgroundInfo);
OSStatus TXNSetTypeAttributes(TXNObject iTXNObject, ItemCount iAttrCount,
                              const TXNTypeAttributes iAttributes[], TXNOffset iStartOffset,
                              TXNOffset iEndOffset);
OSStatus TXNSetFontDefaults(TXNObject iTXNObject, ItemCount iCount,
                            const TXNMacOSPreferredFontDescription iFontDefaults[]);

// 'utxt' data is native-order UTF-16; 'TEXT' is 8-bit in the system script. Refused while
// 'iopv' is 1.
OSStatus TXNSetData(TXNObject iTXNObject, TXNDataType iDataType, const void* iDataPtr,
                    ByteCount iDataSize, TXNOffset iStartOffset, TXNOffset iEndOffset);
// A new handle the caller disposes.
OSStatus TXNGetDataEncoded(TXNObject iTXNObject, TXNOffset iStartOffset, TXNOffset iEndOffset,
                           Handle* oDataHandle, TXNDataType iEncoding);
// The text's size in bytes of UTF-16.
ByteCount TXNDataSize(TXNObject iTXNObject);
ItemCount TXNGetChangeCount(TXNObject iTXNObject);

void TXNGetSelection(TXNObject iTXNObject, TXNOffset* oStartOffset, TXNOffset* oEndOffset);
OSStatus TXNSetSelection(TXNObject iTXNObject, TXNOffset iStartOffset, TXNOffset iEndOffset);
void TXNShowSelection(TXNObject iTXNObject, Boolean iShowEnd);
Boolean TXNIsSelectionEmpty(TXNObject iTXNObject);
OSStatus TXNScroll(TXNObject iTXNObject, TXNScrollUnit iVerticalScrollUnit,
                   TXNScrollUnit iHorizontalScrollUnit, SInt32* ioVerticalDelta,
                   SInt32* ioHorizontalDelta);

// Cut and copy put the selection on the object's private scrap; TXNConvertToPublicScrap moves it
// to the clipboard as 'utxt' and 'TEXT'.
OSStatus TXNCut(TXNObject iTXNObject);
OSStatus TXNCopy(TXNObject iTXNObject);
OSStatus TXNPaste(TXNObject iTXNObject);
OSStatus TXNClear(TXNObject iTXNObject);
OSStatus TXNConvertToPublicScrap();
Boolean TXNIsScrapPastable();

Boolean TXNCanUndo(TXNObject iTXNObject, TXNActionKey* oTXNActionKey);
Boolean TXNCanRedo(TXNObject iTXNObject, TXNActionKey* oTXNActionKey);
void TXNUndo(TXNObject iTXNObject);
void TXNRedo(TXNObject iTXNObject);

OSStatus TXNActivate(TXNObject iTXNObject, TXNFrameID iTXNFrameID, TXNScrollBarState iActiveState);
void TXNFocus(TXNObject iTXNObject, Boolean iBecomingFocused);
// Tracks the mouse from the event's point until it is released.
void TXNClick(TXNObject iTXNObject, const EventRecord* iEvent);
void TXNIdle(TXNObject iTXNObject);
// Draws into the window's port, or into the world when it is not null.
void TXNDraw(TXNObject iTXNObject, GWorldPtr iDrawPort);
void TXNSetFrameBounds(TXNObject iTXNObject, SInt32 iTop, SInt32 iLeft, SInt32 iBottom,
                       SInt32 iRight, TXNFrameID iTXNFrameID);
void TXNGetViewRect(TXNObject iTXNObject, Rect* oViewRect);
