// TextEdit: a record of styled-less text in a port, edited by keys and the mouse. TEHandle is a
// real handle to a TERec whose public fields clients may write; every call reads them again.
#pragma once

#include "mac/Appearance.h"  // the justification codes teFlushDefault to teFlushLeft
#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

struct TERec;
typedef TERec* TEPtr;
typedef TEPtr* TEHandle;
typedef Handle CharsHandle;
typedef SInt16 CharParameter;

// Called between the samples of TEClick's tracking loop; false stops the click.
typedef Boolean (*TEClickLoopProcPtr)(TEPtr pTE);
typedef struct OpaqueTEClickLoopUPP* TEClickLoopUPP;

// Line starts the record keeps; text past the last is not laid out.
inline constexpr short kTEMaxLines = 16000;

struct TERec {
  Rect destRect;  // where the text is laid out; wrapping follows its width
  Rect viewRect;  // where it is drawn and clipped
  Rect selRect;
  short lineHeight;
  short fontAscent;
  Point selPoint;
  short selStart;  // byte offsets; selStart <= selEnd
  short selEnd;
  short active;
  short just;  // teFlushDefault, teCenter, teFlushRight or teFlushLeft
  short teLength;
  Handle hText;
  UInt32 clickTime;  // tick of the last click, for double clicks
  short clickLoc;    // offset of the last click
  TEClickLoopUPP clickLoop;
  Boolean autoView;  // keep the selection visible by scrolling
  short txFont;
  Style txFace;
  short txMode;
  short txSize;
  GrafPtr inPort;
  short nLines;
  short lineStarts[kTEMaxLines + 1];
};

// The record takes the current port's font, size and face. Can be made to fail (null).
TEHandle TENew(const Rect* destRect, const Rect* viewRect);
void TEDispose(TEHandle hTE);
void TESetText(const void* text, long length, TEHandle hTE);
// The record's own text handle; the caller must not dispose it.
CharsHandle TEGetText(TEHandle hTE);
// Offsets are clamped to 0..teLength and ordered. With auto-view on, the selection is scrolled
// into view.
void TESetSelect(long selStart, long selEnd, TEHandle hTE);
void TECalText(TEHandle hTE);
// Draws the lines that meet rUpdate inside viewRect; an active record inverts its selection.
void TEUpdate(const void* rUpdate, TEHandle hTE);
void TEActivate(TEHandle hTE);
void TEDeactivate(TEHandle hTE);
void TEIdle(TEHandle hTE);
// 9, 13 and bytes 0x20 and up but 0x7F replace the selection; 8 deletes the selection or the
// character before it; 28/29 move by a character, 30/31 by a line. Other bytes are ignored.
void TEKey(CharParameter key, TEHandle hTE);
// Moves destRect by (dh, dv): positive dv shows earlier lines.
void TEScroll(short dh, short dv, TEHandle hTE);
void TEAutoView(Boolean fAuto, TEHandle hTE);
void TESetAlignment(short just, TEHandle hTE);
// The point of the offset's left edge at the bottom of its line, local to the port.
Point TEGetPoint(short offset, TEHandle hTE);
short TEGetOffset(Point pt, TEHandle hTE);
// Tracks the mouse until it is released, calling the click loop between samples.
void TEClick(Point pt, Boolean fExtend, TEHandle h);
void TESetClickLoop(TEClickLoopUPP clikProc, TEHandle hTE);
TEClickLoopUPP NewTEClickLoopUPP(TEClickLoopProcPtr userRoutine);
void DisposeTEClickLoopUPP(TEClickLoopUPP userUPP);

// The private scrap trades 'TEXT' with the clipboard through TEFromScrap and TEToScrap.
void TECut(TEHandle hTE);
void TECopy(TEHandle hTE);
void TEPaste(TEHandle hTE);
void TEDelete(TEHandle hTE);
void TEInsert(const void* text, long length, TEHandle hTE);
OSErr TEFromScrap();
OSErr TEToScrap();
