// The shared libraries a caller can connect to by name and the functions each exports. A
// connection is the library's entry in the table, so it stays valid for the whole process.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/Arguments.h"
#include "mac/CodeFragments.h"
#include "mac/MacErrors.h"
#include "window/DesktopPort.h"

namespace {

struct ExportedSymbol {
  std::string_view name;
  void* address;
};

// The symbols are a view, so the array behind them must live as long as the library entry; both
// tables here have static storage.
struct SharedLibrary {
  std::string_view name;
  std::span<const ExportedSymbol> symbols;
};

const std::array kInterfaceLibSymbols{
    ExportedSymbol{"GetCWMgrPort", reinterpret_cast<void*>(&GetCWMgrPort)},
};

// Entries are identified by their address in this array, so connections depend on it staying in
// place.
const std::array kLibraries{
    SharedLibrary{"InterfaceLib", kInterfaceLibSymbols},
};

// The first byte is the length and the text follows it: the bytes 3, 'a', 'b', 'c' give "abc". The
// result views the caller's memory and is not a copy.
std::string_view TextOf(const unsigned char* pascal) {
  return {reinterpret_cast<const char*>(pascal + 1), pascal[0]};
}

// Names must match exactly, including case and length.
const SharedLibrary* LibraryNamed(std::string_view name) {
  const auto found =
      std::find_if(kLibraries.begin(), kLibraries.end(),
                   [&](const SharedLibrary& library) { return library.name == name; });
  return found == kLibraries.end() ? nullptr : &*found;
}

// The connection is only compared with the addresses of the table's entries and never
// dereferenced, so a null or stale value simply finds nothing.
const SharedLibrary* LibraryOf(CFragConnectionID connection) {
  for (const SharedLibrary& library : kLibraries) {
    if (reinterpret_cast<const void*>(&library) == connection) return &library;
  }
  return nullptr;
}

}  // namespace

OSErr GetSharedLibrary(ConstStr63Param libName, CFragArchitecture /*archType*/,
                       CFragLoadOptions /*options*/, CFragConnectionID* connID, Ptr* mainAddr,
                       Str255 errMessage) {
  constexpr const char* kApi = "GetSharedLibrary";
  if (!core::Given(libName, kApi) || !core::Given(connID, kApi)) return paramErr;
  const SharedLibrary* library = LibraryNamed(TextOf(libName));
  // An unknown name returns before any output is written, so connID, mainAddr and errMessage keep
  // their old contents.
  if (library == nullptr) return cfragNoLibraryErr;
  // The table is constant; the reference is handed out as an opaque connection.
  *connID = reinterpret_cast<CFragConnectionID>(const_cast<SharedLibrary*>(library));
  if (mainAddr != nullptr) *mainAddr = nullptr;
  // A zero length byte makes the message an empty Pascal string.
  if (errMessage != nullptr) errMessage[0] = 0;
  return noErr;
}

OSErr FindSymbol(CFragConnectionID connID, ConstStr255Param symName, Ptr* symAddr,
                 CFragSymbolClass* symClass) {
  constexpr const char* kApi = "FindSymbol";
  // symClass is left out of this check because it is optional; it is written only when given.
  if (!core::Given(symName, kApi) || !core::Given(symAddr, kApi)) return paramErr;
  const SharedLibrary* library = LibraryOf(connID);
  if (library == nullptr) return cfragConnectionIDErr;
  const std::string_view name = TextOf(symName);
  for (const ExportedSymbol& symbol : library->symbols) {
    // The first entry with an equal name wins. If none matches, symAddr and symClass stay as they
    // were.
    if (symbol.name != name) continue;
    *symAddr = static_cast<Ptr>(symbol.address);
    if (symClass != nullptr) *symClass = kCodeCFragSymbol;
    return noErr;
  }
  return cfragNoSymbolErr;
}

// Closing only clears the caller's variable. Nothing is counted or freed, so other copies of the
// connection keep working, while closing the same variable twice gives cfragConnectionIDErr.
OSErr CloseConnection(CFragConnectionID* connID) {
  if (!core::Given(connID, "CloseConnection")) return paramErr;
  if (LibraryOf(*connID) == nullptr) return cfragConnectionIDErr;
  *connID = nullptr;
  return noErr;
}
