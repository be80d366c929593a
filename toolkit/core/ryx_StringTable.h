#pragma once

#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

// The process-wide texts the toolkit shows to users, under their keys; the host side localises
// them and fills the table at start-up.
class StringTable {
 public:
  // Stores a copy of text under key, replacing an earlier one.
  static void SetString(ID key, const WideString& text);
  // Copies the text under key into text; throws InvalidID for a key without one.
  static void GetString(ID key, WideString& text);
  static bool HasString(ID key);
};

}  // namespace RYX
