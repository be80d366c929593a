// What the demo's scripted user does to the windows of the C clients' sessions.
#pragma once

#include <cstddef>

#include <mac/MacWindows.h>
#include <sim/Snapshot.h>

// Key codes the scripted user presses.
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEscapeKey = 0x35;
constexpr UInt16 kTabKey = 0x30;
// The key that types a character given as it is.
constexpr UInt16 kAnyCharacterKey = 0x00;
// A user's pause before each action, and the time a dialog gets to appear and draw.
constexpr UInt32 kUserPause = 200;

// The global point at v, h in the window's content.
Point ContentPoint(WindowRef window, short v, short h);

// Appends a click at the point of the window's content (v, h), with the modifiers, after a user's
// pause, and says so.
void ClickAt(WindowRef window, Point local, const char* what, UInt32 modifiers = 0);

// Appends a drag in the window's content from one point to another after a user's pause, in
// steps that the dialog's idle tracking each sees, and says so.
void DragFrom(WindowRef window, Point from, Point to, const char* what);
// The same between two global points.
void DragAcross(Point from, Point to, const char* what);

// Appends a click on the window's control with that title, after a user's pause, and says so;
// nothing when there is none.
void ClickTitled(WindowRef window, const char* title);

// Appends a press of the named key after a user's pause, and says so.
void PressKey(const char* name, UInt16 key);

// Appends typing the text into the focused item, a key a character, after a user's pause, and
// says so.
void TypeText(const char* text);

// Has the next alert answered with its default button, and says so.
void AnswerNextAlertWithOK();

// Prints the texts of the alerts run from the given index of the log on; the log's new length.
std::size_t PrintAlertsSince(std::size_t first);

// Writes the image to out/<name> and says so, what naming it; false when it was not written.
bool WritePicture(const sim::Image& image, const char* what, const char* name);

// Writes the window's picture to out/<name> and says so; false when it was not written.
bool TakePicture(WindowRef window, const char* name);
