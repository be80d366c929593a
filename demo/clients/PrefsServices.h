/* The preferences client's "Services" run: everyday services it asks of the dialog manager
   without a dialog of its own, one step per "ZEK Demo" selector, through "ZEK Basic Suite" 8 and
   "ZEK Window Suite" 1. */
#pragma once

#include <kx/kx_abi.h>

/* Acquires the run's suites, both or none; the host's code on a failure. */
KXErr AcquireServicesSuites(const KXBasicSuite* basic);

/* Gives them back. */
void ReleaseServicesSuites(const KXBasicSuite* basic);

/* Whether the selector names a step of the run. */
int IsServicesStep(const char* selector);

/* Runs the step the selector names and prints what the suites answered; '!Sui' without the
   suites. */
KXErr RunServicesStep(const char* selector);
