// A modal dialog run three times from scripted input, printing what its plug-in was told.
#pragma once

#include <kx/kx_abi.h>
#include <kxhost/Host.h>

// Runs a style-0 dialog with a few push buttons whose track procedures note clicks: one session
// of clicks (the last button clicked ends the run with its ID), one ended by Return (the default
// button) and one by Escape (the cancel button). Prints each session's notifier transcript and
// result; false when a result was not the expected item.
bool RunModalSession(kxhost::Host& host);
