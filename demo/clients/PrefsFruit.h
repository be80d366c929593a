/* The preferences client's "Choose a fruit" dialog: a list box it fills with ten fruits through
   the list and entry suites, whose notifiers, selection and result it prints. */
#pragma once

#include <kx/kx_abi.h>

/* The suites the dialog uses, all of them or none; given back by ReleaseFruitSuites. */
KXErr AcquireFruitSuites(const KXBasicSuite* basic);
void ReleaseFruitSuites(const KXBasicSuite* basic);

/* Runs the dialog modally for the plug-in and prints how it ended. */
KXErr RunFruit(KXPluginRef self);
