/*
 * Keeps the texts in one map, built on first use, that the three operations share.
 */
#include "toolkit/core/ryx_StringTable.h"

#include <map>

#include "toolkit/core/ryx_InvalidID.h"

namespace RYX {
namespace {

std::map<ID, WideString>& Strings() {
  static std::map<ID, WideString> strings;
  return strings;
}

}  // namespace

void StringTable::SetString(ID key, const WideString& text) {
  Strings().insert_or_assign(key, text);
}

void StringTable::GetString(ID key, WideString& text) {
  const auto found = Strings().find(key);
  // Throws before the assignment, so the caller's text keeps its old value when the key is
  // missing.
  if (found == Strings().end()) throw InvalidID(key);
  text = found->second;
}

bool StringTable::HasString(ID key) {
  return Strings().contains(key);
}

}  // namespace RYX
