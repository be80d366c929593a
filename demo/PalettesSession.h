// The palettes client's five palettes, grouped as a user would: B's and C's tabs dragged onto A,
// D's tab dragged into the bottom band of A's group so that it docks below, a click and a double
// click on C's tab and the palette menu button opened. The client prints the notifiers its
// palettes heard, saves every palette's group name and position code, recreates the palettes and
// restores the layout, printing the codes.
#pragma once

// Prints the session's transcript and writes out/palettes-grouped.png and
// out/palettes-restored.png, each the screen area the palettes cover. False when a step failed,
// a picture was not written, the host saw an imbalance or a stand-in object outlived the
// shutdown.
bool RunPalettesSessions(const char* dialogManagerPath, const char* palettesClientPath);
