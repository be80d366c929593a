// Collections of tagged items, and the theme collection GetTheme fills.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "appearance/AppearanceState.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/Appearance.h"
#include "mac/Collections.h"
#include "mac/MacErrors.h"

// Keeps its items in one flat list, where several may share a tag. DropPayload empties the list
// while the object itself remains.
struct OpaqueCollection final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Collection;

  struct Item {
    CollectionTag tag;
    std::vector<UInt8> data;
  };

  OpaqueCollection() : Object(kKind) {}
  void DropPayload() override { items.clear(); }

  std::vector<Item> items;
};

namespace {

std::vector<UInt8> PascalString(std::string_view text) {
  // The length goes first in a single byte, so the text must not exceed 255 characters; "Blue"
  // gives 4 and then its four letters.
  std::vector<UInt8> bytes{static_cast<UInt8>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

}  // namespace

Collection NewCollection() {
  return core::AddRecord(std::make_unique<OpaqueCollection>());
}

void DisposeCollection(Collection c) {
  const sim::ObjectKind kinds[] = {OpaqueCollection::kKind};
  // A reference that Verify rejects comes back null, and nothing is disposed.
  if (core::Object* collection =
          core::Verify(c, kinds, "DisposeCollection", core::kDoubleDispose)) {
    core::DisposeRecord(*collection);
  }
}

OSErr GetTaggedCollectionItem(Collection c, CollectionTag tag, SInt32 whichItem, SInt32* itemSize,
                              void* itemData) {
  const OpaqueCollection* collection =
      core::VerifyAs<OpaqueCollection>(c, "GetTaggedCollectionItem");
  if (collection == nullptr) return paramErr;
  SInt32 index = 0;
  const auto item = std::find_if(collection->items.begin(), collection->items.end(),
                                 [&](const OpaqueCollection::Item& candidate) {
                                   // The count goes up only on a matching tag, so whichItem starts
                                   // at 1 among items with that tag: with tags A, B, A, item 2 of
                                   // A is the third element. Zero or a negative number finds
                                   // nothing.
                                   return candidate.tag == tag && ++index == whichItem;
                                 });
  if (item == collection->items.end()) return collectionItemNotFoundErr;
  const auto size = static_cast<SInt32>(item->data.size());
  if (itemData != nullptr) {
    // On input *itemSize is the room in the buffer: for an item of 5 bytes, 3 copies three, 9
    // copies five and a negative value copies none. With a null itemSize the whole item is copied,
    // so the buffer must hold it.
    const SInt32 room = itemSize == nullptr ? size : std::clamp<SInt32>(*itemSize, 0, size);
    std::memcpy(itemData, item->data.data(), static_cast<std::size_t>(room));
  }
  // Gives the full size even when less was copied, so a caller can ask with a null itemData and
  // then fetch. It has to follow the copy, which still needs the old value.
  if (itemSize != nullptr) *itemSize = size;
  return noErr;
}

OSStatus GetTheme(Collection ioCollection) {
  OpaqueCollection* collection = core::VerifyAs<OpaqueCollection>(ioCollection, "GetTheme");
  if (collection == nullptr) return paramErr;
  const sim::Appearance appearance = appearance::CurrentAppearance();
  if (appearance == sim::Appearance::Unavailable) return appearanceProcessNotRegisteredErr;
  // The assignment replaces whatever the collection held, leaving the variant name as its only
  // item.
  collection->items = {{kThemeVariantNameTag,
                        PascalString(appearance == sim::Appearance::Blue ? "Blue" : "Graphite")}};
  return noErr;
}
