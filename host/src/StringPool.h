// Interned strings: equal bytes give the identical pointer for the pool's whole life.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace kxhost {

class StringPool {
 public:
  const char* Intern(std::string_view text) { return strings_.emplace(text).first->c_str(); }

 private:
  std::unordered_set<std::string> strings_;  // nodes never move
};

}  // namespace kxhost
