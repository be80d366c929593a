// The popups client's "Popups" dialog, played as a user would: choices from the units popup list,
// the shapes menu three levels deep and the size popup, a spin arrow held on the virtual clock,
// the popup control's slider moved and escaped, the note copied through its context menu, and
// the change-language dialog, in which Japanese is chosen. The client prints the notifiers its
// items heard, and the items and the language code when the run ends; the session prints every
// menu the user was shown.
#pragma once

// Prints the session's transcript and writes out/popups-open.png, out/popups-changed.png and,
// while a menu is shown, out/popups-menu.png. False when the run ended with the wrong item or
// before its last step, a picture was not written, the host saw an imbalance or a stand-in object
// outlived the shutdown.
bool RunPopupsSessions(const char* dialogManagerPath, const char* popupsClientPath);
