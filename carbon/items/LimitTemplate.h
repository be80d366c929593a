#pragma once

#include "frame/ZEKString.h"

// An out-of-range message from its template: the first "%s" receives the minimum text, the
// second the maximum text; every other character, '%' included, stays as it is. Each limit text
// is cut to 255 bytes and the template so that all three hold at most 256 characters together
// (to nothing when not one would remain); cuts never split a character.
ZEKString FillLimitTemplate(const ZEKString& pattern, const ZEKString& minimum,
                            const ZEKString& maximum);
