// Dictionaries: key-value pairs in the order they were added, retained and released through the
// dictionary's callbacks; keys are the same by the key callbacks' equal, else by identity.
// Releasing the dictionary releases what it holds.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cf/CFObject.h"
#include "cf/ContainerValues.h"
#include "core/Records.h"
#include "core/Verify.h"

// The last slot, the hash callback, stays null because Find walks the entries and compares keys
// instead of hashing them.
const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks{
    0, cf::RetainValue, cf::ReleaseValue, nullptr, cf::EqualValues, nullptr};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks{
    0, cf::RetainValue, cf::ReleaseValue, nullptr, cf::EqualValues};

// Entries sit in a plain vector, so lookups are linear. CFDictionarySetValue searches before it
// adds, and each entry owns one hold on its key and one on its value.
struct OpaqueCFDictionary final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFDictionary;

  using Entry = std::pair<const void*, const void*>;

  OpaqueCFDictionary(const CFDictionaryKeyCallBacks& keys, const CFDictionaryValueCallBacks& values)
      : CFObject(kKind), keyCallbacks(keys), valueCallbacks(values) {}

  void DropPayload() override {
    // Taken out first: releasing a value may release another container's last holder.
    const std::vector<Entry> held = std::move(entries);
    // The entries are gone before the first callback runs, so a callback that reaches back here
    // finds no pair that is half released.
    entries.clear();
    for (const auto& [key, value] : held) {
      cf::LetGo(keyCallbacks, key);
      cf::LetGo(valueCallbacks, value);
    }
  }
  std::string Summary() const override { return std::to_string(entries.size()) + " pairs"; }

  // The stored key is passed first and the sought key second, which matters to an equal callback
  // that is not symmetric. The iterator is good only until entries next changes.
  std::vector<Entry>::iterator Find(const void* key) {
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
      return keyCallbacks.equal != nullptr ? keyCallbacks.equal(entry.first, key) != 0
                                           : entry.first == key;
    });
  }

  CFDictionaryKeyCallBacks keyCallbacks;
  CFDictionaryValueCallBacks valueCallbacks;
  std::vector<Entry> entries;
};

namespace {

OpaqueCFDictionary* VerifyDictionary(const void* dictionary, const char* api) {
  return core::VerifyAs<OpaqueCFDictionary>(dictionary, api);
}

}  // namespace

// The capacity is ignored: the dictionary grows as pairs are added.
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex /*capacity*/,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks) {
  if (!cf::AllocatorIsDefault(allocator, "CFDictionaryCreateMutable")) return nullptr;
  return core::AddRecord(std::make_unique<OpaqueCFDictionary>(cf::CallbacksOf(keyCallBacks),
                                                              cf::CallbacksOf(valueCallBacks)));
}

CFIndex CFDictionaryGetCount(CFDictionaryRef theDict) {
  OpaqueCFDictionary* dictionary = VerifyDictionary(theDict, "CFDictionaryGetCount");
  return dictionary == nullptr ? 0 : static_cast<CFIndex>(dictionary->entries.size());
}

// The value is lent without a retain. Null means that no key matched or that the reference failed
// verification.
const void* CFDictionaryGetValue(CFDictionaryRef theDict, const void* key) {
  OpaqueCFDictionary* dictionary = VerifyDictionary(theDict, "CFDictionaryGetValue");
  if (dictionary == nullptr) return nullptr;
  const auto found = dictionary->Find(key);
  return found == dictionary->entries.end() ? nullptr : found->second;
}

void CFDictionarySetValue(CFMutableDictionaryRef theDict, const void* key, const void* value) {
  OpaqueCFDictionary* dictionary = VerifyDictionary(theDict, "CFDictionarySetValue");
  // The new value is held before the old one is let go. If the same object is set again and only
  // this dictionary holds it, its count goes 1, 2, 1; releasing first would take it to 0 and leave
  // a dead pointer in the entry.
  if (dictionary == nullptr || !cf::Hold(dictionary->valueCallbacks, value)) return;
  const auto found = dictionary->Find(key);
  if (found != dictionary->entries.end()) {
    // The entry already has the new value when the old one's release callback runs. The stored key
    // stays, the caller's key is not held, and the pair keeps its place in the order.
    const void* replaced = std::exchange(found->second, value);
    cf::LetGo(dictionary->valueCallbacks, replaced);
    return;
  }
  if (!cf::Hold(dictionary->keyCallbacks, key)) {
    // The value was held above but will not be stored, so its hold has to be undone here or it
    // would leak.
    cf::LetGo(dictionary->valueCallbacks, value);
    return;
  }
  // From here the entry owns both holds, which DropPayload gives back.
  dictionary->entries.emplace_back(key, value);
}
