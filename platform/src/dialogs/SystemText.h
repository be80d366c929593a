// The dialogs' length-prefixed and resource texts, which are in the system encoding, as UTF-8
// for the logs.
#pragma once

#include <string>
#include <string_view>

#include "mac/MacTypes.h"

namespace dialogs {

std::string UTF8OfSystemText(std::string_view bytes);
// Empty for null.
std::string UTF8OfPascal(ConstStr255Param text);

}  // namespace dialogs
