/*
 * Builds the whole message in the constructor, so what() only returns a stored pointer.
 */
#include "toolkit/core/ryx_InvalidID.h"

namespace RYX {

InvalidID::InvalidID(ID key)
    : std::invalid_argument("Invalid ID"),
      key_(key),
      text_(std::make_shared<const std::string>(std::string("Invalid ID: ") + key.GetText())) {}

}  // namespace RYX
