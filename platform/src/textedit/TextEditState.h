// The world's TextEdit records, by the handle clients hold, and TextEdit's private scrap.
#pragma once

#include <map>
#include <string>

namespace textedit {

class TextEditRecord;

struct TextEditState {
  std::map<const void*, TextEditRecord*> records;  // disposed ones stay while tombstones are kept
  std::string scrap;                               // 'TEXT' bytes
};

}  // namespace textedit
