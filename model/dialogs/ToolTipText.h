#pragma once

#include "frame/ZEKString.h"

// A tip's text reads better with a space at either end: one is added at each end that has no
// white space. An empty text stays empty.
inline void PadToolTipText(ZEKString& text) {
  if (text.IsEmpty()) return;
  if (!text.IsSpaceAt(0)) text.InsertChars(0, 1, ' ');
  if (!text.IsSpaceAt(text.Length() - 1)) text.InsertChars(text.Length(), 1, ' ');
}
