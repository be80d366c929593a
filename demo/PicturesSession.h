// The pictures client's "Pictures" dialog, played as a user would: a click on the second picture
// radio button, a drag of the dial and of the slider, and a click on the picture check box; the
// client prints the notifiers its items heard with their values, and the values when the run
// ends.
#pragma once

// Prints the session's transcript and writes out/pictures-open.png and out/pictures-changed.png.
// False when the run ended with the wrong item or before its last step, a picture was not
// written, the host saw an imbalance or a stand-in object outlived the shutdown.
bool RunPicturesSessions(const char* dialogManagerPath, const char* picturesClientPath);
