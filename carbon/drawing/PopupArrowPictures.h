#pragma once

// The theme pictures of the popup arrows and the flyout button, our own 'PNGI' resources under
// the names the theme gives them: one-colour shapes whose colour tells the kind, height, theme and
// state apart. Each one the current resource file lacks is added to it whenever the context
// starts.
void AddMissingPopupArrowPictures();
