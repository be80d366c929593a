// A document window of the system's own toolkit, built in-process and played from scripted input.
#pragma once

// Builds the window (a pane holding a check box and two push buttons, one the default), writes
// out/ryx-window.png, clicks the check box and the default button, presses Tab and destroys the
// window, printing every toolkit event the window's listeners saw: its kind, its target's title
// and the check box's value. False when the picture was not written, the platform saw misuse or
// a toolkit object or handler outlived the window.
bool RunToolkitWindowSession();
