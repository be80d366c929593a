#pragma once

#include <string>

#include <mac/Scrap.h>

// Checked reads of the clipboard: a failing platform call throws OSStatusException.
ScrapRef GetCurrentScrapChecked();
Size GetScrapFlavorSizeChecked(ScrapFlavorType type);
bool ScrapHasFlavor(ScrapFlavorType type);
// The flavour's bytes as stored; it must be present.
std::string ReadScrapFlavor(ScrapFlavorType type);
