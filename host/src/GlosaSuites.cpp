/*
 * Lets plug-ins hand over dictionaries, make localisable strings from keys, resolve them and read
 * the text as UTF-16 or in the system script's encoding. GiveDictionary stores its entries in the
 * core's GlosaControl, and MakeString creates a string whose text is still its key. Resolve then
 * replaces that text through GlosaControl, and the length and text entries convert it anew on each
 * read. A dictionary given after Resolve shows only once the string is resolved again.
 */
#include "GlosaSuites.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <encodings/Encodings.h>
#include <mac/Script.h>

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

std::u16string Utf16Of(const OVGlosaStringOpaque& string) {
  return encodings::Decode(string.text, encodings::kUTF8).text;
}

// The script is asked for on each call, so a length and a later text agree only while the system
// script stays the same.
std::string SystemBytesOf(const OVGlosaStringOpaque& string) {
  auto script = static_cast<int32_t>(GetScriptManagerVariable(smSysScript));
  return encodings::Encode(Utf16Of(string), script).bytes;
}

// Flag 0: up to len - 1 units and a terminator; any other flag: up to len units and none.
template <typename Unit>
KXErr CopyText(std::basic_string_view<Unit> text, Unit* buffer, uint32_t len, uint8_t flag) {
  // Asking for nothing succeeds even without a buffer, and leaving here keeps len - 1 below from
  // wrapping round.
  if (len == 0) return 0;
  if (!buffer) return kErrArgument;
  // For "Hello" and len 4, flag 0 copies "Hel" and a terminator, flag 1 copies "Hell". Cut text
  // still answers 0, so a caller has to compare lengths to notice.
  std::size_t count = std::min<std::size_t>(flag ? len : len - 1, text.size());
  std::copy_n(text.data(), count, buffer);
  if (!flag) buffer[count] = Unit{0};
  return 0;
}

KXErr GiveDictionary(KXPluginRef plugin, const void* data) {
  return CheckedEntry(HostCall::kGiveDictionary, plugin, kErrPlugin, [&](HostCore& core) {
    if (!core.plugins.Find(plugin)) return kErrPlugin;
    if (!data) return kErrArgument;
    // The data carries no length: it is read as a C string up to its terminator.
    core.glosa.Dictionary(plugin, static_cast<const char*>(data));
    core.glosa.Gave(plugin);
    return KXErr{0};
  });
}

KXErr MakeString(KXPluginRef plugin, const char* key, OVGlosaString* string) {
  return CheckedEntry(HostCall::kMakeString, plugin, kErrPlugin, [&](HostCore& core) {
    if (!string || !key) return kErrArgument;
    *string = nullptr;
    // Checked after the answer is nulled, so an unknown plug-in gets null along with the error.
    if (!core.plugins.Find(plugin)) return kErrPlugin;
    *string = &core.glosaStrings.Make(core.Receiver(), {plugin, key, key});
    core.glosa.StringMade();
    return KXErr{0};
  });
}

// The name (the key up to its first '=') from the plug-in's dictionary, then the owner's; else
// the default after '='; else the key itself.
KXErr Resolve(OVGlosaString string) {
  return CheckedEntry(HostCall::kResolve, nullptr, kErrPlugin, [&](HostCore& core) {
    OVGlosaStringOpaque* live = core.glosaStrings.Find(string);
    if (!live) return kErrArgument;
    // Resolving starts from the key, never from the text, so it can be repeated.
    // "$$$/Menu/Open=Open..." splits into the name "$$$/Menu/Open" and the default "Open...".
    std::string_view key = live->key;
    std::size_t equals = key.find('=');
    std::string_view name = key.substr(0, equals);
    const std::string* found = core.glosa.Lookup(live->plugin, name);
    if (!found && core.glosa.owner) found = core.glosa.Lookup(core.glosa.owner, name);
    if (found)
      live->text = *found;
    else
      live->text = equals == std::string_view::npos ? key : key.substr(equals + 1);
    return KXErr{0};
  });
}

KXErr Release(OVGlosaString string) {
  return CheckedEntry(HostCall::kReleaseString, nullptr, kErrPlugin, [&](HostCore& core) {
    KXErr result = core.Retired(core.glosaStrings.Retire(string), "localisable string");
    // A release that fails is not counted, which keeps the made and released counts comparable.
    if (result == 0) core.glosa.StringReleased();
    return result;
  });
}

uint32_t Length16(OVGlosaString string) {
  return CheckedEntry(HostCall::kLength16, nullptr, uint32_t{0}, [&](HostCore& core) {
    const OVGlosaStringOpaque* live = core.glosaStrings.Find(string);
    // A dead string answers 0, just like an empty one. The terminator is not counted, so reading
    // the whole text with flag 0 takes a buffer of one unit more.
    return live ? static_cast<uint32_t>(Utf16Of(*live).size()) : 0u;
  });
}

KXErr Text16(OVGlosaString string, uint16_t* buffer, uint32_t len, uint8_t flag) {
  return CheckedEntry(HostCall::kText16, nullptr, kErrPlugin, [&](HostCore& core) {
    const OVGlosaStringOpaque* live = core.glosaStrings.Find(string);
    if (!live) return kErrArgument;
    std::u16string text = Utf16Of(*live);
    return CopyText<char16_t>(text, reinterpret_cast<char16_t*>(buffer), len, flag);
  });
}

// In bytes of the system script's encoding.
uint32_t Length8(OVGlosaString string) {
  return CheckedEntry(HostCall::kLength8, nullptr, uint32_t{0}, [&](HostCore& core) {
    const OVGlosaStringOpaque* live = core.glosaStrings.Find(string);
    return live ? static_cast<uint32_t>(SystemBytesOf(*live).size()) : 0u;
  });
}

KXErr Text8(OVGlosaString string, char* buffer, uint32_t len, uint8_t flag) {
  return CheckedEntry(HostCall::kText8, nullptr, kErrPlugin, [&](HostCore& core) {
    const OVGlosaStringOpaque* live = core.glosaStrings.Find(string);
    if (!live) return kErrArgument;
    std::string text = SystemBytesOf(*live);
    return CopyText<char>(text, buffer, len, flag);
  });
}

KXPluginRef GetDictionaryOwner() {
  return CheckedEntry(HostCall::kGetDictionaryOwner, nullptr, KXPluginRef{nullptr},
                      [](HostCore& core) { return core.glosa.owner; });
}

OVGlosaSuite1 MakeStrings() {
  OVGlosaSuite1 table{};
  table.Resolve = &Resolve;
  table.Release = &Release;
  table.Length16 = &Length16;
  table.Text16 = &Text16;
  table.Length8 = &Length8;
  table.Text8 = &Text8;
  FillUnimplemented<HostSuiteId::kGlosa1>(table);
  return table;
}

OVGlosaDictionarySuite1 MakeDictionaries() {
  OVGlosaDictionarySuite1 table{};
  table.GiveDictionary = &GiveDictionary;
  table.MakeString = &MakeString;
  FillUnimplemented<HostSuiteId::kGlosaDictionary1>(table);
  return table;
}

}  // namespace

const OVGlosaSuite1& GlosaSuites::Strings() {
  static const OVGlosaSuite1 table = MakeStrings();
  return table;
}

const OVGlosaDictionarySuite1& GlosaSuites::Dictionaries() {
  static const OVGlosaDictionarySuite1 table = MakeDictionaries();
  return table;
}

const GlosaHostInitSuite1& GlosaSuites::HostInit() {
  static const GlosaHostInitSuite1 table{&GetDictionaryOwner};
  return table;
}

}  // namespace kxhost
