/*
 * Stores strings by list and index, each in the width it was set in, and converts on reading when
 * the other width is asked for. A new object starts with the presets, and later calls to Set, in
 * either width, replace single items.
 */
#include <kxhost/IndexedStrings.h>

#include <encodings/Encodings.h>
#include <mac/Script.h>

#include "StringPresets.h"

namespace kxhost {

namespace {

int32_t SystemScript() {
  // Asked anew for each conversion, so the same stored item can read differently after the system
  // script changes.
  return static_cast<int32_t>(GetScriptManagerVariable(smSysScript));
}

}  // namespace

IndexedStrings::IndexedStrings() {
  LoadPresets();
}

void IndexedStrings::Set(int32_t listID, int32_t index, std::string_view text8) {
  items_[{listID, index}] = std::string(text8);
}

void IndexedStrings::Set(int32_t listID, int32_t index, std::u16string_view text16) {
  items_[{listID, index}] = std::u16string(text16);
}

void IndexedStrings::Remove(int32_t listID, int32_t index) {
  items_.erase({listID, index});
}

void IndexedStrings::RemoveList(int32_t listID) {
  // Keys sort by list and then index, so this range covers exactly one list, negative indexes
  // included.
  items_.erase(items_.lower_bound({listID, INT32_MIN}), items_.upper_bound({listID, INT32_MAX}));
}

void IndexedStrings::Clear() {
  items_.clear();
}

void IndexedStrings::LoadPresets() {
  for (const PresetList& list : PresetLists()) {
    // Emptying the list first drops items set beyond the preset's length. Lists without a preset
    // are kept.
    RemoveList(list.listID);
    int32_t index = 0;
    // Indexes start at 1, because index is raised before use.
    for (std::string_view text : list.strings)
      Set(list.listID, ++index, text);
  }
  LoadUnitNames(UnitNames::kNormal);
}

void IndexedStrings::LoadUnitNames(UnitNames variant) {
  RemoveList(kUnitNamesList);
  int32_t index = 0;
  for (std::string_view line : UnitNameLines(variant))
    Set(kUnitNamesList, ++index, line);
}

const IndexedStrings::Item* IndexedStrings::Find(int32_t listID, int32_t index) const {
  auto it = items_.find({listID, index});
  return it == items_.end() ? nullptr : &it->second;
}

std::optional<std::string> IndexedStrings::Text8(int32_t listID, int32_t index) const {
  const Item* item = Find(listID, index);
  if (!item) return std::nullopt;
  if (const auto* text16 = std::get_if<std::u16string>(item))
    return encodings::Encode(*text16, SystemScript()).bytes;
  return std::get<std::string>(*item);
}

std::optional<std::u16string> IndexedStrings::Text16(int32_t listID, int32_t index) const {
  const Item* item = Find(listID, index);
  if (!item) return std::nullopt;
  if (const auto* text8 = std::get_if<std::string>(item))
    return encodings::Decode(*text8, SystemScript()).text;
  return std::get<std::u16string>(*item);
}

}  // namespace kxhost
