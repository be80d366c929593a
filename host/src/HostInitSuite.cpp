/*
 * Provides the entries behind the Host Init Suite and builds one table for each of its three
 * versions. The entries read core.hostInit and core.indexedStrings through CheckedEntry, and the
 * callback pointers they give out are chosen by HostCallbacks, with null for a withheld one. All
 * versions share one full list of entries, and Filled blanks the tail that an older version does
 * not have. The order of that list is therefore part of the interface.
 */
#include "HostInitSuite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include "HostCallbacks.h"
#include "HostCore.h"

namespace kxhost {

namespace {

// Guards the numbers written out below. A slot added to the struct alone would still compile, with
// kEveryEntry holding null there.
static_assert(HostInitSuite::kSlots == 9);

KXErr GetHostPortProcs(ZEKHostPortProcs* procs, uint8_t /*flag*/) {
  return CheckedEntry(HostCall::kGetHostPortProcs, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!procs) return kErrArgument;
    *procs = HostCallbacks::PortProcs(core.hostInit);
    return KXErr{0};
  });
}

KXErr GetHostString(char* buffer, int32_t size) {
  return CheckedEntry(HostCall::kGetHostString, nullptr, kErrPlugin, [&](HostCore& core) {
    // Size counts the terminator here. Refusing sizes below 1 also keeps capacity - 1 from
    // wrapping around in the terminated branch.
    if (!buffer || size <= 0) return kErrArgument;
    const std::string& text = core.hostInit.hostString;
    auto capacity = static_cast<std::size_t>(size);
    // With the text "abcdef" and size 4, this branch writes "abcd" and the other writes "abc" and
    // a terminator. With size 8, this one writes "abcdefxx", so no terminator appears anywhere in
    // the buffer.
    if (core.hostInit.unterminatedHostString) {
      std::size_t copied = std::min(text.size(), capacity);
      std::memcpy(buffer, text.data(), copied);
      std::memset(buffer + copied, 'x', capacity - copied);
    } else {
      std::size_t copied = std::min(text.size(), capacity - 1);
      std::memcpy(buffer, text.data(), copied);
      buffer[copied] = '\0';
    }
    return KXErr{0};
  });
}

KXErr GetHostRecord(ZEKHostRecord* record) {
  return CheckedEntry(HostCall::kGetHostRecord, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!record) return kErrArgument;
    *record = HostCallbacks::HostRecord(core.hostInit);
    return KXErr{0};
  });
}

KXErr GetOptions(uint32_t* options) {
  return CheckedEntry(HostCall::kGetOptions, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!options) return kErrArgument;
    *options = core.hostInit.options;
    return KXErr{0};
  });
}

KXErr GetScreenRectProc(ZEKScreenRectProc* proc) {
  return CheckedEntry(HostCall::kGetScreenRectProc, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!proc) return kErrArgument;
    *proc = HostCallbacks::ScreenRect(core.hostInit);
    return KXErr{0};
  });
}

// Returns the pointer itself and has no error word, so a withheld callback, an injected failure
// and a missing host all look the same to the caller: null.
ZEKWindowLayerProc GetWindowLayerProc() {
  return CheckedEntry(HostCall::kGetWindowLayerProc, nullptr, ZEKWindowLayerProc{nullptr},
                      [](HostCore& core) { return HostCallbacks::WindowLayer(core.hostInit); });
}

KXErr GetHostEventProc(ZEKHostEventProc* proc) {
  return CheckedEntry(HostCall::kGetHostEventProc, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!proc) return kErrArgument;
    *proc = HostCallbacks::HostEvent(core.hostInit);
    return KXErr{0};
  });
}

// Copies at most capacity units of the text and a terminator after them.
template <typename Unit>
uint8_t CopyTerminated(const std::basic_string<Unit>& text, Unit* buffer, std::size_t capacity) {
  // The terminator is not part of capacity, so the buffer needs capacity + 1 units: "abcdef" with
  // capacity 3 writes four. An empty text still writes the terminator and returns 1, which tells
  // it from a missing string.
  std::size_t copied = std::min(text.size(), capacity);
  std::copy_n(text.data(), copied, buffer);
  buffer[copied] = Unit{0};
  return 1;
}

uint8_t GetIndexString(int32_t listID, int32_t index, char* buffer, int32_t max) {
  return CheckedEntry(HostCall::kGetIndexString, nullptr, uint8_t{0}, [&](HostCore& core) {
    if (!buffer || max < 0) return uint8_t{0};
    std::optional<std::string> text = core.indexedStrings.Text8(listID, index);
    // A string that is not found answers 0 and leaves the buffer untouched. A max of 0 is accepted
    // and writes the terminator alone.
    return text ? CopyTerminated(*text, buffer, static_cast<std::size_t>(max)) : uint8_t{0};
  });
}

// maxBytes counts bytes without the terminator: 511 allows 255 units and the terminator.
uint8_t GetIndexStringUnicode(int32_t listID, int32_t index, ZEKUniChar* buffer, int32_t maxBytes) {
  return CheckedEntry(HostCall::kGetIndexStringUnicode, nullptr, uint8_t{0}, [&](HostCore& core) {
    if (!buffer || maxBytes < 0) return uint8_t{0};
    std::optional<std::u16string> text = core.indexedStrings.Text16(listID, index);
    // Halving rounds down, so a maxBytes of 10 or 11 allows 5 units and the terminator, 12 bytes
    // in all.
    return text ? CopyTerminated(*text, buffer, static_cast<std::size_t>(maxBytes) / 2)
                : uint8_t{0};
  });
}

// Must stay in slot order, with new entries at the end, because each version is a prefix of this
// list.
constexpr ZEKHostInitSuite kEveryEntry = {
    &GetHostPortProcs, &GetHostString,     &GetHostRecord,
    &GetOptions,       &GetScreenRectProc, &GetWindowLayerProc,
    &GetHostEventProc, &GetIndexString,    &GetIndexStringUnicode,
};

// Entries each version fills from slot 0: 5, 8 and 9 for versions 1, 2 and 3.
ZEKHostInitSuite Filled(std::size_t entries) {
  ZEKHostInitSuite table = kEveryEntry;
  auto* slots = reinterpret_cast<unsigned char*>(&table);
  // For 5 entries this clears slots 5 to 8; for 8 it clears only slot 8, GetIndexStringUnicode;
  // for 9 it clears nothing. A count above kSlots would wrap the subtraction.
  std::memset(slots + entries * sizeof(KXProc), 0,
              (HostInitSuite::kSlots - entries) * sizeof(KXProc));
  return table;
}

}  // namespace

const ZEKHostInitSuite& HostInitSuite::Table(int32_t version) {
  // Built on the first call and kept until the program ends, so the address HostCore offers to the
  // registry stays good for every later host.
  static const std::array<ZEKHostInitSuite, 3> tables = {Filled(5), Filled(8), Filled(9)};
  if (version < 1 || version > 3)
    throw std::out_of_range("kxhost: no Host Init Suite v" + std::to_string(version));
  return tables[static_cast<std::size_t>(version - 1)];
}

}  // namespace kxhost
