#pragma once

#include <cstdint>

namespace RYX {

// The number of a toolkit event; 0 is never dispatched.
using EventKind = uint32_t;

// In a namespace of their own: several names are Carbon event kinds too, with other numbers.
namespace Kind {

inline constexpr EventKind MouseDown = 1;     // button pressed inside the item
inline constexpr EventKind MouseUp = 2;       // button released inside the item
inline constexpr EventKind MouseExited = 4;   // left the item's tracking area
inline constexpr EventKind Action = 5;        // a press, a commit, a selection
inline constexpr EventKind KeyTyped = 7;      // a key typed into a text control
inline constexpr EventKind MouseMoved = 9;    // moved inside a scrolling view
inline constexpr EventKind UserChanged = 11;  // the user changed a value
inline constexpr EventKind TextChanged = 12;  // the text changed
inline constexpr EventKind SelectionChanged = 20;
inline constexpr EventKind RowActivated = 21;  // one per selected row
inline constexpr EventKind RowDoubleClicked = 22;
inline constexpr EventKind Scrolled = 30;
inline constexpr EventKind ContextualMenu = 31;
inline constexpr EventKind TabSwitched = 32;    // after the page switch
inline constexpr EventKind TabClicked = 33;     // consumed means the click is taken
inline constexpr EventKind ValueTracking = 34;  // changing while the user tracks
inline constexpr EventKind MouseEntered = 35;   // entered the item's tracking area
inline constexpr EventKind Destroy = 40;        // the object is being destroyed
inline constexpr EventKind PicturePressed = 50;
inline constexpr EventKind DrawImage = 60;     // draw one image of an image list
inline constexpr EventKind WindowClose = 100;  // close requested; already hidden
inline constexpr EventKind WindowResized = 101;
inline constexpr EventKind WindowMoved = 102;  // moved by the user
inline constexpr EventKind FocusAcquired = 200;
inline constexpr EventKind RowExpanded = 300;
inline constexpr EventKind RowCollapsed = 301;
inline constexpr EventKind RowRemoved = 302;
inline constexpr EventKind DrawContent = 65535;  // draw a scrolling view's content

}  // namespace Kind
}  // namespace RYX
