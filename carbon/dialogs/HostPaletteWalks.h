#pragma once

// The host hides and shows the palettes as a whole: its palette toggle, and its suspension of
// the application. Each walks the dialog windows in window order, taking the next dialog before
// it changes the current one. Modal dialogs and the host's own window take no part; with the
// variant, neither do styles 7 and 12.

// Every palette hidden by the host (by the toggle or for a suspension) that is still hidden is
// shown again, back to front, and loses both hidden marks. Whether one was shown.
bool ShowPalettesHiddenByHost(bool variant);
// Every visible palette is marked hidden by the host and hidden, front to back.
void HidePalettesByHost(bool variant);
// Every visible palette but the popups is marked hidden for the suspension and by the host and
// hidden, back to front.
void HidePalettesForSuspension();
