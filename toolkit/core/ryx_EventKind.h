#pragma once

#include <cstdint>

namespace RYX {

// The number of a toolkit event; 0 is never dispatched.
using EventKind = uint32_t;

inline constexpr EventKind kEventMouseDown = 1;     // button pressed inside the item
inline constexpr EventKind kEventMouseUp = 2;       // button released inside the item
inline constexpr EventKind kEventMouseExited = 4;   // left the item's tracking area
inline constexpr EventKind kEventAction = 5;        // a press, a commit, a selection
inline constexpr EventKind kEventKeyTyped = 7;      // a key typed into a text control
inline constexpr EventKind kEventMouseMoved = 9;    // moved inside a scrolling view
inline constexpr EventKind kEventUserChanged = 11;  // the user changed a value
inline constexpr EventKind kEventTextChanged = 12;  // the text changed
inline constexpr EventKind kEventSelectionChanged = 20;
inline constexpr EventKind kEventRowActivated = 21;  // one per selected row
inline constexpr EventKind kEventRowDoubleClicked = 22;
inline constexpr EventKind kEventScrolled = 30;
inline constexpr EventKind kEventContextualMenu = 31;
inline constexpr EventKind kEventTabSwitched = 32;    // after the page switch
inline constexpr EventKind kEventTabClicked = 33;     // consumed means the click is taken
inline constexpr EventKind kEventValueTracking = 34;  // changing while the user tracks
inline constexpr EventKind kEventMouseEntered = 35;   // entered the item's tracking area
inline constexpr EventKind kEventDestroy = 40;        // the object is being destroyed
inline constexpr EventKind kEventPicturePressed = 50;
inline constexpr EventKind kEventDrawImage = 60;     // draw one image of an image list
inline constexpr EventKind kEventWindowClose = 100;  // close requested; already hidden
inline constexpr EventKind kEventWindowResized = 101;
inline constexpr EventKind kEventWindowMoved = 102;  // moved by the user
inline constexpr EventKind kEventFocusAcquired = 200;
inline constexpr EventKind kEventRowExpanded = 300;
inline constexpr EventKind kEventRowCollapsed = 301;
inline constexpr EventKind kEventRowRemoved = 302;
inline constexpr EventKind kEventDrawContent = 65535;  // draw a scrolling view's content

}  // namespace RYX
