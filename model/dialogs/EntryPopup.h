#pragma once

class ZEKPopupDisplay;

// The full-text popup of a list entry, shown through its display's dialog.

// show false hides the popup and answers false. show true sizes the display's dialog to its
// text, moves it over the display's bounds (screen coordinates), runs it and answers whether it
// was clicked. False when the display has no dialog or the dialog no text item.
bool ShowEntryPopup(ZEKPopupDisplay* display, bool show);
void HideEntryPopup(ZEKPopupDisplay* display);
